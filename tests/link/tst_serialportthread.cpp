#include <QtTest>

#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <utility>

#include "CtSerialPortThread.h"
#include "KeptFolder.h"
#include "ProcessUsage.h"
#include "SimulatorProcess.h"

using StateValues = QMap<QString, QString>;
Q_DECLARE_METATYPE(StateValues)
Q_DECLARE_METATYPE(CtDeviceOperation::Kind)

namespace {
QtMessageHandler previousHandler = nullptr;
QStringList threadWarnings;

// Any complaint about an object used from a thread it does not belong to fails the test.
void recordThreadWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains("thread", Qt::CaseInsensitive)) {
        threadWarnings << text;
    }
    previousHandler(type, context, text);
}

const QString logPrefix = QStringLiteral("log:");
const QString successLine = QStringLiteral("log:Success\n");

// The log the simulated unit sends for --log-lines, without its "OK" line.
QByteArray simulatedLog(int lines)
{
    static const QList<QByteArray> events = {
        "system start", "SIM card ready",   "ERROR",          "network registered",
        "PPP link up",  "server connected", "heartbeat sent", "heartbeat reply",
    };
    QByteArray text;
    for (int line = 0; line < lines; ++line) {
        const QByteArray &event = events.at(line % events.size());
        text += event == "ERROR"
                    ? event
                    : QByteArray::number(line + 1).rightJustified(5, '0') + ' ' + event;
        text += "\r\n";
    }
    return text;
}
} // namespace

// The link worker on its own thread, driven like the main window drives it, against the
// simulated unit->
class TestSerialPortThread : public QObject
{
    Q_OBJECT
signals:
    void sigOpenSerialPort(const SerialPortParameters &params);
    void sigLogin();
    void sigReadParameters();
    void sigExit();
    void sigReadLog();
    void sigRunOperation(const CtDeviceOperation &operation);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestResults_data();
    void requestResults();
    void queueRunner_data();
    void queueRunner();
    void batchIsReportedDrainedOnce();
    void stopBeforeTheRunnerStarts();
    void stopDuringSecondCommand();
    void cancelLongRead();
    void operationResult_data();
    void operationResult();
    void factoryResetReadsBack_data();
    void factoryResetReadsBack();
    void automaticLogin();
    void deviceLog_data();
    void deviceLog();
    void deviceLogFolderBlocked();
    void failedDeviceLogKeepsOnlyWhatCame_data();
    void failedDeviceLogKeepsOnlyWhatCame();
    void deviceLogMemoryStaysBounded();
    void synchronousExchange_data();
    void synchronousExchange();
    void vanishingUnit_data();
    void vanishingUnit();

private:
    bool openUnit(const QStringList &options = QStringList());
    void requestOpen();
    QStringList signalEvents() const;
    QString transcript() const;

    KeptFolder m_logFolder{KeptFolder::logFolder()};
    CtSerialPortThread *m_worker = nullptr;
    std::unique_ptr<SimulatorProcess> m_unit;
    bool m_portOpen = false;
    QStringList m_events;
    QString m_lastListing;
    CtDeviceOperation::Result m_lastResult;
};

