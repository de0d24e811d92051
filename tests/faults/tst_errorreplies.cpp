// A unit that refuses a request, with "ERROR" or with "+CME ERROR: 10": the request ends at
// the refusal, long before its silence bound, reports its failure result (a refused read hands
// on no listing), confirms no write, and the next request is answered as usual.
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString nextCommand = QStringLiteral("AT+USERNAME=u1\r\n");
}

class TestErrorReplies : public QObject
{
    Q_OBJECT
private slots:
    void refusedRequest_data();
    void refusedRequest();
};

void TestErrorReplies::refusedRequest_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("expected");

    struct Request
    {
        const char *name;
        const char *command;
        QStringList expected;
    };
    const QList<Request> requests = {
        {"login", "+++", {"login:0"}},
        {"read", "AT+SHOW\r\n", {"read:0"}},
        {"exit", "AT+QUIT\r\n", {"exit:0"}},
        {"queued write", "AT+APN=cmnet\r\n", {"closeWait"}},
    };
    const QList<QPair<QString, QString>> faults = {{"--refuse", "ERROR\r\n"},
                                                   {"--cme-error", "+CME ERROR: 10\r\n"}};
    for (const auto &fault : faults) {
        for (const Request &request : requests) {
            QTest::addRow("%s, %s", request.name, qPrintable(fault.second.trimmed()))
                << fault.first << request.name << request.command << fault.second
                << request.expected;
        }
    }
}

void TestErrorReplies::refusedRequest()
{
    QFETCH(QString, fault);
    QFETCH(QString, request);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QStringList, expected);

    LinkFaultHarness link;
    QVERIFY(link.openUnit({fault, command.trimmed()}));
    QElapsedTimer clock;
    clock.start();
    if (request == "login") {
        link.request(&CtSerialPortThread::onLogin);
    } else if (request == "read") {
        link.request(&CtSerialPortThread::onReadParameters);
    } else if (request == "exit") {
        link.request(&CtSerialPortThread::onExit);
    } else {
        link.worker->addAtCommand(command);
    }
    QTRY_COMPARE(link.events, expected);
    // The refusal ends the exchange: even the 300 ms read polls a few times only.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(link.unit->recordedLines(), QStringList{command});
    QVERIFY(link.transcript.contains(reply));
    QVERIFY(!link.transcript.contains("Success"));
    QVERIFY(!link.transcript.contains("Timeout"));

    link.events.clear();
    link.worker->addAtCommand(nextCommand);
    QTRY_COMPARE(link.events, (QStringList{"write:" + nextCommand, "closeWait"}));
    QCOMPARE(link.transcript.count("Success\n"), 1);
    QCOMPARE(link.unit->recordedLines(), (QStringList{command, nextCommand}));
}

QTEST_GUILESS_MAIN(TestErrorReplies)
#include "tst_errorreplies.moc"
