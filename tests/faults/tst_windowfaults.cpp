// The main window when the unit misbehaves: a unit that vanishes in the middle of an exchange
// leaves a closed port panel, a log that names the loss and no time-out after it, an idle
// process and a window that opens the next unit; a long
// write stopped half way drops the rest of its lines and gives the buttons back.
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "CtControlsManager.h"
#include "CtPromptWidget.h"
#include "LinkFaultHarness.h"
#include "ProcessUsage.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "WindowFaultHarness.h"

namespace {
QString promptText(const char *source)
{
    return QCoreApplication::translate("MainWidget", source);
}

QString lostText()
{
    return QCoreApplication::translate("CtSerialPort", "Serial port lost");
}

QString timeoutText()
{
    return QCoreApplication::translate("CtSerialPort", "Timeout");
}

// Gives every parameter of the unit's listing another value the unit takes: free text gains a
// digit, a choice moves to the next one.
void changeEveryParameter(const QStringList &labels)
{
    for (const QString &label : labels) {
        if (PxLabelAndLineEdit *edit = Registry::edit(label)) {
            edit->setText(edit->text() + "7");
        } else if (PxLabelAndComboBox *choice = Registry::combo(label)) {
            const int count = choice->comboBox()->count();
            if (count > 1) {
                choice->setCurrentIndex((choice->currentIndex() + 1) % count);
            }
        }
    }
}
} // namespace

class TestWindowFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void unitVanishes_data();
    void unitVanishes();
    void pausedUnitIsNoLostUnit();
    void longWriteStoppedHalfWay_data();
    void longWriteStoppedHalfWay();

private:
    void verifyClosedAfterLoss(int losses);

    std::unique_ptr<WindowFaultHarness> m_harness;
    int m_promptLinesBeforeLoss = 0;
};

void TestWindowFaults::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
}

void TestWindowFaults::cleanupTestCase()
{
    m_harness.reset();
}

// What the user sees once the unit is gone: the panel asks for a port again and no action
// button can be pressed.
void TestWindowFaults::verifyClosedAfterLoss(int losses)
{
    QVERIFY(m_harness->panelShowsClosed());
    QCOMPARE(m_harness->status(), 0);
    QCOMPARE(m_harness->enabledButtons(), QString("0000000"));
    QCOMPARE(m_harness->promptLines().last(), promptText("Please click Serial Port Button."));
    // The prompt tells the loss from a Close: it names the lost port, never a closing success.
    const QStringList prompt = m_harness->promptLines().mid(m_promptLinesBeforeLoss);
    QCOMPARE(prompt.count(promptText("Serial port lost")), 1);
    QVERIFY(!prompt.contains(promptText("Close Serial port success")));
    QVERIFY(m_harness->region<CtPromptWidget>()->isVisible());
    QVERIFY(!m_harness->waitOverlay()->isVisible());
    QCOMPARE(m_harness->logText().count(lostText()), losses);
    // The exchange that lost the unit ends there: no time-out is reported for it.
    const QString afterLoss = m_harness->logText().section(lostText(), -1);
    QVERIFY2(!afterLoss.contains(timeoutText()), qPrintable(afterLoss));
}

// A unit that stops for moments in the middle of its listing, as a busy unit may, is waited for:
// the read succeeds and the port stays open.
void TestWindowFaults::pausedUnitIsNoLostUnit()
{
    QVERIFY(m_harness->openAndLogIn({"--baud", "9600"}));
    const int losses = m_harness->logText().count(lostText());
    const pid_t pid = pid_t(m_harness->unit->processId());
    m_harness->press(Read);
    for (int pause = 0; pause < 12; ++pause) {
        QTest::qWait(60);
        ::kill(pid, SIGSTOP);
        QTest::qWait(150);
        ::kill(pid, SIGCONT);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->status(), 3, 15000);
    QCOMPARE(m_harness->logText().count(lostText()), losses);
    QVERIFY(!m_harness->panelShowsClosed());
    QVERIFY(m_harness->closePortAndUnit());
}

void TestWindowFaults::unitVanishes_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("lastAction");
    QTest::addColumn<QString>("vanishingLine");

    QTest::newRow("on the listing") << 1 << int(Read) << "AT+SHOW\r\n";
    // "+++", the listing and the record's IMEI query are answered.
    QTest::newRow("on the first of three written lines")
        << 3 << int(Write) << "AT+CONNRGST=ID:9\r\n";
    QTest::newRow("on the login") << 0 << int(Login) << "+++";
}