void TestSerialPortThread::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordThreadWarnings);
    m_worker = CtSerialPortThread::getInstance();
    QVERIFY(m_worker->thread() != thread());
    QCOMPARE(CtSerialPortThread::getInstance(), m_worker);

    connect(this, &TestSerialPortThread::sigOpenSerialPort, m_worker,
            &CtSerialPortThread::onOpenSerialPort);
    connect(this, &TestSerialPortThread::sigLogin, m_worker, &CtSerialPortThread::onLogin);
    connect(this, &TestSerialPortThread::sigReadParameters, m_worker,
            &CtSerialPortThread::onReadParameters);
    connect(this, &TestSerialPortThread::sigExit, m_worker, &CtSerialPortThread::onExit);
    connect(this, &TestSerialPortThread::sigReadLog, m_worker, &CtSerialPortThread::onReadLog);
    connect(this, &TestSerialPortThread::sigRunOperation, m_worker,
            &CtSerialPortThread::onRunOperation);

    auto record = [this](const QString &name) {
        return [this, name](bool result) { m_events << name + (result ? ":1" : ":0"); };
    };
    connect(m_worker, &CtSerialPortThread::sigOpenSerialPortResult, this, record("open"));
    connect(m_worker, &CtSerialPortThread::sigLoginResult, this, record("login"));
    connect(m_worker, &CtSerialPortThread::sigReadResult, this, record("read"));
    connect(m_worker, &CtSerialPortThread::sigExitResult, this, record("exit"));
    connect(m_worker, &CtSerialPortThread::sigGetParamters, this, [this](const QString &datas) {
        m_lastListing = datas;
        m_events << "params";
    });
    connect(m_worker, &CtSerialPortThread::sigWriteSuccess, this,
            [this](const QString &command) { m_events << "write:" + command; });
    connect(m_worker, &CtSerialPortThread::sigWriteLog, this,
            [this](const QString &text) { m_events << logPrefix + text; });
    connect(m_worker, &CtSerialPortThread::sigCloseWaitWidget, this,
            [this] { m_events << "closeWait"; });
    connect(m_worker, &CtSerialPortThread::sigReadOn, this, [this] { m_events << "readOn"; });
    connect(m_worker, &CtSerialPortThread::sigReadOff, this, [this] { m_events << "readOff"; });
    connect(m_worker, &CtSerialPortThread::sigOperationFinished, this,
            [this](const CtDeviceOperation::Result &result) {
                m_lastResult = result;
                m_events << QStringLiteral("operation:%1")
                                .arg(QMetaEnum::fromType<CtReplyVerdict::Verdict>().valueToKey(
                                    int(result.verdict)));
            });
}

// Every test gets a unit of its own, with a fresh record of what it received.
void TestSerialPortThread::init()
{
    m_unit = std::make_unique<SimulatorProcess>();
}

void TestSerialPortThread::cleanup()
{
    m_worker->onStopTask();
    if (m_portOpen) {
        requestOpen();
        QTRY_COMPARE_WITH_TIMEOUT(m_events.last(), QString("open:1"), 40000);
        m_portOpen = false;
    }
    m_unit->stop();
    m_logFolder.clear();
    m_events.clear();
    m_lastListing.clear();
    const QStringList warnings = std::exchange(threadWarnings, QStringList());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

bool TestSerialPortThread::openUnit(const QStringList &options)
{
    if (!m_unit->start(options)) {
        return false;
    }
    requestOpen();
    if (!QTest::qWaitFor([this] { return m_events.contains("open:1"); }, 5000)) {
        return false;
    }
    m_events.clear();
    m_portOpen = true;
    return true;
}

void TestSerialPortThread::requestOpen()
{
    SerialPortParameters parameters;
    parameters.portName = m_unit->portName();
    parameters.baudRate = 115200;
    emit sigOpenSerialPort(parameters);
}

QStringList TestSerialPortThread::signalEvents() const
{
    QStringList found;
    for (const QString &event : m_events) {
        if (!event.startsWith(logPrefix)) {
            found << event;
        }
    }
    return found;
}

QString TestSerialPortThread::transcript() const
{
    QString text;
    for (const QString &event : m_events) {
        if (event.startsWith(logPrefix)) {
            text += event.mid(logPrefix.size());
        }
    }
    return text;
}

void TestSerialPortThread::requestResults_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("login") << QStringList() << "login" << QStringList{"login:1"};
    QTest::newRow("login refused")
        << QStringList{"--refuse", "+++"} << "login" << QStringList{"login:0"};
    QTest::newRow("read") << QStringList() << "read" << QStringList{"params", "read:1"};
    // A refused listing is no listing: only the failure is reported.
    QTest::newRow("read refused") << QStringList{"--cme-error", "AT+SHOW"} << "read"
                                  << QStringList{"read:0"};
    QTest::newRow("exit") << QStringList() << "exit" << QStringList{"exit:1"};
    QTest::newRow("exit refused") << QStringList{"--refuse", "AT+QUIT"} << "exit"
                                  << QStringList{"exit:0"};
}

