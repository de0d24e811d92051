/*
 * Runs the serial port worker against a simulator process that stays silent on one command, and
 * times how long the worker takes to give up. The test object's signals drive the worker's slots,
 * and the worker's own signals are recorded as short strings in an event list and a transcript.
 * Each row opens the port, clears the list, makes one request and waits for the timeout line. A
 * second open request then marks the end of the results, so the whole list can be compared
 * exactly.
 */
#include <QtTest>

#include "CtSerialPortThread.h"
#include "SimulatorProcess.h"

// The silence bound of each poll interval: a unit that never answers ends the exchange
// after 101 empty polls, with a "Timeout" line and the results of an unanswered request (an
// unanswered read hands on no listing).
class TestLinkSilence : public QObject
{
    Q_OBJECT
signals:
    void sigOpenSerialPort(const SerialPortParameters &params);
    void sigLogin();
    void sigReadParameters();

private slots:
    void silenceBound_data();
    void silenceBound();
};

void TestLinkSilence::silenceBound_data()
{
    QTest::addColumn<QString>("silentCommand");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<QStringList>("results");

    // 101 polls of 50 ms make 5050 ms. The empty list means that a login without an answer reports
    // no login result at all, not even a failed one.
    QTest::newRow("login at 50 ms") << "+++"
                                    << "login" << 101 * 50 << QStringList();
    QTest::newRow("queued command at 60 ms") << "AT+APN="
                                             << "queue" << 101 * 60 << QStringList{"closeWait"};
    QTest::newRow("listing at 300 ms") << "AT+SHOW"
                                       << "read" << 101 * 300 << QStringList{"read:0"};
}

void TestLinkSilence::silenceBound()
{
    QFETCH(QString, silentCommand);
    QFETCH(QString, request);
    QFETCH(int, boundMs);
    QFETCH(QStringList, results);

    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    SimulatorProcess unit;
    QVERIFY(unit.start({"--silent", silentCommand}));
    QStringList events;
    QString transcript;
    // The lambdas capture the local list and transcript by reference, while the worker outlives
    // this function. Using this object as their context ends the connections when it is destroyed,
    // which happens before the locals declared above it go.
    QObject receiver;
    // The worker and the test object are the same in each row, so without UniqueConnection the
    // second row would deliver each request twice.
    connect(this, &TestLinkSilence::sigOpenSerialPort, worker,
            &CtSerialPortThread::onOpenSerialPort, Qt::UniqueConnection);
    connect(this, &TestLinkSilence::sigLogin, worker, &CtSerialPortThread::onLogin,
            Qt::UniqueConnection);
    connect(this, &TestLinkSilence::sigReadParameters, worker,
            &CtSerialPortThread::onReadParameters, Qt::UniqueConnection);
    connect(worker, &CtSerialPortThread::sigOpenSerialPortResult, &receiver,
            [&](bool result) { events << QString("open:%1").arg(result); });
    connect(worker, &CtSerialPortThread::sigLoginResult, &receiver,
            [&](bool result) { events << QString("login:%1").arg(result); });
    connect(worker, &CtSerialPortThread::sigGetParamters, &receiver,
            [&](const QString &datas) { events << "params:" + datas; });
    connect(worker, &CtSerialPortThread::sigReadResult, &receiver,
            [&](bool result) { events << QString("read:%1").arg(result); });
    connect(worker, &CtSerialPortThread::sigWriteSuccess, &receiver,
            [&](const QString &command) { events << "write:" + command; });
    connect(worker, &CtSerialPortThread::sigCloseWaitWidget, &receiver,
            [&] { events << "closeWait"; });
    connect(worker, &CtSerialPortThread::sigWriteLog, &receiver,
            [&](const QString &text) { transcript += text; });

    SerialPortParameters parameters;
    parameters.portName = unit.portName();
    emit sigOpenSerialPort(parameters);
    QTRY_COMPARE(events, QStringList{"open:1"});
    events.clear();

    QElapsedTimer clock;
    clock.start();
    if (request == "login") {
        emit sigLogin();
    } else if (request == "read") {
        emit sigReadParameters();
    } else {
        worker->addAtCommand(silentCommand + "net1\r\n");
    }
    // The wait allows 1000 ms more than the check below accepts, so an exchange that ends a little
    // late fails with its measured time instead of a bare wait failure. For the login row the
    // accepted range is 5050 to 7049 ms.
    QTRY_VERIFY_WITH_TIMEOUT(transcript.contains("Timeout\n"), boundMs + 3000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= boundMs, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < boundMs + 2000, qPrintable(QString::number(elapsed)));
    // The close is answered after the request's own results, so none can come later.
    emit sigOpenSerialPort(parameters);
    QTRY_COMPARE(events, results + QStringList{"open:1"});
}

QTEST_GUILESS_MAIN(TestLinkSilence)
#include "tst_linksilence.moc"
