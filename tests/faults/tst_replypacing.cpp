// A unit that echoes every command line, and one that delivers its replies one byte at a
// time: a whole read gives the same listing as a clean unit (its echo line aside), and every
// line of a whole write is confirmed, also when the unit pauses between its echo and its answer.
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString readCommand = QStringLiteral("AT+SHOW\r\n");
const QStringList writeCommands{"AT+APN=net1\r\n", "AT+USERNAME=u1\r\n", "AT+RETRY=5\r\n"};
const QMap<QString, QString> writtenValues{{"Access Point Name", "net1"},
                                           {"PPP Authentication User Id", "u1"},
                                           {"Link Fail Retry Times", "5"}};
} // namespace

class TestReplyPacing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeRead_data();
    void wholeRead();
    void wholeWrite_data();
    void wholeWrite();

private:
    QString m_cleanListing;
};

void TestReplyPacing::initTestCase()
{
    m_cleanListing = LinkFaultHarness::cleanListing();
    QVERIFY(m_cleanListing.startsWith("Device Type:RX-300\r\n"));
}

void TestReplyPacing::wholeRead_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("echo");

    QTest::newRow("echo") << QStringList{"--echo"} << true;
    QTest::newRow("one byte a millisecond")
        << QStringList{"--chunk", "1", "--chunk-delay", "1"} << false;
    QTest::newRow("echo, one byte a millisecond")
        << QStringList{"--echo", "--chunk", "1", "--chunk-delay", "1"} << true;
}

void TestReplyPacing::wholeRead()
{
    QFETCH(QStringList, options);
    QFETCH(bool, echo);

    LinkFaultHarness link;
    QVERIFY(link.openUnit(options));
    link.request(&CtSerialPortThread::onReadParameters);
    QVERIFY(link.waitFor("read:1", 15000));
    QCOMPARE(link.events, (QStringList{"params", "read:1"}));
    QString listing = link.listing;
    if (echo) {
        QVERIFY(listing.startsWith(readCommand));
        listing.remove(0, readCommand.size());
    }
    QCOMPARE(listing, m_cleanListing);
    QVERIFY(!link.transcript.contains("Timeout"));
}

void TestReplyPacing::wholeWrite_data()
{
    QTest::addColumn<QStringList>("options");

    QTest::newRow("echo") << QStringList{"--echo"};
    QTest::newRow("one byte every 10 ms") << QStringList{"--chunk", "1", "--chunk-delay", "10"};
    QTest::newRow("echo, one byte every 10 ms")
        << QStringList{"--echo", "--chunk", "1", "--chunk-delay", "10"};
    // Each pause, also the one between the echo and the answer, outlasts a 60 ms poll.
    QTest::newRow("echo, one byte every 100 ms")
        << QStringList{"--echo", "--chunk", "1", "--chunk-delay", "100"};
}

void TestReplyPacing::wholeWrite()
{
    QFETCH(QStringList, options);

    LinkFaultHarness link;
    QVERIFY(link.openUnit(options));
    for (const QString &command : writeCommands) {
        link.worker->addAtCommand(command);
    }
    QTRY_COMPARE_WITH_TIMEOUT(link.events.count("closeWait"), writeCommands.size(), 20000);
    QStringList expected;
    for (const QString &command : writeCommands) {
        expected << "write:" + command;
    }
    for (int start = 0; start < writeCommands.size(); ++start) {
        expected << "closeWait";
    }
    QCOMPARE(link.events, expected);
    QCOMPARE(link.transcript.count("Success\n"), writeCommands.size());
    QVERIFY(!link.transcript.contains("Timeout"));
    QCOMPARE(link.unit->recordedLines(), writeCommands);
    const QMap<QString, QString> state = link.unit->state();
    for (auto value = writtenValues.cbegin(); value != writtenValues.cend(); ++value) {
        QCOMPARE(state.value(value.key()), value.value());
    }
}

QTEST_GUILESS_MAIN(TestReplyPacing)
#include "tst_replypacing.moc"