void TestSerialPortThread::requestResults()
{
    QFETCH(QStringList, options);
    QFETCH(QString, request);
    QFETCH(QStringList, expected);

    QVERIFY(openUnit(options));
    if (request == "login") {
        emit sigLogin();
    } else if (request == "read") {
        emit sigReadParameters();
    } else {
        emit sigExit();
    }
    QTRY_COMPARE(signalEvents().size(), expected.size());
    QCOMPARE(signalEvents(), expected);
    if (expected.contains("read:1")) {
        QVERIFY(m_lastListing.startsWith("Device Type:RX-300\r\n"));
        QVERIFY(m_lastListing.endsWith("\r\nOK\r\n"));
    }
}

void TestSerialPortThread::queueRunner_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("accepted");

    QTest::newRow("three in a burst")
        << QStringList{"AT+APN=net1\r\n", "AT+USERNAME=u1\r\n", "AT+PAUTH=PAP\r\n"}
        << QStringList{"AT+APN=net1\r\n", "AT+USERNAME=u1\r\n", "AT+PAUTH=PAP\r\n"};
    QTest::newRow("refused value")
        << QStringList{"AT+APN=net1\r\n", "AT+PAUTH=NONE\r\n", "AT+USERNAME=u1\r\n"}
        << QStringList{"AT+APN=net1\r\n", "AT+USERNAME=u1\r\n"};
    QTest::newRow("empty line dropped") << QStringList{"AT+APN=net1\r\n", "", "AT+USERNAME=u1\r\n"}
                                        << QStringList{"AT+APN=net1\r\n", "AT+USERNAME=u1\r\n"};
}

// Lines go out in order, each accepted one is reported once after its "Success" line,
// and every start of the runner ends with one close of the wait overlay.
void TestSerialPortThread::queueRunner()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, accepted);

    QVERIFY(openUnit());
    for (const QString &command : commands) {
        m_worker->addAtCommand(command);
    }
    QTRY_COMPARE(m_events.count("closeWait"), commands.size());

    QStringList sent = commands;
    sent.removeAll(QString());
    QCOMPARE(m_unit->recordedLines(), sent);
    QCOMPARE(transcript().count("Send:"), sent.size());
    QStringList reports;
    QStringList expectedReports;
    for (const QString &event : m_events) {
        if (event == successLine || event.startsWith("write:")) {
            reports << event;
        }
    }
    for (const QString &command : accepted) {
        expectedReports << successLine << "write:" + command;
    }
    QCOMPARE(reports, expectedReports);
}

// The interrupted command ends at its next poll, the rest is dropped, and a stop does
// not carry over to the next queue.
// A Write's lines go into the queue together, so the runner reports the queue drained once,
// after the last of them.
void TestSerialPortThread::batchIsReportedDrainedOnce()
{
    QVERIFY(openUnit());
    const QStringList commands{"AT+APN=a\r\n", "AT+USERNAME=b\r\n", "AT+APN=c\r\n"};
    m_worker->addAtCommands(commands);
    QTRY_VERIFY(m_events.contains("closeWait"));
    QTest::qWait(200);
    QCOMPARE(m_events.count("closeWait"), 1);
    QCOMPARE(m_events.filter("write:").size(), commands.size());
    QCOMPARE(m_events.last(), QString("closeWait"));
    QCOMPARE(m_unit->recordedLines(), commands);
}

