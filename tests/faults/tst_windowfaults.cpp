// The main window when the unit misbehaves: a unit that vanishes in the middle of an exchange
// leaves a closed port panel, a log that names the loss and no time-out after it, an idle
// process and a window that opens the next unit; a long
// write stopped half way drops the rest of its lines and gives the buttons back.
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "LinkFaultHarness.h"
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
        CtControlInformation *information = WindowFaultHarness::control(label);
        if (information == nullptr) {
            continue;
        }
        if (auto *edit = qobject_cast<PxLabelAndLineEdit *>(information->getControl())) {
            edit->setText(edit->text() + "7");
        } else if (auto *choice = qobject_cast<PxLabelAndComboBox *>(information->getControl())) {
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

    std::unique_ptr<WindowFaultHarness> harness;
    int promptLinesBeforeLoss = 0;
};

void TestWindowFaults::initTestCase()
{
    harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(harness->window.get()));
}

void TestWindowFaults::cleanupTestCase()
{
    harness.reset();
}

// What the user sees once the unit is gone: the panel asks for a port again and no action
// button can be pressed.
void TestWindowFaults::verifyClosedAfterLoss(int losses)
{
    QVERIFY(harness->panelShowsClosed());
    QCOMPARE(harness->status(), 0);
    QCOMPARE(harness->enabledButtons(), QString("0000000"));
    QCOMPARE(harness->promptLines().last(), promptText("Please click Serial Port Button."));
    // The prompt tells the loss from a Close: it names the lost port, never a closing success.
    const QStringList prompt = harness->promptLines().mid(promptLinesBeforeLoss);
    QCOMPARE(prompt.count(promptText("Serial port lost")), 1);
    QVERIFY(!prompt.contains(promptText("Close Serial port success")));
    QVERIFY(harness->region<CtPromptWidget>()->isVisible());
    QVERIFY(!harness->waitOverlay()->isVisible());
    QCOMPARE(harness->logText().count(lostText()), losses);
    // The exchange that lost the unit ends there: no time-out is reported for it.
    const QString afterLoss = harness->logText().section(lostText(), -1);
    QVERIFY2(!afterLoss.contains(timeoutText()), qPrintable(afterLoss));
}

// A unit that stops for moments in the middle of its listing, as a busy unit may, is waited for:
// the read succeeds and the port stays open.
void TestWindowFaults::pausedUnitIsNoLostUnit()
{
    QVERIFY(harness->openAndLogIn({"--baud", "9600"}));
    const int losses = harness->logText().count(lostText());
    const pid_t pid = pid_t(harness->unit->processId());
    harness->press(Read);
    for (int pause = 0; pause < 12; ++pause) {
        QTest::qWait(60);
        ::kill(pid, SIGSTOP);
        QTest::qWait(150);
        ::kill(pid, SIGCONT);
    }
    QTRY_COMPARE_WITH_TIMEOUT(harness->status(), 3, 15000);
    QCOMPARE(harness->logText().count(lostText()), losses);
    QVERIFY(!harness->panelShowsClosed());
    QVERIFY(harness->closePortAndUnit());
}

void TestWindowFaults::unitVanishes_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("lastAction");
    QTest::addColumn<QString>("vanishingLine");

    QTest::newRow("on the listing") << 1 << int(Read) << "AT+SHOW\r\n";
    QTest::newRow("on the first of three written lines")
        << 2 << int(Write) << "AT+CONNRGST=ID:9\r\n";
    QTest::newRow("on the login") << 0 << int(Login) << "+++";
}

