// A unit that answers with 1 MiB and no line break at all, as a unit set to another baud rate
// prints only noise: the exchange takes every byte, ends by its silence bound, confirms
// nothing, keeps memory and CPU time bounded, and the link answers the next request as usual.
// (Played on the exit at its 60 ms poll: on a pseudo-terminal the link takes one terminal
// buffer of about 4 KB per poll, so at the 300 ms listing poll the bytes alone took 76 s.)
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const int floodBytes = 1024 * 1024;
const int silenceBoundMs = 101 * 60;
const int exchangeBoundMs = 45000;
const long memoryBoundKiB = 128 * 1024;
const qint64 cpuBoundMs = 10000;
} // namespace

class TestFloodReply : public QObject
{
    Q_OBJECT
private slots:
    void mebibyteWithoutLineBreak();
};

void TestFloodReply::mebibyteWithoutLineBreak()
{
    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--flood", "AT+QUIT", "--flood-bytes", QString::number(floodBytes)}));
    const long memoryBefore = LinkFaultHarness::peakResidentKiB();
    const qint64 cpuBefore = LinkFaultHarness::cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    link.request(&CtSerialPortThread::onExit);
    QVERIFY(link.waitFor("exit:0", exchangeBoundMs));
    const qint64 elapsed = clock.elapsed();
    const long memoryGrowth = LinkFaultHarness::peakResidentKiB() - memoryBefore;
    const qint64 cpuUsed = LinkFaultHarness::cpuTimeMs() - cpuBefore;
    qInfo("exchange of %lld ms, peak memory %ld KiB more, %lld ms CPU", elapsed, memoryGrowth,
          cpuUsed);
    QCOMPARE(link.events, QStringList{"exit:0"});
    QVERIFY(elapsed > silenceBoundMs);
    QVERIFY(memoryGrowth < memoryBoundKiB);
    QVERIFY(cpuUsed < cpuBoundMs);
    QCOMPARE(link.transcript.count('x'), floodBytes);
    QCOMPARE(link.transcript.count("Timeout\n"), 1);

    link.events.clear();
    link.request(&CtSerialPortThread::onLogin);
    QTRY_COMPARE(link.events, QStringList{"login:1"});
}

QTEST_MAIN(TestFloodReply)
#include "tst_floodreply.moc"