// A stop that comes while the runner is still waiting to start drops the whole queue.
void TestSerialPortThread::stopBeforeTheRunnerStarts()
{
    QVERIFY(openUnit());
    QMetaObject::invokeMethod(m_worker, [] { QThread::msleep(300); });
    m_worker->addAtCommands({"AT+APN=a\r\n", "AT+USERNAME=b\r\n"});
    m_worker->onStopTask();
    QTRY_COMPARE(m_events.count("closeWait"), 1);
    QTest::qWait(200);
    QCOMPARE(m_unit->recordedLines(), QStringList());
    QCOMPARE(m_events.filter("write:"), QStringList());
}

void TestSerialPortThread::stopDuringSecondCommand()
{
    QVERIFY(openUnit({"--silent", "AT+USERNAME="}));
    const QStringList commands{"AT+APN=net1\r\n", "AT+USERNAME=u1\r\n", "AT+PAUTH=PAP\r\n",
                               "AT+RDLWT=40\r\n", "AT+RETRY=5\r\n"};
    for (const QString &command : commands) {
        m_worker->addAtCommand(command);
    }
    QTRY_COMPARE(m_unit->recordedLines().size(), 2);
    m_worker->onStopTask();
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains("closeWait"), 1000);
    QTRY_COMPARE(m_events.count("closeWait"), commands.size());

    QCOMPARE(m_unit->recordedLines(), commands.mid(0, 2));
    QCOMPARE(signalEvents().filter("write:"), QStringList{"write:AT+APN=net1\r\n"});
    QVERIFY(!transcript().contains("Timeout"));

    m_worker->addAtCommand("AT+RETRY=5\r\n");
    QTRY_VERIFY(m_events.contains("write:AT+RETRY=5\r\n"));
}

void TestSerialPortThread::cancelLongRead()
{
    QVERIFY(openUnit({"--silent", "AT+SHOW"}));
    emit sigReadParameters();
    QTRY_COMPARE(m_unit->recordedLines(), QStringList{"AT+SHOW\r\n"});
    m_worker->onStopTask();
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains("read:0"), 1000);
    QCOMPARE(signalEvents(), QStringList{"read:0"});
    QVERIFY(!transcript().contains("Timeout"));

    emit sigLogin();
    QTRY_VERIFY(m_events.contains("login:1"));
}

void TestSerialPortThread::operationResult_data()
{
    QTest::addColumn<CtDeviceOperation::Kind>("kind");
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QString>("command");
    QTest::addColumn<CtReplyVerdict::Verdict>("verdict");
    QTest::addColumn<QStringList>("answer");

    QTest::newRow("SIM check") << CtDeviceOperation::SimCheck << QStringList() << "AT+CPIN?\r\n"
                               << CtReplyVerdict::Verdict::Success << QStringList{"+CPIN: READY"};
    QTest::newRow("signal, echoed")
        << CtDeviceOperation::SignalQuery << QStringList{"--echo"} << "AT+CSQ\r\n"
        << CtReplyVerdict::Verdict::Success << QStringList{"+CSQ: 24,99"};
    QTest::newRow("version") << CtDeviceOperation::VersionQuery << QStringList() << "AT+VER\r\n"
                             << CtReplyVerdict::Verdict::Success
                             << QStringList{"+VER: RX-300 V2.1.4"};
    QTest::newRow("IMEI refused") << CtDeviceOperation::ImeiQuery
                                  << QStringList{"--cme-error", "AT+DIMEI?"} << "AT+DIMEI?\r\n"
                                  << CtReplyVerdict::Verdict::Error << QStringList();
    QTest::newRow("time set") << CtDeviceOperation::TimeSet << QStringList()
                              << "AT+EXCCLK=\"2024/07/03,09:05:07\",3\r\n"
                              << CtReplyVerdict::Verdict::Success << QStringList();
    QTest::newRow("restart") << CtDeviceOperation::Restart << QStringList() << "AT+RESET\r\n"
                             << CtReplyVerdict::Verdict::Success << QStringList();
    QTest::newRow("network mode, echoed")
        << CtDeviceOperation::NetworkModeQuery << QStringList{"--echo"} << "AT+FINDNETMODE\r\n"
        << CtReplyVerdict::Verdict::Success << QStringList{" LTE"};
}

