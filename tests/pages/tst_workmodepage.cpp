/*
 * Sets the lists of one shared CtWorkModeWidget, either as a user would through Registry::combo()
 * or as values read from the unit through UnitValues::take(), and then checks visibility,
 * positions, heights and list items. init() runs before every test and every data row: it sends a
 * language change and puts all lists back to their first item. The device type lives outside the
 * page in the CtParametersManager singleton, which init() does not touch, so tests that depend on
 * the type set it themselves.
 */
#include "CtConnectionProtocolWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDebugInformationWidget.h"
#include "CtParametersManager.h"
#include "CtWorkModeWidget.h"
#include "CtWorkOtherWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

// The work mode page: which rows the protocol, device mode and registration choices show,
// the height of the connection agreement group with the groups stacked below it, the
// server-mode signal, the output-port list by device type and the choices a language change
// keeps.
class TestWorkModePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void serverModeShowsMonitorPort();
    void groupHeight_data();
    void groupHeight();
    void debugLevelShowsOutputPort_data();
    void debugLevelShowsOutputPort();
    void outputPortsByDeviceType_data();
    void outputPortsByDeviceType();
    void oddOutputPortSurvivesDeviceType();
    void languageChangeKeepsChoices();
    void languageChangeKeepsTheModelsOutputPorts();

private:
    // Sends the event synchronously, so the page has handled it when this returns and the checks
    // can follow at once.
    void retranslate();

    std::unique_ptr<CtWorkModeWidget> m_page;
    // These three point to children owned by m_page and are valid only until cleanupTestCase()
    // destroys the page.
    CtConnectionProtocolWidget *m_connection = nullptr;
    CtDebugInformationWidget *m_debug = nullptr;
    CtWorkOtherWidget *m_other = nullptr;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

// Takes the label with its colon, exactly as the parameter is registered; the debug level, for
// one, has a blank before the colon.
QWidget *row(const char *label)
{
    return Registry::parameter(label)->getControl();
}

const char *const protocol = "Protocol model:";
const char *const deviceMode = "Device model:";
const char *const registration = "Registration and heart function:";
const char *const outputPort = "Debugging information out port:";

// Keeps the list order, so a comparison with the result also catches items that changed places.
QStringList itemTexts(const PxLabelAndComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->comboBox()->count(); ++i) {
        texts << box->comboBox()->itemText(i);
    }
    return texts;
}

} // namespace

void TestWorkModePage::initTestCase()
{
    m_page.reset(new CtWorkModeWidget(593, 548, nullptr));
    m_connection = m_page->findChild<CtConnectionProtocolWidget *>();
    m_debug = m_page->findChild<CtDebugInformationWidget *>();
    m_other = m_page->findChild<CtWorkOtherWidget *>();
    QVERIFY(m_connection && m_debug && m_other);
}

void TestWorkModePage::cleanupTestCase()
{
    m_page.reset();
}

// Every test starts from the first item of every list, as the page shows at start-up.
void TestWorkModePage::init()
{
    // The language change refills the lists, so it comes before the reset; index 0 then means the
    // first item of the refilled list.
    retranslate();
    for (PxLabelAndComboBox *box : m_page->findChildren<PxLabelAndComboBox *>()) {
        box->setCurrentIndex(0);
    }
}

void TestWorkModePage::retranslate()
{
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &languageChange);
}

void TestWorkModePage::serverModeShowsMonitorPort()
{
    // The spy is set up before the first choice so that no emission is missed. The checks look
    // only at the last emission, as a single choice may cause more than one.
    QSignalSpy closeServer(m_page.get(), &CtWorkModeWidget::sigCloseServer);

    Registry::combo(protocol)->setCurrentData("CUST");
    Registry::combo(deviceMode)->setCurrentData("SVR");
    // isVisibleTo() tells whether the row would show along with the page, so the page itself need
    // not be on screen. A plain isVisible() would be false for every row of a page that is not
    // shown.
    QVERIFY(row("Listen on port:")->isVisibleTo(m_page.get()));
    QCOMPARE(row("Listen on port:")->pos(), QPoint(30, 82));
    QVERIFY(!row(registration)->isVisibleTo(m_page.get()));
    QVERIFY(!row("Custom Register Info:")->isVisibleTo(m_page.get()));
    QVERIFY(!row("Modem's ID number:")->isVisibleTo(m_page.get()));
    QCOMPARE(m_connection->height(), 113);
    QVERIFY(!closeServer.isEmpty());
    QCOMPARE(closeServer.last().at(0).toBool(), true);

    // Leaving SVR has to report false and swap the monitor port row back for the registration row.
    Registry::combo(deviceMode)->setCurrentData("CLI");
    QCOMPARE(closeServer.last().at(0).toBool(), false);
    QVERIFY(!row("Listen on port:")->isVisibleTo(m_page.get()));
    QVERIFY(row(registration)->isVisibleTo(m_page.get()));

    // Back to PROT the unit is no server, whatever the device mode still says.
    Registry::combo(deviceMode)->setCurrentData("SVR");
    QCOMPARE(closeServer.last().at(0).toBool(), true);
    Registry::combo(protocol)->setCurrentData("PROT");
    QCOMPARE(closeServer.last().at(0).toBool(), false);
    QVERIFY(row("Modem's ID number:")->isVisibleTo(m_page.get()));
    QVERIFY(row("Deliver Recved Tcp Data Directly:")->isVisibleTo(m_page.get()));
    QVERIFY(!row("Transfer protocol:")->isVisibleTo(m_page.get()));
}

