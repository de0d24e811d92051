// A unit that sends a line of its own after every "OK": each request of a whole session still
// gets its result, and the stray lines, wherever they land, leave the listing as a clean unit
// gives it.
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

private:
    QString cleanListing;
};

void TestUnsolicitedLines::initTestCase()
{
    cleanListing = LinkFaultHarness::cleanListing();
    QVERIFY(cleanListing.endsWith("\r\nOK\r\n"));
}

void TestUnsolicitedLines::session_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("strayOpensWrite");

    const QStringList wholeSession{"login", "read", "write", "exit"};
    QTest::newRow("registration report") << "+CREG: 1,5" << QStringList() << wholeSession << false;
    QTest::newRow("ring, one byte a millisecond")
        << "RING" << QStringList{"--chunk", "1", "--chunk-delay", "1"} << wholeSession << false;
    // At this pace the login ends before its stray line is through, so the rest of that line
    // opens the reply of the write that follows.
    QTest::newRow("ring, one byte every 20 ms")
        << "RING" << QStringList{"--chunk", "1", "--chunk-delay", "20"}
        << QStringList{"login", "write", "exit"} << true;
}

void TestUnsolicitedLines::session()
{
    QFETCH(QString, line);
    QFETCH(QStringList, options);
    QFETCH(QStringList, requests);
    QFETCH(bool, strayOpensWrite);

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
        QCOMPARE(QString(link.listing).remove(line + "\r\n"), cleanListing);
    }
    const QString writeReply = link.transcript.section("Send:" + writeCommand, 1).section("\n", 1);
    QVERIFY(writeReply.contains("OK\r\n"));
    if (strayOpensWrite) {
        QVERIFY(!writeReply.startsWith("OK\r\n"));
    }
}

QTEST_MAIN(TestUnsolicitedLines)
#include "tst_unsolicitedlines.moc"