// Each operation sends its one line and reports its verdict and answer as a value; none goes
// through the queue of written lines, so none is reported written or followed by "Success".
void TestSerialPortThread::operationResult()
{
    QFETCH(CtDeviceOperation::Kind, kind);
    QFETCH(QStringList, unitOptions);
    QFETCH(QString, command);
    QFETCH(CtReplyVerdict::Verdict, verdict);
    QFETCH(QStringList, answer);

    QVERIFY(openUnit(unitOptions));
    emit sigRunOperation(CtDeviceOperation(kind, QDateTime(QDate(2024, 7, 3), QTime(9, 5, 7))));
    const QString reported =
        QString("operation:%1")
            .arg(QMetaEnum::fromType<CtReplyVerdict::Verdict>().valueToKey(int(verdict)));
    QTRY_COMPARE(signalEvents(), QStringList{reported});
    QCOMPARE(m_lastResult.kind, kind);
    QCOMPARE(m_lastResult.answer, answer);
    QCOMPARE(m_unit->recordedLines(), QStringList{command});
    QVERIFY(!m_events.contains(successLine));
}

void TestSerialPortThread::factoryResetReadsBack_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("received");

    QTest::newRow("confirmed: the listing is read back")
        << QStringList() << QStringList{"operation:Success", "params", "read:1", "login:1"}
        << QStringList{"AT+FACTORY\r\n", "AT+SHOW\r\n", "+++"};
    QTest::newRow("refused: nothing follows")
        << QStringList{"--refuse", "AT+FACTORY"} << QStringList{"operation:Error", "login:1"}
        << QStringList{"AT+FACTORY\r\n", "+++"};
}

// The worker reads the restored values back after a confirmed reset, queued behind the
// reset's result; a login asked for once the result has come shows what followed it.
void TestSerialPortThread::factoryResetReadsBack()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, events);
    QFETCH(QStringList, received);

    QVERIFY(m_unit->writeState({{"Access Point Name", "changed"}}));
    QVERIFY(openUnit(unitOptions));
    emit sigRunOperation(CtDeviceOperation(CtDeviceOperation::FactoryReset));
    QTRY_VERIFY(m_events.contains(events.first()));
    emit sigLogin();
    QTRY_VERIFY(m_events.contains("login:1"));

    QCOMPARE(signalEvents(), events);
    QCOMPARE(m_unit->recordedLines(), received);
    QCOMPARE(m_lastResult.kind, CtDeviceOperation::FactoryReset);
    if (events.contains("params")) {
        QVERIFY(m_lastListing.contains("Access Point Name:cmnet\r\n"));
    }
}

// The once-a-second look at the boot text answers the banner, reports the login and reads
// the parameters on the help prompt.
void TestSerialPortThread::automaticLogin()
{
    QVERIFY(openUnit({"--boot", "--boot-ms", "5000"}));
    QTimer poll;
    poll.setInterval(1000);
    connect(&poll, &QTimer::timeout, m_worker, &CtSerialPortThread::onAutoEnterDebug);
    poll.start();
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains("read:1"), 10000);
    poll.stop();

    const QStringList results = signalEvents();
    QVERIFY(results.indexOf("login:1") >= 0);
    QVERIFY(results.indexOf("login:1") < results.indexOf("params"));
    QVERIFY(transcript().contains("Press 's' key continuously to enter configure program."));
    QVERIFY(m_unit->recordedLines().contains("AT+SHOW\r\n"));
    QVERIFY(m_lastListing.startsWith("Device Type:"));
}

