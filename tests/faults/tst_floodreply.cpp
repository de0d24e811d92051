// A unit that streams text with no line break at all, as a unit set to another baud rate prints
// only noise: the exchange does not run on for as long as the unit streams. It ends as failed
// once the reply is longer than any answer to its command (1 MiB for the listing, 64 KiB for
// any other command) or has run for its total deadline, and the transcript says which; memory
// and CPU time stay bounded, every byte is shown, and the link answers the next request as
// usual.
#include <QtTest>

#include "LinkFaultHarness.h"
#include "ProcessUsage.h"

namespace {
// A few times the figures measured: the listing's flood ended after some 250 ms with 7 MiB more
// peak memory and 20 ms of CPU time, the exit's after 30 ms.
const qint64 memoryBoundKiB = 32 * 1024;
const double cpuBoundMs = 250;
// The end of either line that tells why a reply was given up.
const QString givenUp = QStringLiteral(", stopped\n");
} // namespace

class TestFloodReply : public QObject
{
    Q_OBJECT
private slots:
    void streamWithoutVerdict_data();
    void streamWithoutVerdict();
};

void TestFloodReply::streamWithoutVerdict_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("floodBytes");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<QString>("line");

    QTest::newRow("listing") << "AT+SHOW" << (1024 + 64) * 1024 << "read:0" << 1500 << QString();
    QTest::newRow("exit") << "AT+QUIT" << 1024 * 1024 << "exit:0" << 250
                          << "Reply over 65536 bytes, stopped\n";
}

void TestFloodReply::streamWithoutVerdict()
{
    QFETCH(QString, command);
    QFETCH(int, floodBytes);
    QFETCH(QString, result);
    QFETCH(int, boundMs);
    QFETCH(QString, line);

    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--flood", command, "--flood-bytes", QString::number(floodBytes)}));
    const qint64 memoryBefore = ProcessUsage::peakResidentKiB();
    const double cpuBefore = ProcessUsage::cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    link.request(command == "AT+SHOW" ? &CtSerialPortThread::onReadParameters
                                      : &CtSerialPortThread::onExit);
    QVERIFY(link.waitFor(result, CtSerialPortThread::readBoundSeconds() * 1000 + 2000));
    const qint64 elapsed = clock.elapsed();
    const qint64 memoryGrowth = ProcessUsage::peakResidentKiB() - memoryBefore;
    const double cpuUsed = ProcessUsage::cpuTimeMs() - cpuBefore;
    qInfo("exchange of %lld ms, peak memory %lld KiB more, %.0f ms CPU", elapsed, memoryGrowth,
          cpuUsed);
    QCOMPARE(link.events, QStringList{result});
    QVERIFY2(elapsed <= boundMs, qPrintable(QString::number(elapsed)));
    if (ProcessUsage::MeasuresTheCode) {
        QVERIFY(memoryGrowth < memoryBoundKiB);
        QVERIFY(cpuUsed < cpuBoundMs);
    }
    QCOMPARE(link.transcript.count(givenUp), 1);
    if (!line.isEmpty()) {
        QVERIFY2(link.transcript.contains(line), qPrintable(link.transcript.right(200)));
    }
    QVERIFY(!link.transcript.contains("Timeout"));

    // The rest of the stream is set aside before the next request, which gets its answer.
    link.events.clear();
    link.request(&CtSerialPortThread::onLogin);
    QTRY_COMPARE_WITH_TIMEOUT(link.events, QStringList{"login:1"}, 10000);
    QCOMPARE(link.transcript.count('x'), floodBytes);
    QCOMPARE(link.transcript.count(givenUp), 1);
}

QTEST_GUILESS_MAIN(TestFloodReply)
#include "tst_floodreply.moc"
