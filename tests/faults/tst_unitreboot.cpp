// A unit that restarts in the middle of a session: the once-a-second look at what the unit
// prints finds its boot text again, answers it, and the unit is back in configuration mode,
// logged in and read, as after the first boot.
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString resetCommand = QStringLiteral("AT+RESET\r\n");
const QString readCommand = QStringLiteral("AT+SHOW\r\n");
const QString keyPresses = QStringLiteral("sss");
const QString banner = QStringLiteral("Press 's' key continuously to enter configure program.");
} // namespace

class TestUnitReboot : public QObject
{
    Q_OBJECT
private slots:
    void rebootMidSession_data();
    void rebootMidSession();
};

void TestUnitReboot::rebootMidSession_data()
{
    QTest::addColumn<bool>("queued");
    QTest::addColumn<QStringList>("resetResults");

    QTest::newRow("queued command")
        << true << QStringList{"write:" + resetCommand, "closeWait", "login:1", "params", "read:1"};
    // The Restart operation: the synchronous exchange on the worker thread.
    QTest::newRow("restart operation") << false << QStringList{"login:1", "params", "read:1"};
}

void TestUnitReboot::rebootMidSession()
{
    QFETCH(bool, queued);
    QFETCH(QStringList, resetResults);

    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--boot", "--boot-ms", "4000"}));
    QTimer poll;
    poll.setInterval(1000);
    QObject::connect(&poll, &QTimer::timeout, link.worker, &CtSerialPortThread::onAutoEnterDebug);
    poll.start();
    QVERIFY(link.waitFor("read:1", 10000));
    QCOMPARE(link.events, (QStringList{"login:1", "params", "read:1"}));
    const QString firstListing = link.listing;
    QVERIFY(firstListing.startsWith("Device Type:RX-300\r\n"));

    link.events.clear();
    link.listing.clear();
    const int bannersBefore = link.transcript.count(banner);
    CtSerialPortThread *worker = link.worker;
    if (queued) {
        worker->addAtCommand(resetCommand);
    } else {
        QMetaObject::invokeMethod(worker,
                                  [worker] { worker->sendAtCommandThenReadLines(resetCommand); });
    }
    QVERIFY(link.waitFor("read:1", 10000));
    poll.stop();

    QCOMPARE(link.events, resetResults);
    QCOMPARE(link.listing, firstListing);
    QVERIFY(link.transcript.count(banner) > bannersBefore);
    QCOMPARE(link.unit->recordedLines(),
             (QStringList{keyPresses, readCommand, resetCommand, keyPresses, readCommand}));
}

QTEST_GUILESS_MAIN(TestUnitReboot)
#include "tst_unitreboot.moc"