void TestSerialPortThread::deviceLog_data()
{
    QTest::addColumn<int>("logLines");
    QTest::addColumn<bool>("earlierFiles");
    QTest::addColumn<int>("omittedLines");

    QTest::newRow("short log shown whole") << 6 << false << 0;
    // About 400 KB, far beyond what any other reply may hold; its 20001 lines with the "OK"
    // line are shown as their first and last five.
    QTest::newRow("long log summarised") << 20000 << false << 19991;
    QTest::newRow("earlier file of the same second kept") << 6 << true << 0;
}

// The log file holds every byte the unit sent for the log, its bare "ERROR" lines too, and is
// its owner's only; the pane shows a long log as its first and last lines and a line with the
// bytes, the lines left out and the file. A file that has the name of the second the log is
// read in stays as it was.
void TestSerialPortThread::deviceLog()
{
    QFETCH(int, logLines);
    QFETCH(bool, earlierFiles);
    QFETCH(int, omittedLines);

    QVERIFY(!QFileInfo::exists(m_logFolder.path()));
    QStringList earlier;
    if (earlierFiles) {
        QVERIFY(QDir().mkpath(m_logFolder.path()));
        // Every second the read may fall in, so that the log's own second is among them.
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = 0; second < 10; ++second) {
            const QString name = now.addSecs(second).toString("yyyyMMddhhmmss") + ".log";
            QFile file(m_logFolder.path() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier " + name.toUtf8());
            earlier << name;
        }
    }
    QVERIFY(openUnit({"--log-lines", QString::number(logLines), "--baud", "0"}));
    emit sigReadLog();
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains("readOff"), 20000);

    QCOMPARE(signalEvents(), (QStringList{"readOn", "readOff"}));
    QCOMPARE(m_unit->recordedLines(), QStringList{"AT+READFILELOG\r\n"});
    QStringList files = QDir(m_logFolder.path()).entryList({"*.log"}, QDir::Files);
    // The success names the new file in full.
    const QStringList reports = m_events.filter("Read Log");
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().startsWith(logPrefix + "Read Log Success: ") &&
                 reports.first().endsWith(".log\n"),
             qPrintable(reports.first()));
    for (const QString &name : qAsConst(earlier)) {
        QFile file(m_logFolder.path() + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "earlier " + name.toUtf8());
        files.removeOne(name);
    }
    QCOMPARE(files.size(), 1);
    const QString namePattern = earlierFiles ? "^\\d{14}-2\\.log$" : "^\\d{14}\\.log$";
    QVERIFY2(QRegularExpression(namePattern).match(files.first()).hasMatch(),
             qPrintable(files.first()));
    const QString path = m_logFolder.path() + files.first();
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const QByteArray sent = simulatedLog(logLines) + "OK\r\n";
    QCOMPARE(content.size(), sent.size());
    QVERIFY(content == sent);

    const QString shown = transcript();
    const QStringList sentLines = QString::fromUtf8(sent).split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(shown.contains(sentLines.first() + "\r\n"));
    QVERIFY(shown.contains("\r\n" + sentLines.at(sentLines.size() - 2) + "\r\nOK\r\n"));
    const QRegularExpression summary(
        QString("(\\d+) bytes received, (\\d+) lines not shown here, saved to %1\n")
            .arg(QRegularExpression::escape(QDir::toNativeSeparators(path))));
    const QRegularExpressionMatch summaryLine = summary.match(shown);
    if (omittedLines == 0) {
        QVERIFY(!summaryLine.hasMatch());
        QVERIFY(shown.contains(QString::fromUtf8(sent)));
        return;
    }
    QVERIFY2(summaryLine.hasMatch(), qPrintable(shown.left(2000)));
    QCOMPARE(summaryLine.captured(1).toInt(), sent.size());
    QCOMPARE(summaryLine.captured(2).toInt(), omittedLines);
    QVERIFY2(shown.count('\n') < 40, qPrintable(shown.left(2000)));
}

