/*
 * One panel is built in initTestCase and driven by typed keys and mouse clicks through all the
 * tests, so each test starts from the field contents and open state the previous one left. The
 * signals the panel emits are written by name into one shared list, which a test clears before a
 * click and then compares as a whole, order included. The open test also checks the record carried
 * by the request signal and the values in settings.ini.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "CtParametersManager.h"
#include "CtSerialPortConfigurationWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxPushButton.h"
#include "SimulatorProcess.h"

// The serial port panel against the real link worker: typed and stored port names, the
// record handed to the worker, the stored choices and the signals of opening, closing and a
// failed open.
class TestSerialPortPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void storedPortNameStaysInTheField();
    void openAndCloseTypedPort_data();
    void openAndCloseTypedPort();
    void failedOpenLeavesThePanelClosed();

private:
    // Constructed with the test object, so it exists before initTestCase stores a port name.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    QComboBox *choice(const char *name) const;
    PxPushButton *openButton() const;
    void typePortName(const QString &name);

    CtSerialPortConfigurationWidget *m_panel = nullptr;
    // Signal names in order of arrival, from all five connections; clear it before each click
    // whose signals are to be compared.
    QStringList m_events;
};

namespace {
const QString StoredPortName = "/dev/rx3xx-stored-port";
}

void TestSerialPortPanel::initTestCase()
{
    // QSignalSpy and queued connections can carry the record only once its type is registered.
    qRegisterMetaType<SerialPortParameters>();
    // Set before the panel is constructed, because the first test expects the new panel to show
    // this name already.
    CtParametersManager::getInstance()->setPortName(StoredPortName);
    m_panel = new CtSerialPortConfigurationWidget(400, 120);
    m_panel->show();
    connect(m_panel, &CtSerialPortConfigurationWidget::sigStopTest, this,
            [this] { m_events << "stop"; });
    connect(m_panel, &CtSerialPortConfigurationWidget::sigTimeStart, this,
            [this] { m_events << "timeStart"; });
    connect(m_panel, &CtSerialPortConfigurationWidget::sigTimeStop, this,
            [this] { m_events << "timeStop"; });
    connect(m_panel, &CtSerialPortConfigurationWidget::sigClose, this,
            [this] { m_events << "close"; });
    // This signal reports both outcomes of an open: true is noted as "opened", false as "failed".
    connect(m_panel, &CtSerialPortConfigurationWidget::sigLoginEnable, this,
            [this](bool result) { m_events << (result ? "opened" : "failed"); });
}

void TestSerialPortPanel::cleanupTestCase()
{
    // The panel was created without a parent, so the test owns it.
    delete m_panel;
}

QComboBox *TestSerialPortPanel::choice(const char *name) const
{
    return m_panel->findChild<PxLabelAndComboBox *>(name)->comboBox();
}

PxPushButton *TestSerialPortPanel::openButton() const
{
    return m_panel->findChild<PxPushButton *>("openButton");
}

void TestSerialPortPanel::typePortName(const QString &name)
{
    QLineEdit *edit = choice("portChoice")->lineEdit();
    // With the old name selected, the first key replaces it; otherwise the new name would be mixed
    // into the old one.
    edit->selectAll();
    QTest::keyClicks(edit, name);
}

// Has to run before the tests that type another name into the same field. The second comparison
// proves that a refresh keeps the stored name.
void TestSerialPortPanel::storedPortNameStaysInTheField()
{
    QCOMPARE(choice("portChoice")->currentText(), StoredPortName);
    m_panel->onRefreshTimer();
    QCOMPARE(choice("portChoice")->currentText(), StoredPortName);
}

// The record holds codes, the settings hold words: "7E2" is sent as 7, 2, 2 and stored as 7,
// "Even", "2", while "8N1" is sent as 8, 0, 0 and stored as 8, "None", "1".
void TestSerialPortPanel::openAndCloseTypedPort_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("storedParity");

    QTest::newRow("7E2 at 9600") << "7E2"
                                 << "9600" << 7 << 2 << 2 << "Even";
    QTest::newRow("8N1 at 115200") << "8N1"
                                   << "115200" << 8 << 0 << 0 << "None";
    QTest::newRow("7O1 at 300") << "7O1"
                                << "300" << 7 << 1 << 0 << "Odd";
}

void TestSerialPortPanel::openAndCloseTypedPort()
{
    QFETCH(QString, check);
    QFETCH(QString, baudRate);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(QString, storedParity);

    SimulatorProcess unit;
    QVERIFY(unit.start());
    typePortName(unit.portName());
    choice("baudRateChoice")->setCurrentText(baudRate);
    choice("checkChoice")->setCurrentText(check);

    QSignalSpy requests(m_panel, &CtSerialPortConfigurationWidget::sigOpenSerialPort);
    m_events.clear();
    QTest::mouseClick(openButton(), Qt::LeftButton);
    // Checked before QTRY_COMPARE runs the event loop: the button is off until the open is
    // answered.
    QVERIFY(!openButton()->isEnabled());
    QTRY_COMPARE(m_events, QStringList({"stop", "opened", "timeStart"}));
    QVERIFY(openButton()->isEnabled());
    QCOMPARE(openButton()->text(), QString("Close"));
    QVERIFY(!choice("portChoice")->isEnabled());

    QCOMPARE(requests.size(), 1);
    const auto sent = requests.first().first().value<SerialPortParameters>();
    QCOMPARE(sent.portName, unit.portName());
    QCOMPARE(sent.baudRate, baudRate.toInt());
    QCOMPARE(sent.dataBits, dataBits);
    QCOMPARE(sent.parity, parity);
    QCOMPARE(sent.stopBits, stopBits);
    QCOMPARE(sent.flowControl, 0);

    QSettings stored(m_settingsFolder.path() + "settings.ini", QSettings::IniFormat);
    stored.beginGroup("SerialPort");
    QCOMPARE(stored.value("Name").toString(), unit.portName());
    QCOMPARE(stored.value("BaudRate").toString(), baudRate);
    QCOMPARE(stored.value("Parity").toString(), storedParity);
    QCOMPARE(stored.value("DataBits").toString(), QString::number(dataBits));
    // Code 0 is stored as "1" stop bit; the only other code in the rows, 2, is stored as "2".
    QCOMPARE(stored.value("StopBits").toString(), stopBits == 0 ? QString("1") : QString("2"));

    // Dropping the opening signals lets the next comparison see only those of closing, which the
    // same button now does.
    m_events.clear();
    QTest::mouseClick(openButton(), Qt::LeftButton);
    QTRY_COMPARE(m_events, QStringList({"stop", "timeStop", "close"}));
    QCOMPARE(openButton()->text(), QString("Open"));
    QVERIFY(choice("portChoice")->isEnabled());
    QCOMPARE(choice("portChoice")->currentText(), unit.portName());
}

// Relies on the port being closed by the test before, since a click on an open panel would close
// it instead.
void TestSerialPortPanel::failedOpenLeavesThePanelClosed()
{
    typePortName("/dev/rx3xx-no-such-port");
    m_events.clear();
    QTest::mouseClick(openButton(), Qt::LeftButton);
    QTRY_COMPARE(m_events, QStringList({"stop", "timeStop", "failed"}));
    QVERIFY(openButton()->isEnabled());
    QCOMPARE(openButton()->text(), QString("Open"));
    QVERIFY(choice("checkChoice")->isEnabled());
}

QTEST_MAIN(TestSerialPortPanel)
#include "tst_serialportpanel.moc"
