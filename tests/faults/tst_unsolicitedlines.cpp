// A unit that sends a line of its own after every "OK": each request of a whole session still
// gets its result, and the stray lines, wherever they land, leave the listing as a clean unit
// gives it. A unit that sends such a line inside each reply, before its verdict: a written line
// waits for its own verdict, so every line is confirmed by its own "OK" and by no other.
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString writeCommand = QStringLiteral("AT+APN=net1\r\n");
}

class TestUnsolicitedLines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void session_data();
    void session();
    void strayLineBeforeVerdict_data();
    void strayLineBeforeVerdict();

private:
    QString m_cleanListing;
};

void TestUnsolicitedLines::initTestCase()
{
    m_cleanListing = LinkFaultHarness::cleanListing();
    QVERIFY(m_cleanListing.endsWith("\r\nOK\r\n"));
}

void TestUnsolicitedLines::session_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("requests");

    const QStringList wholeSession{"login", "read", "write", "exit"};
    QTest::newRow("registration report") << "+CREG: 1,5" << QStringList() << wholeSession;
    QTest::newRow("ring, one byte a millisecond")
        << "RING" << QStringList{"--chunk", "1", "--chunk-delay", "1"} << wholeSession;
    // At this pace the login ends before its stray line is through: the rest of that line is
    // set aside before the write goes out, or arrives inside the write's reply, which still
    // waits for its own "OK".
    QTest::newRow("ring, one byte every 20 ms")
        << "RING" << QStringList{"--chunk", "1", "--chunk-delay", "20"}
        << QStringList{"login", "write", "exit"};
}

void TestUnsolicitedLines::session()
{
    QFETCH(QString, line);
    QFETCH(QStringList, options);
    QFETCH(QStringList, requests);

    LinkFaultHarness link;
    QVERIFY(link.openUnit(options + QStringList{"--unsolicited", line}));
    QStringList expected;
    for (const QString &request : requests) {
        if (request == "login") {
            link.request(&CtSerialPortThread::onLogin);
            expected << "login:1";
        } else if (request == "read") {
            link.request(&CtSerialPortThread::onReadParameters);
            expected << "params"
                     << "read:1";
        } else if (request == "write") {
            link.worker->addAtCommand(writeCommand);
            expected << "write:" + writeCommand << "closeWait";
        } else {
            link.request(&CtSerialPortThread::onExit);
            expected << "exit:1";
        }
        QVERIFY(link.waitFor(expected.last(), 15000));
    }

    QCOMPARE(link.events, expected);
    QVERIFY(!link.transcript.contains("Timeout"));
    QCOMPARE(link.unit->state().value("Access Point Name"), QString("net1"));
    if (requests.contains("read")) {
        QCOMPARE(QString(link.listing).remove(line + "\r\n"), m_cleanListing);
    }
    const QString writeReply = link.transcript.section("Send:" + writeCommand, 1).section("\n", 1);
    QVERIFY(writeReply.contains("OK\r\n"));
}

void TestUnsolicitedLines::strayLineBeforeVerdict_data()
{
    QTest::addColumn<QStringList>("options");

    // Each pause outlasts a 60 ms poll, so the stray line arrives in a poll of its own.
    const QStringList stray{"--stray-line", "+CREG: 1", "--stray-delay", "200"};
    QTest::newRow("status line 200 ms before each verdict") << stray;
    QTest::newRow("echo, status line 200 ms before each verdict") << stray + QStringList{"--echo"};
    QTest::newRow("status line, one byte every 5 ms")
        << stray + QStringList{"--chunk", "1", "--chunk-delay", "5"};
}

void TestUnsolicitedLines::strayLineBeforeVerdict()
{
    QFETCH(QStringList, options);

    LinkFaultHarness link;
    QVERIFY(link.openUnit(options));
    // The second line is refused: an "OK" of another line would confirm it.
    const QStringList lines{"AT+APN=net1\r\n", "AT+PAUTH=NONE\r\n", "AT+USERNAME=u1\r\n",
                            "AT+RETRY=5\r\n"};
    link.worker->addAtCommands(lines);
    QVERIFY(link.waitFor("closeWait", 30000));

    QCOMPARE(link.events, (QStringList{"write:" + lines.at(0), "write:" + lines.at(2),
                                       "write:" + lines.at(3), "closeWait"}));
    QCOMPARE(link.unit->recordedLines(), lines);
    QCOMPARE(link.transcript.count("Success\n"), 3);
    QVERIFY(!link.transcript.contains("Timeout"));
    const QMap<QString, QString> state = link.unit->state();
    QCOMPARE(state.value("Access Point Name"), QString("net1"));
    QCOMPARE(state.value("The PPP authentication"), QString("AUTO"));
    QCOMPARE(state.value("PPP Authentication User Id"), QString("u1"));
    QCOMPARE(state.value("Link Fail Retry Times"), QString("5"));
}

QTEST_GUILESS_MAIN(TestUnsolicitedLines)
#include "tst_unsolicitedlines.moc"