// A log of several megabytes goes to its file as it comes: the program's peak memory grows by
// far less than the log.
void TestSerialPortThread::deviceLogMemoryStaysBounded()
{
    const int logLines = 100000;
    const qint64 logBytes = simulatedLog(logLines).size();
    QVERIFY(logBytes > 2000000);
    QVERIFY(openUnit({"--log-lines", QString::number(logLines), "--baud", "0"}));
    const qint64 peakBefore = ProcessUsage::peakResidentKiB();
    emit sigReadLog();
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains("readOff"), 60000);

    const QStringList files = QDir(m_logFolder.path()).entryList({"*.log"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(m_events.filter("Read Log"),
             QStringList{logPrefix + "Read Log Success: " +
                         QDir::toNativeSeparators(
                             QFileInfo(m_logFolder.path() + files.first()).absoluteFilePath()) +
                         "\n"});
    QCOMPARE(QFileInfo(m_logFolder.path() + files.first()).size(), logBytes + 4);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine: resident memory tells nothing there.
    QSKIP("Resident memory is no measure under AddressSanitizer");
#endif
    const qint64 growthKiB = ProcessUsage::peakResidentKiB() - peakBefore;
    QVERIFY2(
        growthKiB * 1024 < logBytes / 4,
        qPrintable(
            QString("peak grew by %1 KiB for a log of %2 bytes").arg(growthKiB).arg(logBytes)));
}

// A folder that cannot take the log is named with the reason before the unit is asked.
void TestSerialPortThread::failedDeviceLogKeepsOnlyWhatCame_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QByteArray>("kept");

    // Cancelled while the unit has sent nothing: no empty file is left to pass for its log.
    QTest::newRow("cancelled before any byte")
        << QStringList{"--silent", "AT+READFILELOG"} << QByteArray();
    QTest::newRow("refused") << QStringList{"--refuse", "AT+READFILELOG"}
                             << QByteArray("ERROR\r\n");
}

// A log read that fails reports it; its file stays only when the unit sent something into it.
void TestSerialPortThread::failedDeviceLogKeepsOnlyWhatCame()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QByteArray, kept);

    QVERIFY(openUnit(unitOptions));
    emit sigReadLog();
    QTRY_COMPARE(m_unit->recordedLines(), QStringList{"AT+READFILELOG\r\n"});
    if (kept.isEmpty()) {
        m_worker->onStopTask();
    }
    // A log may hold bare "ERROR" lines, so a refusal ends only at the silence bound.
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains("readOff"), 10000);

    QCOMPARE(m_events.filter("Read Log"), QStringList{logPrefix + "Read Log Error\n"});
    const QStringList files = QDir(m_logFolder.path()).entryList({"*.log"}, QDir::Files);
    if (kept.isEmpty()) {
        QCOMPARE(files, QStringList());
        return;
    }
    QCOMPARE(files.size(), 1);
    QFile file(m_logFolder.path() + files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
}