void TestWindowFaults::unitVanishes()
{
    QFETCH(int, answered);
    QFETCH(int, lastAction);
    QFETCH(QString, vanishingLine);

    QVERIFY(harness->startUnit({"--vanish-after", QString::number(answered)}));
    harness->openPort(harness->unit->portName());
    QTRY_COMPARE(harness->status(), 1);
    if (lastAction != Login) {
        harness->press(Login);
        QTRY_COMPARE(harness->status(), 2);
    }
    if (lastAction == Write) {
        QVERIFY(harness->readParameters());
        QVERIFY(harness->setValue("Custom Register Info", "ID:9"));
        QVERIFY(harness->setValue("Server's Ip", "10.1.2.3"));
        QVERIFY(harness->setValue("Access Point Name", "vanish.test"));
        const QStringList lines = CtControlsManager::getInstance()->getChangedAtCommands();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), vanishingLine);
    }
    const int losses = harness->logText().count(lostText()) + 1;
    promptLinesBeforeLoss = harness->promptLines().size();

    harness->press(lastAction);
    QTRY_VERIFY(!harness->unit->isRunning());
    QCOMPARE(harness->unit->recordedLines().last(), vanishingLine);
    QTRY_VERIFY(harness->panelShowsClosed());
    QTRY_VERIFY(!harness->waitOverlay()->isVisible());
    verifyClosedAfterLoss(losses);

    // Nothing spins on the dead device: the process sleeps while the user looks.
    QElapsedTimer wall;
    wall.start();
    const qint64 cpuBefore = LinkFaultHarness::cpuTimeMs();
    QTest::qWait(2000);
    const qint64 cpuUsed = LinkFaultHarness::cpuTimeMs() - cpuBefore;
    QVERIFY2(cpuUsed * 10 < wall.elapsed(),
             qPrintable(QString("%1 ms of CPU in %2 ms").arg(cpuUsed).arg(wall.elapsed())));
    verifyClosedAfterLoss(losses);

    // A new unit on a new port is opened, logged in and read as usual.
    QVERIFY(harness->openAndLogIn({}));
    QVERIFY(harness->readParameters());
    QCOMPARE(harness->unit->recordedLines(), QStringList({"+++", "AT+SHOW\r\n"}));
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
    QVERIFY(harness->openAndLogIn({"--reply-delay", "60"}));
    QVERIFY(harness->readParameters());
    changeEveryParameter(harness->unit->state().keys());
    const QStringList lines = CtControlsManager::getInstance()->getChangedAtCommands();
    QVERIFY2(lines.size() >= 100, qPrintable(QString::number(lines.size())));
    const int recordedBefore = harness->unit->recordedLines().size();
    auto written = [&] { return harness->unit->recordedLines().mid(recordedBefore); };

    // Queuing the lines never waits for the link: the window answers while they go out.
    QElapsedTimer pressing;
    pressing.start();
    harness->press(Write);
    QVERIFY2(pressing.elapsed() < 1000, qPrintable(QString::number(pressing.elapsed())));
    QTRY_VERIFY(written().size() >= sentBeforeStop);
    if (byPanel) {
        harness->clickOpenButton();
        QTRY_VERIFY(harness->panelShowsClosed());
    } else {
        QVERIFY(harness->waitOverlay()->isVisible());
        QTest::mouseClick(harness->waitOverlay()->findChild<PxPushButton *>(), Qt::LeftButton);
    }
    const QString buttons = byPanel ? "0000000" : "0111111";
    QTRY_COMPARE(harness->enabledButtons(), buttons);
    QTRY_VERIFY(!harness->waitOverlay()->isVisible());
    const int stoppedAt = written().size();
    QVERIFY2(stoppedAt < sentBeforeStop + 10, qPrintable(QString::number(stoppedAt)));

    // The rest never goes out: the unit hears nothing more, in the order it was queued.
    QTest::qWait(1000);
    QCOMPARE(written(), lines.mid(0, stoppedAt));
    QCOMPARE(harness->enabledButtons(), buttons);
    QCOMPARE(harness->status(), byPanel ? 0 : 3);

    // What was not written stays changed, for the next Write.
    const QStringList changed = CtControlsManager::getInstance()->getChangedAtCommands();
    for (const QString &line : lines.mid(stoppedAt)) {
        QVERIFY2(changed.contains(line), qPrintable(line));
    }
    QVERIFY(changed.size() <= lines.size() - stoppedAt + 1);
    QVERIFY(harness->closePortAndUnit());
}

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
