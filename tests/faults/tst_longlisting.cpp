// A listing of 10,000 lines more than usual (about 250 KB): the read takes it whole and ends
// at its "OK", well within a bound set by the link's intake, with bounded memory and CPU time,
// and the link answers the next request as usual.
#include <QtTest>

#include "LinkFaultHarness.h"
#include "ProcessUsage.h"

namespace {
const int extraLines = 10000;
// The link takes each arrival at once: the read was measured at some 80 ms, 2 MiB more peak
// memory and 10 ms of CPU time. The bounds are a few times those figures, so a read that waits
// for a poll interval per buffer (some 19 s) or for its silence bound (30 s) shows.
const int readBoundMs = 1000;
const qint64 memoryBoundKiB = 16 * 1024;
const double cpuBoundMs = 250;
const QString lineEnd = QStringLiteral("\r\n");
const QString okLine = QStringLiteral("OK\r\n");
} // namespace

class TestLongListing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tenThousandExtraLines();

private:
    QString m_cleanListing;
};

void TestLongListing::initTestCase()
{
    m_cleanListing = LinkFaultHarness::cleanListing();
    QVERIFY(m_cleanListing.endsWith(lineEnd + okLine));
}

void TestLongListing::tenThousandExtraLines()
{
    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--pad-listing", QString::number(extraLines)}));
    const qint64 memoryBefore = ProcessUsage::peakResidentKiB();
    const double cpuBefore = ProcessUsage::cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    link.request(&CtSerialPortThread::onReadParameters);
    QVERIFY(link.waitFor("read:1", readBoundMs * 40));
    const qint64 elapsed = clock.elapsed();
    const qint64 memoryGrowth = ProcessUsage::peakResidentKiB() - memoryBefore;
    const double cpuUsed = ProcessUsage::cpuTimeMs() - cpuBefore;
    qInfo("read in %lld ms, peak memory %lld KiB more, %.0f ms CPU", elapsed, memoryGrowth,
          cpuUsed);
    QCOMPARE(link.events, (QStringList{"params", "read:1"}));
    QVERIFY2(elapsed < readBoundMs, qPrintable(QString::number(elapsed)));
    if (ProcessUsage::MeasuresTheCode) {
        QVERIFY(memoryGrowth < memoryBoundKiB);
        QVERIFY(cpuUsed < cpuBoundMs);
    }

    QString expected = m_cleanListing.chopped(okLine.size());
    for (int line = 1; line <= extraLines; ++line) {
        expected += QString("Reserved Item %1:%1").arg(line) + lineEnd;
    }
    expected += okLine;
    QCOMPARE(link.listing, expected);
    QCOMPARE(link.transcript.count("Reserved Item "), extraLines);
    QVERIFY(!link.transcript.contains("Timeout"));

    link.events.clear();
    link.request(&CtSerialPortThread::onLogin);
    QTRY_COMPARE(link.events, QStringList{"login:1"});
}

QTEST_GUILESS_MAIN(TestLongListing)
#include "tst_longlisting.moc"
