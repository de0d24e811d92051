#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParametersManager.h"
#include "CtRS485Widget.h"
#include "CtSerialPortOneWidget.h"
#include "CtSerialPortTwoWidget.h"
#include "CtSerialPortWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"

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

    std::unique_ptr<CtSerialPortWidget> page;
    CtSerialPortOneWidget *one = nullptr;
    CtSerialPortTwoWidget *two = nullptr;
    CtRS485Widget *rs485 = nullptr;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

CtControlInformation *parameter(const char *label)
{
    return CtControlsManager::getInstance()->findControlByLabel(label);
}

} // namespace

void TestSerialPortPage::initTestCase()
{
    page.reset(new CtSerialPortWidget(593, 548, nullptr));
    one = page->findChild<CtSerialPortOneWidget *>();
    two = page->findChild<CtSerialPortTwoWidget *>();
    rs485 = page->findChild<CtRS485Widget *>();
    QVERIFY(one && two && rs485);
    retranslate();
}

void TestSerialPortPage::cleanupTestCase()
{
    page.reset();
}

void TestSerialPortPage::retranslate()
{
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &languageChange);
}

void TestSerialPortPage::startsWithAllGroups()
{
    for (QWidget *group : {static_cast<QWidget *>(one), static_cast<QWidget *>(two),
                           static_cast<QWidget *>(rs485)}) {
        QVERIFY(group->isVisibleTo(page.get()));
        QVERIFY(group->isEnabled());
    }
    QCOMPARE(two->groupBox()->title(), QString("Serial Port Two"));
    QCOMPARE(one->geometry(), QRect(10, 0, 568, 130));
    QCOMPARE(two->geometry(), QRect(10, 130, 568, 130));
    QCOMPARE(rs485->geometry(), QRect(10, 260, 593, 130));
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
    QTest::newRow("unknown type changes nothing")
        << "RX-999" << true << "Serial Port Two/RS485" << false;
    QTest::newRow("RX-330-V after RX-300") << "RX-330-V" << true << "Serial Port Two" << true;
}

void TestSerialPortPage::groupsByDeviceType()
{
    QFETCH(QString, deviceType);
    QFETCH(bool, twoPresent);
    QFETCH(QString, twoTitle);
    QFETCH(bool, rs485Present);

    CtParametersManager::getInstance()->setDeviceType(deviceType);

    QVERIFY(one->isVisibleTo(page.get()));
    QCOMPARE(two->isVisibleTo(page.get()), twoPresent);
    QCOMPARE(two->isEnabled(), twoPresent);
    QCOMPARE(two->groupBox()->title(), twoTitle);
    QCOMPARE(rs485->isVisibleTo(page.get()), rs485Present);
    QCOMPARE(rs485->isEnabled(), rs485Present);
    QCOMPARE(rs485->pos(), QPoint(10, 260));
}

void TestSerialPortPage::languageChangeKeepsValues()
{
    const struct
    {
        const char *label;
        const char *chosen;
    } rows[] = {
        {"A serial port binding center:", "4"}, {"A serial 2 port binding center:", "255"},
        {"RS485 port binding center:", "16"},   {"Serial Baudrate:", "115200"},
        {"Serial 2 port commu mode:", "7O2"},   {"RS485 Baudrate:", "300"},
    };
    for (const auto &row : rows) {
        parameter(row.label)->setOldValue(row.chosen);
    }
    CtParametersManager::getInstance()->setDeviceType("RX-300");

    retranslate();

    for (const auto &row : rows) {
        QCOMPARE(parameter(row.label)->getCurrentValue(), QString(row.chosen));
        QVERIFY(!parameter(row.label)->isValueChanged());
    }
    auto *binding = qobject_cast<PxLabelAndComboBox *>(
        parameter("A serial port binding center:")->getControl());
    QCOMPARE(binding->currentText(), QString("Central 3"));
    // The group's own title holds until the next device-type change.
    QCOMPARE(two->groupBox()->title(), QString("Serial Port Two"));
}

QTEST_MAIN(TestSerialPortPage)
#include "tst_serialportpage.moc"