void TestSerialPortThread::deviceLogFolderBlocked()
{
    QFile blocker(m_logFolder.path().chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QVERIFY(openUnit({"--log-lines", "6"}));
    emit sigReadLog();
    QTRY_VERIFY(m_events.contains("readOff"));

    QCOMPARE(signalEvents(), (QStringList{"readOn", "readOff"}));
    QVERIFY(!m_unit->recordedLines().contains("AT+READFILELOG\r\n"));
    const QString folder = QDir::toNativeSeparators(m_logFolder.path());
    QCOMPARE(m_events.filter("Device log folder"),
             QStringList{logPrefix + "Device log folder " + folder +
                         " cannot be written: it cannot be created\n"});
    QCOMPARE(m_events.filter("Read Log"), QStringList{logPrefix + "Read Log Error\n"});
    QVERIFY(m_events.filter("Accept:").isEmpty());
}

void TestSerialPortThread::synchronousExchange_data()
{
    QTest::addColumn<bool>("fromWorkerThread");
    QTest::addColumn<int>("queued");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("user interface while the queue runs") << false << 5 << "AT+SHOW\r\n"
                                                         << "Device Type:RX-300";
    QTest::newRow("worker thread") << true << 0 << "AT+CSQ\r\n"
                                   << "+CSQ: 24,99";
}

// Backup and import ask from the user-interface thread, device operations from the worker
// thread; both get the reply of their own command only.
void TestSerialPortThread::synchronousExchange()
{
    QFETCH(bool, fromWorkerThread);
    QFETCH(int, queued);
    QFETCH(QString, command);
    QFETCH(QString, firstLine);

    QVERIFY(openUnit());
    for (int line = 0; line < queued; ++line) {
        m_worker->addAtCommand(QString("AT+RETRY=%1\r\n").arg(line + 1));
    }
    QStringList lines;
    if (fromWorkerThread) {
        std::atomic_bool done{false};
        QMetaObject::invokeMethod(m_worker, [&] {
            lines = m_worker->sendAtCommandThenReadLines(command);
            done = true;
        });
        QTRY_VERIFY(done);
    } else {
        lines = m_worker->sendAtCommandThenReadLines(command);
    }

    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"OK", ""}));
    QCOMPARE(lines.count("OK"), 1);
    QCOMPARE(CtReplyVerdict::judgeLastToFirst(lines), CtReplyVerdict::Verdict::Success);
    QTRY_COMPARE(m_events.count("closeWait"), queued);
    QCOMPARE(signalEvents().filter("write:").size(), queued);
    QCOMPARE(m_unit->recordedLines().count(command), 1);
}

void TestSerialPortThread::vanishingUnit_data()
{
    QTest::addColumn<QString>("during");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("during a written line")
        << "write" << QStringList{"write:AT+APN=net1\r\n", "open:1", "closeWait", "closeWait"};
    // The lost listing is no listing: only the failure is reported.
    QTest::newRow("during the listing") << "read" << QStringList{"open:1", "read:0"};
    QTest::newRow("while the link is idle") << "idle" << QStringList{"open:1"};
}

// A unit that disappears closes the port at once and reports it closed, without waiting
// for a silence bound nor reporting a time-out.
void TestSerialPortThread::vanishingUnit()
{
    QFETCH(QString, during);
    QFETCH(QStringList, results);

    QVERIFY(openUnit({"--vanish-after", during == "read" ? "0" : "1"}));
    QElapsedTimer clock;
    clock.start();
    // While idle the window's once-a-second look at the boot text is what notices the loss.
    QTimer poll;
    poll.setInterval(1000);
    connect(&poll, &QTimer::timeout, m_worker, &CtSerialPortThread::onAutoEnterDebug);
    if (during == "write") {
        m_worker->addAtCommand("AT+APN=net1\r\n");
        m_worker->addAtCommand("AT+USERNAME=u1\r\n");
    } else if (during == "read") {
        emit sigReadParameters();
    } else {
        poll.start();
        m_unit->stop();
    }
    QTRY_COMPARE(signalEvents(), results);
    poll.stop();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(transcript().count("Serial port lost\n"), 1);
    QVERIFY(!transcript().contains("Timeout"));
    m_portOpen = false;

    // The port was closed, not left open: a new unit is opened (not closed by the request)
    // and answers. The lost unit's own path is not opened again, since the system may already
    // have given its pseudo-terminal to another program.
    m_events.clear();
    m_unit = std::make_unique<SimulatorProcess>();
    QVERIFY(openUnit({}));
    emit sigLogin();
    QTRY_COMPARE(signalEvents(), QStringList{"login:1"});
}

QTEST_GUILESS_MAIN(TestSerialPortThread)
#include "tst_serialportthread.moc"
