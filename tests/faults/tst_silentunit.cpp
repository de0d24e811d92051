// A unit that never answers, for every request on the 50 ms and 60 ms polls: each request
// waits out its silence bound of 101 polls, reports what a missing reply means for it, and
// leaves the link usable. (The 300 ms read is tst_silentread, run in parallel.)
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString timeoutLine = QStringLiteral("Timeout\n");
}

class TestSilentUnit : public QObject
{
    Q_OBJECT
private slots:
    void silentRequest_data();
    void silentRequest();
};

void TestSilentUnit::silentRequest_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("login") << "login"
                           << "+++" << 101 * 50 << QStringList();
    QTest::newRow("exit") << "exit"
                          << "AT+QUIT\r\n"
                          << 101 * 60 << QStringList{"exit:0"};
    QTest::newRow("log read") << "log"
                              << "AT+READFILELOG\r\n"
                              << 101 * 60 << QStringList{"readOn", "readOff"};
    QTest::newRow("queued command") << "queue"
                                    << "AT+APN=cmnet\r\n"
                                    << 101 * 60 << QStringList{"closeWait"};
    QTest::newRow("synchronous exchange") << "sync"
                                          << "AT+CSQ\r\n"
                                          << 101 * 60 << QStringList();
}

void TestSilentUnit::silentRequest()
{
    QFETCH(QString, request);
    QFETCH(QString, command);
    QFETCH(int, boundMs);
    QFETCH(QStringList, expected);

    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--silent", command.trimmed()}));
    QElapsedTimer clock;
    clock.start();
    if (request == "login") {
        link.request(&CtSerialPortThread::onLogin);
    } else if (request == "exit") {
        link.request(&CtSerialPortThread::onExit);
    } else if (request == "log") {
        link.request(&CtSerialPortThread::onReadLog);
    } else if (request == "queue") {
        link.worker->addAtCommand(command);
    } else {
        QCOMPARE(link.worker->sendAtCommandThenReadLines(command), QStringList{QString()});
    }
    QTRY_VERIFY_WITH_TIMEOUT(link.transcript.contains(timeoutLine), boundMs + 3000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= boundMs * 9 / 10, qPrintable(QString::number(elapsed)));
    QTRY_COMPARE(link.events, expected);
    QCOMPARE(link.unit->recordedLines(), QStringList{command});
    if (request == "log") {
        QVERIFY(link.transcript.endsWith(QStringLiteral("Read Log Error\n")));
    }

    // The next request is answered as usual: nothing of the silent one is left behind.
    link.events.clear();
    if (request == "login") {
        link.request(&CtSerialPortThread::onExit);
        QTRY_COMPARE(link.events, QStringList{"exit:1"});
    } else {
        link.request(&CtSerialPortThread::onLogin);
        QTRY_COMPARE(link.events, QStringList{"login:1"});
    }
    QCOMPARE(link.transcript.count(timeoutLine), 1);
}

QTEST_GUILESS_MAIN(TestSilentUnit)
#include "tst_silentunit.moc"
