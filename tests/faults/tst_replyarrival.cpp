// Replies are taken the moment they end, and never before: an exchange ends when its verdict
// line arrives rather than at the next poll, waits on through an echo, a stray line or an answer
// held back just before its line end, and notices a cancel or a lost unit within a short bound
// however long its poll.
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "CtSerialPort.h"
#include "LinkFaultHarness.h"
#include "SimulatorProcess.h"

namespace {
// A poll far longer than the pauses that end the replies below: an exchange that waited out its
// poll before looking would end at twice this.
const int longPollMs = 1000;
// Each reply stops for longer than one poll, so that a silent poll falls inside it.
const int pauseMs = 1100;
const QString pause = QString::number(pauseMs);
// How late after the end of its reply, or after a cancel or hang-up, an exchange may still end:
// far above what the wait needs, far below the poll it no longer waits out.
const int promptMs = 600;
const int stopNoticedMs = 250;
const QString okEnding = QStringLiteral("OK\r\n");
} // namespace

class TestReplyArrival : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void heldBackAnswerEndsOnArrival_data();
    void heldBackAnswerEndsOnArrival();
    void stopNoticedAtOnce_data();
    void stopNoticedAtOnce();
    void workerReadEndsBeforeItsPoll();

private:
    bool startUnit(const QStringList &options);

    QString m_cleanListing;
    // A new unit for each case: the values one case writes are not in the next one's listing.
    std::unique_ptr<SimulatorProcess> m_unit;
    std::atomic_bool m_cancel{false};
    std::unique_ptr<CtSerialPort> m_link;
    QString m_transcript;
    int m_losses = 0;
};

void TestReplyArrival::initTestCase()
{
    m_cleanListing = LinkFaultHarness::cleanListing();
    QVERIFY(m_cleanListing.endsWith("\r\nOK\r\n"));
}

void TestReplyArrival::cleanup()
{
    m_link.reset();
    m_unit.reset();
}

bool TestReplyArrival::startUnit(const QStringList &options)
{
    m_link.reset();
    m_transcript.clear();
    m_losses = 0;
    m_unit = std::make_unique<SimulatorProcess>();
    if (!m_unit->start(options)) {
        return false;
    }
    m_link = std::make_unique<CtSerialPort>(m_cancel);
    connect(m_link.get(), &CtSerialPort::sigWriteLog, this,
            [this](const QString &text) { m_transcript += text; });
    connect(m_link.get(), &CtSerialPort::sigSerialPortLost, this, [this] { ++m_losses; });
    SerialPortParameters parameters;
    parameters.portName = m_unit->portName();
    parameters.baudRate = 115200;
    return m_link->openSerialPort(parameters);
}

void TestReplyArrival::heldBackAnswerEndsOnArrival_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");

    QTest::newRow("echo, then a late OK")
        << QStringList{"--echo", "--reply-delay", pause} << "AT+APN=net1\r\n"
        << "AT+APN=net1\r\nOK\r\n";
    QTest::newRow("echo holding OK, then a late OK")
        << QStringList{"--echo", "--reply-delay", pause} << "AT+APN=OK\r\n"
        << "AT+APN=OK\r\nOK\r\n";
    QTest::newRow("stray line, then a late OK")
        << QStringList{"--stray-line", "+CREG: 1", "--stray-delay", pause} << "AT+APN=net1\r\n"
        << "+CREG: 1\r\nOK\r\n";
    QTest::newRow("OK split before its line end")
        << QStringList{"--pause-at", "OK:" + pause} << "AT+APN=net1\r\n"
        << okEnding;
    // Filled in from the clean listing: the line end of its last line is held back.
    QTest::newRow("listing split before its last line end")
        << QStringList{"--pause-at", "\r\nOK\r:" + pause} << "AT+SHOW\r\n"
        << QString();
}

// The exchange waits through the pause, a silent poll included, and ends with the whole reply
// as soon as its rest has come, not at the poll after it.
void TestReplyArrival::heldBackAnswerEndsOnArrival()
{
    QFETCH(QStringList, options);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    if (reply.isEmpty()) {
        reply = m_cleanListing;
    }

    QVERIFY(startUnit(options));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_link->sendAtCommandThenReadReturn(command, okEnding, longPollMs), reply);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= pauseMs * 9 / 10, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < pauseMs + promptMs, qPrintable(QString::number(elapsed)));
    QVERIFY(!m_transcript.contains("Timeout"));
}

void TestReplyArrival::stopNoticedAtOnce_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("cancel") << QStringList{"--silent", "AT+SHOW"} << true;
    QTest::newRow("unit lost") << QStringList{"--vanish-after", "0"} << false;
}

// A unit that never answers: the exchange ends within a short bound of the cancel, or of the
// hang-up of a unit that vanishes on the request, although its poll is far longer.
void TestReplyArrival::stopNoticedAtOnce()
{
    QFETCH(QStringList, options);
    QFETCH(bool, cancelled);

    QVERIFY(startUnit(options));
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> stoppedAt{0};
    std::thread canceller([&] {
        if (cancelled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            stoppedAt = clock.elapsed();
            m_cancel = true;
        }
    });
    const QString received =
        m_link->sendAtCommandThenReadReturn("AT+SHOW\r\n", okEnding, 10 * longPollMs);
    const qint64 endedAt = clock.elapsed();
    canceller.join();
    QVERIFY(received.isEmpty());
    QVERIFY2(endedAt - stoppedAt < stopNoticedMs,
             qPrintable(QString("ended at %1 ms, stopped at %2 ms").arg(endedAt).arg(stoppedAt)));
    QCOMPARE(m_losses, cancelled ? 0 : 1);
    QCOMPARE(m_link->isOpen(), cancelled);
    QVERIFY(!m_transcript.contains("Timeout"));
}

// The worker reads the listing with its 300 ms poll; the unit sends it at once, and the read
// ends long before that poll would have: the best of three reads is held against it.
void TestReplyArrival::workerReadEndsBeforeItsPoll()
{
    const int listingPollMs = 300;
    LinkFaultHarness harness;
    QVERIFY(harness.openUnit());
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int read = 0; read < 3; ++read) {
        QElapsedTimer clock;
        clock.start();
        const QStringList lines = harness.worker->sendAtCommandThenReadLines("AT+SHOW\r\n");
        fastest = qMin(fastest, clock.elapsed());
        QCOMPARE(lines.join("\r\n"), m_cleanListing);
    }
    QVERIFY2(fastest < listingPollMs * 2 / 3, qPrintable(QString::number(fastest)));
}

QTEST_GUILESS_MAIN(TestReplyArrival)
#include "tst_replyarrival.moc"