void TestWindowFaults::unitVanishes()
{
    QFETCH(int, answered);
    QFETCH(int, lastAction);
    QFETCH(QString, vanishingLine);

    QVERIFY(m_harness->startUnit({"--vanish-after", QString::number(answered)}));
    m_harness->openPort(m_harness->unit->portName());
    QTRY_COMPARE(m_harness->status(), 1);
    if (lastAction != Login) {
        m_harness->press(Login);
        QTRY_COMPARE(m_harness->status(), 2);
    }
    if (lastAction == Write) {
        QVERIFY(m_harness->readParameters());
        QVERIFY(m_harness->setValue("Custom Register Info", "ID:9"));
        QVERIFY(m_harness->setValue("Server's Ip", "10.1.2.3"));
        QVERIFY(m_harness->setValue("Access Point Name", "vanish.test"));
        const QStringList lines = CtControlsManager::getInstance()->collectChanges().lines;
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), vanishingLine);
    }
    const int losses = m_harness->logText().count(lostText()) + 1;
    m_promptLinesBeforeLoss = m_harness->promptLines().size();

    m_harness->press(lastAction);
    QTRY_VERIFY(!m_harness->unit->isRunning());
    QCOMPARE(m_harness->unit->recordedLines().last(), vanishingLine);
    QTRY_VERIFY(m_harness->panelShowsClosed());
    QTRY_VERIFY(!m_harness->waitOverlay()->isVisible());
    verifyClosedAfterLoss(losses);

    // Nothing spins on the dead device: the process sleeps while the user looks.
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = ProcessUsage::cpuTimeMs();
    QTest::qWait(2000);
    const double cpuUsed = ProcessUsage::cpuTimeMs() - cpuBefore;
    QVERIFY2(cpuUsed * 10 < wall.elapsed(),
             qPrintable(QString("%1 ms of CPU in %2 ms").arg(cpuUsed).arg(wall.elapsed())));
    verifyClosedAfterLoss(losses);

    // A new unit on a new port is opened, logged in and read as usual.
    QVERIFY(m_harness->openAndLogIn({}));
    QVERIFY(m_harness->readParameters());
    QCOMPARE(m_harness->unit->recordedLines(),
             QStringList({"+++", "AT+SHOW\r\n", "AT+DIMEI?\r\n"}));
}

void TestWindowFaults::longWriteStoppedHalfWay_data()
{
    QTest::addColumn<bool>("byPanel");
    QTest::addColumn<int>("sentBeforeStop");

    QTest::newRow("Cancel on the wait overlay") << false << 20;
    // The overlay covers the panel once it shows: the panel is reached only before that.
    QTest::newRow("Close on the serial port panel at once") << true << 0;
}

void TestWindowFaults::longWriteStoppedHalfWay()
{
    QFETCH(bool, byPanel);
    QFETCH(int, sentBeforeStop);

    // A unit that takes a while over every line: the write lasts long enough to be stopped.
    QVERIFY(m_harness->openAndLogIn({"--reply-delay", "60"}));
    QVERIFY(m_harness->readParameters());
    changeEveryParameter(m_harness->unit->state().keys());
    const QStringList lines = CtControlsManager::getInstance()->collectChanges().lines;
    QVERIFY2(lines.size() >= 100, qPrintable(QString::number(lines.size())));
    const int recordedBefore = m_harness->unit->recordedLines().size();
    auto written = [&] { return m_harness->unit->recordedLines().mid(recordedBefore); };

    // Queuing the lines never waits for the link: the window answers while they go out.
    QElapsedTimer pressing;
    pressing.start();
    m_harness->press(Write);
    QVERIFY2(pressing.elapsed() < 1000, qPrintable(QString::number(pressing.elapsed())));
    QTRY_VERIFY(written().size() >= sentBeforeStop);
    if (byPanel) {
        m_harness->clickOpenButton();
        QTRY_VERIFY(m_harness->panelShowsClosed());
    } else {
        QVERIFY(m_harness->waitOverlay()->isVisible());
        QTest::mouseClick(m_harness->waitOverlay()->findChild<PxPushButton *>(), Qt::LeftButton);
    }
    const QString buttons = byPanel ? "0000000" : "0111111";
    QTRY_COMPARE(m_harness->enabledButtons(), buttons);
    QTRY_VERIFY(!m_harness->waitOverlay()->isVisible());
    const int stoppedAt = written().size();
    QVERIFY2(stoppedAt < sentBeforeStop + 10, qPrintable(QString::number(stoppedAt)));

    // The rest never goes out: the unit hears nothing more, in the order it was queued.
    QTest::qWait(1000);
    QCOMPARE(written(), lines.mid(0, stoppedAt));
    QCOMPARE(m_harness->enabledButtons(), buttons);
    QCOMPARE(m_harness->status(), byPanel ? 0 : 3);

    // What was not written stays changed, for the next Write.
    const QStringList changed = CtControlsManager::getInstance()->collectChanges().lines;
    for (const QString &line : lines.mid(stoppedAt)) {
        QVERIFY2(changed.contains(line), qPrintable(line));
    }
    QVERIFY(changed.size() <= lines.size() - stoppedAt + 1);
    QVERIFY(m_harness->closePortAndUnit());
}

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