// Only CUST with CLI and an open registration gives the tall group of 206; changing one of the
// three brings 113. In the row "CUST SVR Open" the registration value is still "1", but the server
// mode hides what it would open.
void TestWorkModePage::groupHeight_data()
{
    QTest::addColumn<QString>("protocolValue");
    QTest::addColumn<QString>("deviceModeValue");
    QTest::addColumn<QString>("registrationValue");
    QTest::addColumn<int>("height");

    QTest::newRow("CUST CLI Open") << "CUST"
                                   << "CLI"
                                   << "1" << 206;
    QTest::newRow("CUST CLI Close") << "CUST"
                                    << "CLI"
                                    << "0" << 113;
    QTest::newRow("CUST SVR Open") << "CUST"
                                   << "SVR"
                                   << "1" << 113;
    QTest::newRow("PROT CLI Open") << "PROT"
                                   << "CLI"
                                   << "1" << 113;
}

void TestWorkModePage::groupHeight()
{
    QFETCH(QString, protocolValue);
    QFETCH(QString, deviceModeValue);
    QFETCH(QString, registrationValue);
    QFETCH(int, height);

    // The rows come from a listing in the unit's order: protocol, device mode, registration.
    UnitValues::take(Registry::parameter(protocol), protocolValue);
    UnitValues::take(Registry::parameter(deviceMode), deviceModeValue);
    UnitValues::take(Registry::parameter(registration), registrationValue);

    QCOMPARE(m_connection->height(), height);
    QCOMPARE(m_connection->pos(), QPoint(10, 0));
    // The groups are stacked without a gap: at height 206 the debug group starts at y = 206 and
    // the last group at 206 plus the debug group's own height.
    QCOMPARE(m_debug->pos(), QPoint(10, height));
    QCOMPARE(m_other->pos(), QPoint(10, height + m_debug->height()));
    // Visibility alone is not enough, because a row can be visible and still lie below the group's
    // lower edge. bottom() is the row's last pixel line, so it must be smaller than the height for
    // the row to fit.
    const bool heartbeatSeen = row("Custom Keep Online Info:")->isVisibleTo(m_page.get()) &&
                               row("Custom Keep Online Info:")->geometry().bottom() < height;
    QCOMPARE(heartbeatSeen, height == 206);

    // Closing the registration again moves the lower groups back up.
    Registry::combo(registration)->setCurrentData("0");
    QCOMPARE(m_connection->height(), 113);
    QCOMPARE(m_debug->pos(), QPoint(10, 113));
}

void TestWorkModePage::debugLevelShowsOutputPort_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Level 1") << "1" << true;
    QTest::newRow("Level 2") << "2" << true;
    QTest::newRow("Close") << "0" << false;
}

void TestWorkModePage::debugLevelShowsOutputPort()
{
    QFETCH(QString, level);
    QFETCH(bool, shown);

    // init() has selected the first debug level, and with that one the output port must be hidden.
    // Each data row therefore starts from the hidden state.
    QVERIFY(!row(outputPort)->isVisibleTo(m_page.get()));
    Registry::combo("Debug Level :")->setCurrentData(level);
    QCOMPARE(row(outputPort)->isVisibleTo(m_page.get()), shown);
    // mapTo() gives the place within the debug group, whatever widgets lie between. It is checked
    // for the hidden row too, so hiding must not move it.
    QCOMPARE(row(outputPort)->mapTo(m_debug, QPoint(0, 0)), QPoint(275, 20));
}

// "selected" is a place in the full list of four, "deviceTypes" are applied one after the other,
// and "items" and "index" are what remains after the last one. RS485 is at place 3; the two-item
// list of RX-300-V has no such entry, so the index becomes -1 instead of falling on a neighbour.
void TestWorkModePage::outputPortsByDeviceType_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("deviceTypes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");

    const QStringList all = {"debug output", "Port1 output", "Port2 output", "RS485"};
    QTest::newRow("RX-330-V keeps RS485") << 3 << QStringList{"RX-330-V"} << all << 3;
    QTest::newRow("RS485 then RX-300-V: nothing selected")
        << 3 << QStringList{"RX-330-V", "RX-300-V"} << QStringList{"debug output", "Port1 output"}
        << -1;
    QTest::newRow("RX-300 keeps Port1")
        << 1 << QStringList{"RX-300"}
        << QStringList{"debug output", "Port1 output", "Port2 output/RS485"} << 1;
    QTest::newRow("RX-300 then RX-330-V") << 2 << QStringList{"RX-300", "RX-330-V"} << all << 2;
    QTest::newRow("unknown type leaves the list") << 2 << QStringList{"RX-999"} << all << 2;
}

