// Every request starts from a clean line. After a cancelled read the rest of the old listing
// still waits in the port, or is still arriving at 9600 baud: it is shown and set aside before
// the next request goes out, so that request gets its own whole reply, never the old tail with
// the old "OK". Boot text among what is set aside is still answered, as the once-a-second look
// at the port answers it.
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString readCommand = QStringLiteral("AT+SHOW\r\n");
const QString banner = QStringLiteral("Press 's' key continuously to enter configure program.");
const QString settingEntered = QStringLiteral("enter setting!\r\n");
// A time stamp that does not open a line of the transcript.
const QRegularExpression
    stampInsideLine(QStringLiteral("[^\n]\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
// At 9600 baud the listing takes about three seconds: a cancel after one cuts it in the middle.
const int cancelAfterMs = 1000;
} // namespace

class TestCleanStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelledReadThenRequest_data();
    void cancelledReadThenRequest();
    void bootTextBeforeRequest_data();
    void bootTextBeforeRequest();

private:
    QString m_cleanListing;
};

void TestCleanStart::initTestCase()
{
    m_cleanListing = LinkFaultHarness::cleanListing();
    QVERIFY(m_cleanListing.endsWith("\r\nOK\r\n"));
}

void TestCleanStart::cancelledReadThenRequest_data()
{
    QTest::addColumn<bool>("synchronous");

    QTest::newRow("Read again") << false;
    QTest::newRow("synchronous exchange, as Backup makes it") << true;
}

void TestCleanStart::cancelledReadThenRequest()
{
    QFETCH(bool, synchronous);

    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--baud", "9600"}));
    link.request(&CtSerialPortThread::onReadParameters);
    QTest::qWait(cancelAfterMs);
    link.worker->onStopTask();
    QVERIFY(link.waitFor("read:0", 2000));
    // The cut listing is not handed on as one.
    QCOMPARE(link.events, QStringList{"read:0"});

    link.events.clear();
    QString listing;
    if (synchronous) {
        listing = link.worker->sendAtCommandThenReadLines(readCommand).join("\r\n");
    } else {
        link.request(&CtSerialPortThread::onReadParameters);
        QVERIFY(link.waitFor("read:1", 15000));
        QCOMPARE(link.events, (QStringList{"params", "read:1"}));
        listing = link.listing;
    }
    QCOMPARE(listing, m_cleanListing);
    QCOMPARE(link.unit->recordedLines(), (QStringList{readCommand, readCommand}));

    // The rest of the first listing, its "OK" included, was shown before the second request.
    QTRY_COMPARE(link.transcript.count("Send:" + readCommand), 2);
    const QString beforeSecond = link.transcript.section("Send:" + readCommand, 1, 1);
    QVERIFY2(beforeSecond.contains("\r\nOK\r\n"), qPrintable(beforeSecond.right(200)));
    QTRY_VERIFY(link.transcript.endsWith("\r\nOK\r\n"));
    const QRegularExpressionMatch stamp = stampInsideLine.match(link.transcript);
    QVERIFY2(!stamp.hasMatch(), qPrintable(stamp.captured()));
}

void TestCleanStart::bootTextBeforeRequest_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QStringList>("results");

    // The login's own "OK" comes first, then the report of the configuration mode found in
    // what was set aside, and the read that the help prompt asks for.
    QTest::newRow("Login") << "+++" << QStringList{"login:1", "login:1", "params", "read:1"};
    QTest::newRow("queued line") << "AT+APN=net1\r\n"
                                 << QStringList{"write:AT+APN=net1\r\n", "closeWait", "login:1",
                                                "params", "read:1"};
}

// The unit boots while nobody looks at the port, and a request comes before the once-a-second
// look: the banner waiting in the port is answered before the request goes out.
void TestCleanStart::bootTextBeforeRequest()
{
    QFETCH(QString, sent);
    QFETCH(QStringList, results);

    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--boot", "--boot-ms", "5000"}));
    QTest::qWait(300);
    if (sent == "+++") {
        link.request(&CtSerialPortThread::onLogin);
    } else {
        link.worker->addAtCommand(sent);
    }
    QVERIFY(link.waitFor("read:1", 10000));
    QCOMPARE(link.events, results);
    QCOMPARE(link.unit->recordedLines(), (QStringList{"sss", sent, readCommand}));
    QVERIFY(link.listing.startsWith("Device Type:RX-300\r\n"));
    QVERIFY(link.transcript.indexOf(banner) < link.transcript.indexOf(settingEntered));
    QVERIFY(link.transcript.indexOf(settingEntered) < link.transcript.indexOf("Send:" + sent));
}

QTEST_GUILESS_MAIN(TestCleanStart)
#include "tst_cleanstart.moc"
