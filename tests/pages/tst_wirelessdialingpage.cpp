/*
 * Builds one CtWirelessDialingWidget for the whole run and drives it through mouse clicks, list
 * choices, a language-change event and a direct slot call. Registry finds single controls by their
 * label, while queryField() searches the dial group itself. The network query needs a running
 * SimulatorProcess, whose port is opened through the CtSerialPortThread singleton and closed again
 * before the next data row. The page keeps its contents from test to test, so each test first sets
 * the field contents it compares.
 */
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDNSServerSettings.h"
#include "CtDialWidget.h"
#include "CtRedialSetting.h"
#include "CtSerialPortThread.h"
#include "CtWirelessDialingWidget.h"
#include "KeptFolder.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "Registry.h"
#include "SerialPortParameters.h"
#include "SimulatorProcess.h"
#include "UnitValues.h"

#include <QGroupBox>
#include <QtTest>
#include <memory>

// The wireless dialing page: the registered-network query against a simulated unit, the
// query field emptied when the dial details hide, and the texts and lists that a language
// change leaves alone.
class TestWirelessDialingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAndListsSurviveLanguageChange();
    void networkQuery_data();
    void networkQuery();
    void hideDialEmptiesQuery();

private:
    PxLabelAndLineEdit *queryField() const;
    bool setPortOpen(const QString &portName);

    std::unique_ptr<CtWirelessDialingWidget> m_page;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

} // namespace

void TestWirelessDialingPage::initTestCase()
{
    m_page.reset(new CtWirelessDialingWidget(593, 548, nullptr));
    QVERIFY(queryField());
}

void TestWirelessDialingPage::cleanupTestCase()
{
    // Destroys the page while m_settingsFolder still exists. Members go in reverse order of
    // declaration, so left to the destructor the folder member would go first.
    m_page.reset();
}

// Matches on the visible label text and returns nullptr when no field carries it. initTestCase()
// checks that once, so the tests use the result unchecked.
PxLabelAndLineEdit *TestWirelessDialingPage::queryField() const
{
    const auto fields = m_page->findChild<CtDialWidget *>()->findChildren<PxLabelAndLineEdit *>();
    for (PxLabelAndLineEdit *field : fields) {
        if (field->label()->text() == QLatin1String("Query Registered Network:")) {
            return field;
        }
    }
    return nullptr;
}

// Opening through the worker toggles the port: the same request closes an open port.
bool TestWirelessDialingPage::setPortOpen(const QString &portName)
{
    SerialPortParameters parameters;
    parameters.portName = portName;
    parameters.baudRate = 115200;
    // The spy has to exist before the request, and the result is read straight after the call
    // without an event loop. Exactly one result signal carrying true counts as success; none or
    // several count as failure.
    QSignalSpy result(CtSerialPortThread::getInstance(),
                      &CtSerialPortThread::sigOpenSerialPortResult);
    CtSerialPortThread::getInstance()->onOpenSerialPort(parameters);
    return result.count() == 1 && result.first().at(0).toBool();
}

void TestWirelessDialingPage::textsAndListsSurviveLanguageChange()
{
    QCOMPARE(m_page->findChild<CtDialWidget *>()->groupBox()->title(), QString("Dial"));
    QCOMPARE(m_page->findChild<CtRedialSetting *>()->groupBox()->title(), QString("Dial"));
    QCOMPARE(m_page->findChild<CtDNSServerSettings *>()->groupBox()->title(),
             QString("DNS Server"));
    QCOMPARE(Registry::edit("Dns Server's Ip:")->label()->text(), QString("Primary DNS Server:"));
    QCOMPARE(Registry::edit("PPP Authentication Password:")->lineEdit()->echoMode(),
             QLineEdit::Password);

    Registry::combo("net mode:")->setCurrentText("WCDMA");
    Registry::combo("The PPP authentication:")->setCurrentText("CHAP");
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &languageChange);

    // The list was set by its visible text, yet the value for the unit is "2", so this also shows
    // that the item's data outlived the language change.
    QCOMPARE(UnitValues::current(Registry::parameter("net mode:")), QString("2"));
    QCOMPARE(UnitValues::current(Registry::parameter("The PPP authentication:")), QString("CHAP"));
    QCOMPARE(Registry::edit("Access Point Name:")->label()->text(), QString("APN Access Point:"));
}

void TestWirelessDialingPage::networkQuery_data()
{
    QTest::addColumn<QStringList>("simulatorOptions");
    QTest::addColumn<QString>("shown");

    // The blank after the tag belongs to the answer and is kept.
    QTest::newRow("answered") << QStringList() << " LTE";
    QTest::newRow("refused") << QStringList{"--refuse", "AT+FINDNETMODE"} << "typed";
}

void TestWirelessDialingPage::networkQuery()
{
    QFETCH(QStringList, simulatorOptions);
    QFETCH(QString, shown);

    SimulatorProcess unit;
    QVERIFY(unit.start(simulatorOptions));
    QVERIFY(setPortOpen(unit.portName()));
    // A known text lets the refused row tell a field left alone from one that was emptied.
    queryField()->setText("typed");

    // Every press asks again; the exchange runs inside the press.
    QTest::mouseClick(queryField()->lineEdit(), Qt::LeftButton);
    QCOMPARE(queryField()->text(), shown);
    QTest::mouseClick(queryField()->lineEdit(), Qt::LeftButton);
    QCOMPARE(queryField()->text(), shown);
    // The record is polled, since it comes from the simulator and may lag behind the answer.
    QTRY_COMPARE(unit.recordedLines(), (QStringList{"AT+FINDNETMODE\r\n", "AT+FINDNETMODE\r\n"}));

    // This second request closes the port. Left open, it would make the next row's first request
    // close it instead of opening it.
    QVERIFY(setPortOpen(unit.portName()));
}

void TestWirelessDialingPage::hideDialEmptiesQuery()
{
    // Two fields are filled so that emptying the query can be told from emptying the whole group.
    queryField()->setText(" LTE");
    Registry::edit("Access Point Name:")->setText("cmiot");

    m_page->onHideDial();

    QCOMPARE(queryField()->text(), QString());
    QCOMPARE(Registry::edit("Access Point Name:")->text(), QString("cmiot"));
}

QTEST_MAIN(TestWirelessDialingPage)
#include "tst_wirelessdialingpage.moc"