void TestWorkModePage::outputPortsByDeviceType()
{
    QFETCH(int, selected);
    QFETCH(QStringList, deviceTypes);
    QFETCH(QStringList, items);
    QFETCH(int, index);

    CtParametersManager *identity = CtParametersManager::getInstance();
    // init() has refilled the list for the type that the row before left behind, which may be a
    // short list. The type is therefore set first and the list refilled again, so that place 3
    // exists when it is selected.
    identity->setDeviceType(QString());
    retranslate();
    Registry::combo(outputPort)->setCurrentIndex(selected);
    for (const QString &type : deviceTypes) {
        identity->setDeviceType(type);
    }
    QCOMPARE(itemTexts(Registry::combo(outputPort)), items);
    QCOMPARE(Registry::combo(outputPort)->currentIndex(), index);
}

// Read values and the user's choices alike survive a language change, and so do the panels
// and the height they decided: the expanded client set-up stays expanded.
// A value that no list of any type carries is not moved to the item at its place.
void TestWorkModePage::oddOutputPortSurvivesDeviceType()
{
    CtParametersManager *identity = CtParametersManager::getInstance();
    identity->setDeviceType("RX-300-V");
    // The value "7" arrives as if read from the unit, while the RX-300-V list is in force. The
    // loop then changes to the list of four and to the list of three, and neither may replace it.
    UnitValues::take(Registry::parameter(outputPort), "7");

    for (const char *type : {"RX-330-V", "RX-300"}) {
        identity->setDeviceType(type);
        QCOMPARE(Registry::combo(outputPort)->currentText(), QString("7"));
        // A switch of model is no edit by the user, so the parameter must not count as changed
        // afterwards.
        QVERIFY(!UnitValues::isChanged(Registry::parameter(outputPort)));
    }
    // The manager is a singleton, so a type left here would decide the list in the tests that
    // follow.
    identity->setDeviceType(QString());
}

void TestWorkModePage::languageChangeKeepsChoices()
{
    // "read" is the value taken from the unit and "chosen" the user's later choice. They differ
    // for the registration, the debug level and the serial buffer, which are thus pending changes;
    // the other six stay as read. The protocol and device mode come first because they decide
    // whether the registration row applies.
    const struct
    {
        const char *label;
        const char *read;
        const char *chosen;
    } lists[] = {
        {protocol, "CUST", "CUST"},
        {deviceMode, "CLI", "CLI"},
        {registration, "0", "1"},
        {"Deliver Recved Tcp Data Directly:", "1", "1"},
        {"Debug Level :", "2", "1"},
        {outputPort, "4", "4"},
        {"Clear Serial Buf:", "1", "0"},
        {"Transfer protocol:", "UDP", "UDP"},
        {"Register And Keep Online Info Is Hex:", "1", "1"},
    };
    for (const auto &list : lists) {
        UnitValues::take(Registry::parameter(list.label), list.read);
        Registry::combo(list.label)->setCurrentData(list.chosen);
    }
    // Collected before the language change and compared after it, so that no setting line is lost,
    // added or altered by the refilling.
    const QStringList changedBefore = CtControlsManager::getInstance()->collectChanges().lines;
    QCOMPARE(m_connection->height(), 206);

    retranslate();

    for (const auto &list : lists) {
        QCOMPARE(UnitValues::current(Registry::parameter(list.label)), QString(list.chosen));
        // The old value must still be the one read. If the refill took the chosen value as read,
        // the pending change would silently vanish.
        QCOMPARE(Registry::parameter(list.label)->getOldValue(), QString(list.read));
    }
    // A refill that added its items without clearing the list first would give eight here.
    QCOMPARE(Registry::combo(outputPort)->comboBox()->count(), 4);
    QCOMPARE(m_connection->height(), 206);
    QCOMPARE(m_debug->pos(), QPoint(10, 206));
    QVERIFY(row("Custom Keep Online Info:")->isVisibleTo(m_page.get()));
    QVERIFY(row(outputPort)->isVisibleTo(m_page.get()));
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, changedBefore);
}

// The refilled texts are the connected model's list, not every model's.
void TestWorkModePage::languageChangeKeepsTheModelsOutputPorts()
{
    CtParametersManager *identity = CtParametersManager::getInstance();
    // The type has to be known before the value is taken, so that "2" finds its item in the
    // two-item list.
    identity->setDeviceType("RX-300-V");
    UnitValues::take(Registry::parameter(outputPort), "2");

    retranslate();

    QCOMPARE(itemTexts(Registry::combo(outputPort)), (QStringList{"debug output", "Port1 output"}));
    // "2" is the data of "Port1 output", the second item, so the selection is checked by value and
    // not by place.
    QCOMPARE(Registry::combo(outputPort)->currentData().toString(), QString("2"));
    QVERIFY(!UnitValues::isChanged(Registry::parameter(outputPort)));
    identity->setDeviceType(QString());
}

QTEST_MAIN(TestWorkModePage)
#include "tst_workmodepage.moc"
