// A unit on a slow line, 300 or 600 baud, its output paced by the simulator at that rate: the
// window reads its listing, with the wait overlay counting down the bound of a read at that
// baud rate, and the command line shows it. The listing is cut to a few parameters so that the
// read lasts seconds; that a full listing, 80 s and more on the wire at 300 baud, stays within
// the bound is the reply collector's test at those rates.
#include <QLineEdit>
#include <QtTest>

#include "CliProcess.h"
#include "CtProtocol.h"
#include "CtSerialPort.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtSerialPortThread.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "WindowFaultHarness.h"

namespace {
const int listedParameters = 3;
// The listing's least: its device type line and its OK line, 24 characters.
const int leastListingBytes = 24;
const QString deviceType = QStringLiteral("Device Type:RX-300");
} // namespace

class TestSlowLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowReads_data();
    void windowReads();
    void commandLineShows_data();
    void commandLineShows();

private:
    static void addBaudRates();
    static QStringList unitOptions(int baudRate);
    // The seconds the wait overlay counts down from now, -1 while it shows no number.
    int overlaySeconds() const;

    std::unique_ptr<WindowFaultHarness> m_harness;
};

void TestSlowLine::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
}

void TestSlowLine::cleanupTestCase()
{
    m_harness.reset();
}

void TestSlowLine::addBaudRates()
{
    QTest::addColumn<int>("baudRate");
    QTest::newRow("300 baud") << 300;
    QTest::newRow("600 baud") << 600;
}

QStringList TestSlowLine::unitOptions(int baudRate)
{
    return {"--baud", QString::number(baudRate), "--listing-lines",
            QString::number(listedParameters)};
}

int TestSlowLine::overlaySeconds() const
{
    PxCountingDownWidget *overlay = m_harness->waitOverlay();
    if (overlay == nullptr || !overlay->isVisible()) {
        return -1;
    }
    const QRegularExpressionMatch seconds = QRegularExpression(QStringLiteral("(\\d+)$"))
                                                .match(overlay->findChild<PxLabel *>()->text());
    return seconds.hasMatch() ? seconds.captured(1).toInt() : -1;
}

void TestSlowLine::windowReads_data()
{
    addBaudRates();
}

void TestSlowLine::windowReads()
{
    QFETCH(int, baudRate);
    WindowFaultHarness &window = *m_harness;

    QVERIFY(window.startUnit(unitOptions(baudRate)));
    QLineEdit *portEdit = window.portChoice()->lineEdit();
    portEdit->selectAll();
    QTest::keyClicks(portEdit, window.unit->portName());
    auto *baudChoice = window.region<CtSerialPortConfigurationWidget>()
                           ->findChild<PxLabelAndComboBox *>("baudRateChoice")
                           ->comboBox();
    const int choice = baudChoice->findText(QString::number(baudRate));
    QVERIFY(choice >= 0);
    baudChoice->setCurrentIndex(choice);
    QCOMPARE(window.portChoice()->currentText(), window.unit->portName());
    window.clickOpenButton();
    QTRY_COMPARE_WITH_TIMEOUT(window.status(), 1, 5000);
    window.press(Login);
    QTRY_COMPARE_WITH_TIMEOUT(window.status(), 2, 20000);

    // The bound of a read at this baud rate holds the wire time of the listing's byte limit.
    const int boundSeconds = CtSerialPortThread::readBoundSeconds();
    const qint64 limitWireMs = CtSerialPort::wireTimeMs(
        CtSerialPort::replyLimits(CtProtocol::listingCommand(), baudRate).byteLimit, baudRate);
    QVERIFY2(boundSeconds * 1000LL > limitWireMs, qPrintable(QString::number(boundSeconds)));

    QElapsedTimer clock;
    clock.start();
    window.press(Read);
    QTRY_VERIFY_WITH_TIMEOUT(overlaySeconds() > 0, 5000);
    const int shown = overlaySeconds();
    QVERIFY2(shown <= boundSeconds && shown >= boundSeconds - 5,
             qPrintable(QString::number(shown)));
    QTRY_COMPARE_WITH_TIMEOUT(window.status(), 3, 30000);
    QVERIFY(clock.elapsed() >= CtSerialPort::wireTimeMs(leastListingBytes, baudRate));
    QVERIFY(!window.waitOverlay()->isVisible());
    QVERIFY2(window.logText().contains(deviceType), qPrintable(window.logText().right(300)));
    QVERIFY(window.unit->recordedLines().contains(CtProtocol::listingCommand()));
    QVERIFY(window.closePortAndUnit());
}

void TestSlowLine::commandLineShows_data()
{
    addBaudRates();
}

void TestSlowLine::commandLineShows()
{
    QFETCH(int, baudRate);

    SimulatorProcess unit;
    QVERIFY(unit.start(unitOptions(baudRate)));
    QElapsedTimer clock;
    clock.start();
    const CliProcess::Result run =
        CliProcess::run({"-p", unit.portName(), "-b", QString::number(baudRate), "show"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QVERIFY(clock.elapsed() >= CtSerialPort::wireTimeMs(leastListingBytes, baudRate));
    QVERIFY2(run.standardOutput.startsWith("Device Type: RX-300\n"),
             qPrintable(run.standardOutput));
    QVERIFY(unit.recordedLines().contains(CtProtocol::listingCommand()));
}

QTEST_MAIN(TestSlowLine)
#include "tst_slowline.moc"
