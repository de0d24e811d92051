/*
 * Builds the serial port page alone and drives it through CtParametersManager::setDeviceType, then
 * checks which groups are shown and enabled, their titles and their places. The page and the
 * device type are shared by all tests, which Qt Test runs in the order of declaration. The
 * starting state therefore has to be checked before the first device type is set.
 */
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParametersManager.h"
#include "CtRS485Widget.h"
#include "CtSerialPortOneWidget.h"
#include "CtSerialPortTwoWidget.h"
#include "CtSerialPortWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QGroupBox>
#include <QtTest>
#include <memory>

// The serial port page: which interface groups the device type offers, with the second
// group's title, and the values of every list that a language change keeps.
class TestSerialPortPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsWithAllGroups();
    void groupsByDeviceType_data();
    void groupsByDeviceType();
    void languageChangeKeepsValues();

private:
    void retranslate();

    std::unique_ptr<CtSerialPortWidget> m_page;
    // The three group pointers are borrowed from m_page, which owns the widgets; they must not be
    // used once cleanupTestCase has reset it.
    CtSerialPortOneWidget *m_one = nullptr;
    CtSerialPortTwoWidget *m_two = nullptr;
    CtRS485Widget *m_rs485 = nullptr;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

} // namespace

void TestSerialPortPage::initTestCase()
{
    m_page.reset(new CtSerialPortWidget(593, 548, nullptr));
    m_one = m_page->findChild<CtSerialPortOneWidget *>();
    m_two = m_page->findChild<CtSerialPortTwoWidget *>();
    m_rs485 = m_page->findChild<CtRS485Widget *>();
    // The later tests use these pointers unchecked, so a group missing from the page has to stop
    // the run here.
    QVERIFY(m_one && m_two && m_rs485);
    retranslate();
}

void TestSerialPortPage::cleanupTestCase()
{
    m_page.reset();
}

// Sends the event straight to the page without switching the language, so the page renews its
// texts before this returns.
void TestSerialPortPage::retranslate()
{
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &languageChange);
}

void TestSerialPortPage::startsWithAllGroups()
{
    for (QWidget *group : {static_cast<QWidget *>(m_one), static_cast<QWidget *>(m_two),
                           static_cast<QWidget *>(m_rs485)}) {
        // The page itself is never shown, so isVisible() would be false for each group;
        // isVisibleTo tells whether the group would appear along with the page.
        QVERIFY(group->isVisibleTo(m_page.get()));
        QVERIFY(group->isEnabled());
    }
    QCOMPARE(m_two->groupBox()->title(), QString("Serial Port Two"));
    // The groups are stacked without gaps: each is 130 high, and they start at 0, 130 and 260.
    QCOMPARE(m_one->geometry(), QRect(10, 0, 568, 130));
    QCOMPARE(m_two->geometry(), QRect(10, 130, 568, 130));
    QCOMPARE(m_rs485->geometry(), QRect(10, 260, 593, 130));
}

void TestSerialPortPage::groupsByDeviceType_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("twoPresent");
    QTest::addColumn<QString>("twoTitle");
    QTest::addColumn<bool>("rs485Present");

    // In order: each row starts from the state the row above left.
    QTest::newRow("RX-300-V") << "RX-300-V" << false << "Serial Port Two" << false;
    QTest::newRow("RX-330-V") << "RX-330-V" << true << "Serial Port Two" << true;
    QTest::newRow("RX-300") << "RX-300" << true << "Serial Port Two/RS485" << false;
    // Expects just what the RX-300 row left behind, so it fails when run without that row.
    QTest::newRow("unknown type changes nothing")
        << "RX-999" << true << "Serial Port Two/RS485" << false;
    // Going back from RX-300 must restore both the plain title and the RS485 group.
    QTest::newRow("RX-330-V after RX-300") << "RX-330-V" << true << "Serial Port Two" << true;
}

void TestSerialPortPage::groupsByDeviceType()
{
    QFETCH(QString, deviceType);
    QFETCH(bool, twoPresent);
    QFETCH(QString, twoTitle);
    QFETCH(bool, rs485Present);

    CtParametersManager::getInstance()->setDeviceType(deviceType);

    QVERIFY(m_one->isVisibleTo(m_page.get()));
    QCOMPARE(m_two->isVisibleTo(m_page.get()), twoPresent);
    // Checked apart from visibility, because hiding a widget does not disable it.
    QCOMPARE(m_two->isEnabled(), twoPresent);
    QCOMPARE(m_two->groupBox()->title(), twoTitle);
    QCOMPARE(m_rs485->isVisibleTo(m_page.get()), rs485Present);
    QCOMPARE(m_rs485->isEnabled(), rs485Present);
    // The RS485 group keeps its place even when the second group above it is hidden, as for
    // RX-300-V.
    QCOMPARE(m_rs485->pos(), QPoint(10, 260));
}

void TestSerialPortPage::languageChangeKeepsValues()
{
    const struct
    {
        const char *label;
        // The item's value, not its text: "4" is the value of the item shown as "Central 3".
        const char *chosen;
    } rows[] = {
        {"A serial port binding center:", "4"}, {"A serial 2 port binding center:", "255"},
        {"RS485 port binding center:", "16"},   {"Serial Baudrate:", "115200"},
        {"Serial 2 port commu mode:", "7O2"},   {"RS485 Baudrate:", "300"},
    };
    for (const auto &row : rows) {
        // Taken in as the unit's value, so isChanged below has to stay false unless the language
        // change disturbs the selection.
        UnitValues::take(Registry::parameter(row.label), row.chosen);
    }
    // This type hides the RS485 group, so the two RS485 rows also check that lists out of view
    // keep their values. It also sets the title expected at the end.
    CtParametersManager::getInstance()->setDeviceType("RX-300");

    retranslate();

    for (const auto &row : rows) {
        QCOMPARE(UnitValues::current(Registry::parameter(row.label)), QString(row.chosen));
        QVERIFY(!UnitValues::isChanged(Registry::parameter(row.label)));
    }
    auto *binding = Registry::combo("A serial port binding center:");
    // The value check above would not notice a wrong text on the item, so one text is checked too.
    QCOMPARE(binding->currentText(), QString("Central 3"));
    // The group keeps the model's title through a language change.
    QCOMPARE(m_two->groupBox()->title(), QString("Serial Port Two/RS485"));
}

QTEST_MAIN(TestSerialPortPage)
#include "tst_serialportpage.moc"
