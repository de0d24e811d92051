#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

#include "CliProcess.h"
#include "CtParameterFile.h"
#include "CtProtocol.h"
#include "CtSerialPort.h"
#include "CtSerialPortThread.h"
#include "ProcessUsage.h"
#include "SimulatorProcess.h"

// rx3xx-cli against simulated units on real pseudo-terminals: many units at once, the files it
// writes, and a whole provisioning round of diff, import and diff.
class TestCliUnits : public QObject
{
    Q_OBJECT

private slots:
    void portsListsWhatTheSystemHas();
    void eightUnitsAtOnceTwoFailing();
    void progressOnATerminalIsRedrawnInPlace();
    void backupEqualsTheWindowsBackup();
    void diffImportDiffShowsNothing();
    void setByLabelAndByCommandLine();
    void dryRunSendsNothingAndForceWritesAnyValue();
    void showJson();
    void operations_data();
    void operations();
    void factoryResetReadsBack_data();
    void factoryResetReadsBack();
    void deviceLogToFile();
    void failedDeviceLogKeepsTheEarlierFile();
    void deviceLogsAndTranscriptsShareAFolder();
    void waitBootAnswersTheBootText();
    void interruptLeavesTheConfigurationMode();
    void signalWatchSamplesOnTime();
    void signalWatchOfSeveralUnitsIsOneStream();
    void interruptEndsASignalWatch();
    void signalStopsAtTheNextLine_data();
    void signalStopsAtTheNextLine();
    void secondSignalEndsAtOnce();
    void closedPipeLetsEveryUnitOut();
    void fleetRunLeavesNoUnitInConfiguration_data();
    void fleetRunLeavesNoUnitInConfiguration();
    void failedStandardOutput_data();
    void failedStandardOutput();
    void showMasksSecretsAsText();
    void showJsonReportsFailedUnits();
    void importWithAnOffListValue_data();
    void importWithAnOffListValue();
    void listItemByTextOrValue();
    void readBackFindsAnIgnoredValue();
    void restartIsNotAnswered();
    void lostUnitIsNoticedAtOnce_data();
    void lostUnitIsNoticedAtOnce();
    void writeErrorFailsTheUnit_data();
    void writeErrorFailsTheUnit();
    void deviceLogOfNoiseStopsAtTheLineCap();
    void transcriptsAppendAndReportWriteErrors();

private:
    // rx3xx-cli run by bash with the given shell text after its command line, such as a pipe;
    // standard error holds the program's own, then "status N" of the program itself.
    static CliProcess::Result runInShell(const QStringList &arguments, const QString &tail);
    static bool endsOutOfConfiguration(const SimulatorProcess &unit);
    // A unit linked as folder/name, so that its port has a name of its own.
    std::unique_ptr<SimulatorProcess> startUnit(const QString &name, const QStringList &options);
    static QByteArray fileBytes(const QString &path);

    QTemporaryDir m_links;
};

std::unique_ptr<SimulatorProcess> TestCliUnits::startUnit(const QString &name,
                                                          const QStringList &options)
{
    auto unit = std::make_unique<SimulatorProcess>();
    if (!unit->start(options + QStringList{"--link", m_links.filePath(name)})) {
        return nullptr;
    }
    return unit;
}

CliProcess::Result TestCliUnits::runInShell(const QStringList &arguments, const QString &tail)
{
    QStringList quoted;
    for (const QString &argument : arguments) {
        quoted << "'" + QString(argument).replace("'", "'\\''") + "'";
    }
    QProcess shell;
    shell.start("bash", {"-c",
                         QStringLiteral("\"$0\" %1 %2; echo \"status ${PIPESTATUS[0]}\" >&2")
                             .arg(quoted.join(' '), tail),
                         RX3XX_CLI_PATH});
    CliProcess::Result result;
    result.finished = shell.waitForFinished(60000);
    result.exitCode = shell.exitCode();
    result.standardOutput = QString::fromUtf8(shell.readAllStandardOutput());
    result.standardError = QString::fromUtf8(shell.readAllStandardError());
    return result;
}

// The last line the unit received is AT+QUIT.
bool TestCliUnits::endsOutOfConfiguration(const SimulatorProcess &unit)
{
    const QStringList recorded = unit.recordedLines();
    return !recorded.isEmpty() && recorded.last() == "AT+QUIT\r\n";
}

QByteArray TestCliUnits::fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row for each port the system lists, under a header; a computer without any gets a note.
void TestCliUnits::portsListsWhatTheSystemHas()
{
    const CliProcess::Result run = CliProcess::run({"ports"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.standardOutput.split('\n', Qt::SkipEmptyParts);
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty()) {
        QCOMPARE(lines, QStringList{"No serial port found (pseudo-terminals are not listed)."});
        return;
    }
    QCOMPARE(lines.size(), ports.size() + 1);
    QVERIFY2(lines.first().contains(QRegularExpression("^Port +Description +Maker +USB +Serial")),
             qPrintable(lines.first()));
    for (const QSerialPortInfo &port : ports) {
        const QString row = lines
                                .filter(QRegularExpression(
                                    "^" + QRegularExpression::escape(port.systemLocation()) + " "))
                                .value(0);
        QVERIFY2(!row.isEmpty(), qPrintable(port.systemLocation()));
        if (!port.serialNumber().isEmpty()) {
            QVERIFY(row.contains(port.serialNumber()));
        }
    }
}

// Served in parallel: six units at 9600 baud take about three seconds each for their listing,
// and the silent one five for its "+++"; one after the other they would take over twenty.
void TestCliUnits::eightUnitsAtOnceTwoFailing()
{
    const QStringList models = {"RX-300", "RX-300-V", "RX-330-V"};
    const auto failing = [](int unit) { return unit == 2 || unit == 5; };
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    // Half the ports come from a file, with a comment and a blank line among them.
    QFile portsFile(m_links.filePath("ports.txt"));
    QVERIFY(portsFile.open(QIODevice::WriteOnly));
    portsFile.write("# the second hub\n\n");
    for (int i = 0; i < 8; ++i) {
        QStringList options{"--type", models.at(i % 3), "--baud", "9600"};
        if (i == 2) {
            options << "--silent"
                    << "+++";
        } else if (i == 5) {
            options << "--refuse"
                    << "AT+SHOW";
        }
        units.push_back(startUnit(QStringLiteral("ttyUSB%1").arg(i), options));
        QVERIFY(units.back());
        if (i < 4) {
            arguments << "-p" << m_links.filePath(QStringLiteral("ttyUSB%1").arg(i));
        } else {
            portsFile.write(m_links.filePath(QStringLiteral("ttyUSB%1\n").arg(i)).toUtf8());
        }
    }
    portsFile.close();
    QTemporaryDir output;
    const QString backups = output.filePath("backups");
    const QString transcripts = output.filePath("transcripts");
    const CliProcess::Result run =
        CliProcess::run(arguments << "--ports-from" << portsFile.fileName() << "-b"
                                  << "9600"
                                  << "--transcript-dir" << transcripts << "backup" << backups);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.elapsedMs < 15000, qPrintable(QString::number(run.elapsedMs)));

    for (int i = 0; i < 8; ++i) {
        const QString port = m_links.filePath(QStringLiteral("ttyUSB%1").arg(i));
        const QString backup = QDir(backups).filePath(QStringLiteral("ttyUSB%1.cfg").arg(i));
        const QStringList errors = CliProcess::linesFor(run.standardError, port);
        QVERIFY2(errors.contains(failing(i) ? "failed" : "done"), qPrintable(errors.join('\n')));
        if (failing(i)) {
            QVERIFY(!QFile::exists(backup));
            QVERIFY2(errors.contains(
                         i == 2 ? "the unit is silent: no answer to +++"
                                : "the unit refused to list its parameters (ERROR to AT+SHOW)"),
                     qPrintable(errors.join('\n')));
            continue;
        }
        QVERIFY2(fileBytes(backup).startsWith("Device Type:" + models.at(i % 3).toUtf8()),
                 qPrintable(backup));
        QCOMPARE(QFileInfo(backup).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadUser |
                                                      QFileDevice::WriteUser);
        // Every unit that answered left its configuration mode.
        QVERIFY(units.at(i)->recordedLines().contains("AT+QUIT\r\n"));
    }
    // The summary: one row a unit, in the order given.
    int previous = -1;
    for (int i = 0; i < 8; ++i) {
        const QString type = failing(i) ? QStringLiteral("-") : models.at(i % 3);
        const QString row = m_links.filePath(QStringLiteral("ttyUSB%1  ").arg(i)) +
                            type.leftJustified(QStringLiteral("Device type").size()) + "  " +
                            (failing(i) ? "failed" : "OK");
        const int at = run.standardError.indexOf(row);
        QVERIFY2(at > previous, qPrintable(row + "\n" + run.standardError));
        previous = at;
    }
    // The transcripts show the exchange, the passwords masked.
    const QByteArray transcript = fileBytes(QDir(transcripts).filePath("ttyUSB0.transcript.log"));
    QVERIFY(transcript.contains("AT+SHOW"));
    QVERIFY(transcript.contains("PPP Authentication Password:"));
    QVERIFY(!transcript.contains("pppsecret"));
}

// With standard error on a terminal, each unit keeps one line that is redrawn in place: the
// cursor goes back up over every unit's line, and a listing on its way shows as a bar of bytes.
void TestCliUnits::progressOnATerminalIsRedrawnInPlace()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    const QString terminal = QString::fromLocal8Bit(ptsname(master));

    const auto first = startUnit("ttyACM0", {"--baud", "9600"});
    const auto second = startUnit("ttyACM1", {"--type", "RX-300-V", "--baud", "9600"});
    QVERIFY(first && second);
    QProcess cli;
    cli.setStandardErrorFile(terminal);
    cli.start(QStringLiteral(RX3XX_CLI_PATH),
              {"-p", first->portName(), "-p", second->portName(), "-b", "9600", "show", "--record",
               CliProcess::recordFile()});
    QByteArray shown;
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;) {
            shown.append(buffer, static_cast<int>(got));
        }
    };
    while (!cli.waitForFinished(50)) {
        drain();
    }
    drain();
    ::close(master);
    QCOMPARE(cli.exitCode(), 0);

    const QString text = QString::fromLocal8Bit(shown);
    QVERIFY2(text.count(QStringLiteral("\x1b[2A")) >= 3, qPrintable(text));
    for (const QString &port : {first->portName(), second->portName()}) {
        const QRegularExpression partBar(QRegularExpression::escape(port) +
                                         R"( +\[#*-+\] (\d+)/(\d+) B  reading the listing)");
        bool partlyFilled = false;
        for (auto match = partBar.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch bar = match.next();
            partlyFilled = partlyFilled || bar.captured(1).toInt() < bar.captured(2).toInt();
        }
        QVERIFY2(partlyFilled, qPrintable(port + "\n" + text));
    }
    QVERIFY2(text.contains(QRegularExpression("Port +Device type +Result +Time")),
             qPrintable(text));
}

// The window's Backup saves the worker's listing through CtParameterFile; the command line's
// file must be that very file, byte for byte.
void TestCliUnits::backupEqualsTheWindowsBackup()
{
    const auto unit = startUnit("ttyS7", {"--type", "RX-330-V"});
    QVERIFY(unit);
    QTemporaryDir output;
    const QString backup = output.filePath("unit.cfg");
    const CliProcess::Result run = CliProcess::run({"-p", unit->portName(), "backup", backup});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardOutput, "saved to " + backup + "\n");

    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    SerialPortParameters line;
    line.portName = unit->portName();
    line.baudRate = 115200;
    worker->onOpenSerialPort(line);
    const QStringList listing = worker->sendAtCommandThenReadLines(CtProtocol::listingCommand());
    worker->onOpenSerialPort(line);
    QCOMPARE(fileBytes(backup), CtParameterFile::format(listing));
}

void TestCliUnits::diffImportDiffShowsNothing()
{
    const auto unit = startUnit("ttyS8", {});
    QVERIFY(unit);
    QTemporaryDir output;
    const QString reference = output.filePath("reference.cfg");
    const QString port = unit->portName();
    QCOMPARE(CliProcess::run({"-p", port, "backup", reference}).exitCode, 0);
    QCOMPARE(CliProcess::run({"-p", port, "set", "AT+APN=internet", "Debug Level=2"}).exitCode, 0);

    const CliProcess::Result before = CliProcess::run({"-p", port, "diff", reference});
    QCOMPARE(before.exitCode, 1);
    QCOMPARE(before.standardOutput.split('\n', Qt::SkipEmptyParts),
             QStringList({"Debug Level : 2 -> 0", "Access Point Name: internet -> cmnet"}));

    const CliProcess::Result import = CliProcess::run({"-p", port, "import", reference});
    QCOMPARE(import.exitCode, 0);
    QVERIFY2(import.standardOutput.contains("AT+DEBUG=0  OK\nAT+APN=cmnet  OK\n"),
             qPrintable(import.standardOutput));
    QVERIFY(import.standardOutput.contains("read back: the unit holds every value written"));

    const CliProcess::Result after = CliProcess::run({"-p", port, "diff", reference});
    QCOMPARE(after.exitCode, 0);
    QCOMPARE(after.standardOutput, QString());
    QCOMPARE(unit->state().value("Access Point Name"), "cmnet");
}

// A dry run names the lines an import would send and sends none; a list value that is not one
// of its items goes out only with --force, and then the unit has the last word.
void TestCliUnits::dryRunSendsNothingAndForceWritesAnyValue()
{
    const auto unit = startUnit("ttyS6", {});
    QVERIFY(unit);
    const QString port = unit->portName();
    QTemporaryDir output;
    const QString reference = output.filePath("reference.cfg");
    QCOMPARE(CliProcess::run({"-p", port, "backup", reference}).exitCode, 0);
    QCOMPARE(CliProcess::run({"-p", port, "set", "AT+APN=internet"}).exitCode, 0);
    const int linesBefore = unit->recordedLines().size();

    const CliProcess::Result dryRun =
        CliProcess::run({"-p", port, "import", reference, "--dry-run"});
    QVERIFY2(dryRun.exitCode == 0, qPrintable(dryRun.standardError));
    QVERIFY2(dryRun.standardOutput.contains("would write Access Point Name: internet -> cmnet"),
             qPrintable(dryRun.standardOutput));
    for (const QString &line : unit->recordedLines().mid(linesBefore)) {
        QVERIFY2(!line.startsWith("AT+APN="), qPrintable(line));
    }
    QCOMPARE(unit->state().value("Access Point Name"), "internet");

    const QStringList odd = {"-p", port, "set", "Transfer protocol=SCTP"};
    const CliProcess::Result refused = CliProcess::run(odd);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(refused.standardError.contains("--force"));
    QVERIFY(!unit->recordedLines().contains("At+TRNPRO=SCTP\r\n"));
    const CliProcess::Result forced = CliProcess::run(odd + QStringList{"--force"});
    QVERIFY(unit->recordedLines().contains("At+TRNPRO=SCTP\r\n"));
    QVERIFY2(forced.standardOutput.contains("At+TRNPRO=SCTP  refused"),
             qPrintable(forced.standardOutput));
    QCOMPARE(forced.exitCode, 1);
    QCOMPARE(unit->state().value("Transfer protocol"), "TCP");
}

// Labels and prefixes are found whatever their letter case, and a channel's line goes to that
// channel.
void TestCliUnits::setByLabelAndByCommandLine()
{
    const auto unit = startUnit("ttyS9", {});
    QVERIFY(unit);
    const CliProcess::Result run =
        CliProcess::run({"-p", unit->portName(), "set", "access point NAME=apn.example",
                         "at+password=s3cret", "AT+DIOREPTIMES=2,7"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    const QStringList recorded = unit->recordedLines();
    QVERIFY(recorded.contains("AT+APN=apn.example\r\n"));
    QVERIFY2(recorded.contains("AT+PASSWORD=s3cret\r\n"), qPrintable(recorded.join('|')));
    QVERIFY(recorded.contains("AT+DIOREPTIMES=2,7\r\n"));
    QCOMPARE(unit->state().value("PPP Authentication Password"), "s3cret");
    // A channel's prefix counts from 0: "AT+DIOREPTIMES=2," is the third channel's.
    QCOMPARE(unit->state().value("DIO3 reported times"), "7");
    QCOMPARE(unit->state().value("DIO2 reported times"), "60");
    // The verdicts show the password masked.
    QVERIFY2(run.standardOutput.contains("AT+PASSWORD=********  OK"),
             qPrintable(run.standardOutput));
    QVERIFY(!run.standardOutput.contains("s3cret"));
}

void TestCliUnits::showJson()
{
    const auto unit = startUnit("ttyS10", {"--type", "RX-300-V"});
    QVERIFY(unit);
    for (const bool secrets : {false, true}) {
        QStringList arguments{"-p", unit->portName(), "show", "--json"};
        if (secrets) {
            arguments << "--show-secrets";
        }
        const CliProcess::Result run = CliProcess::run(arguments);
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonObject object =
            QJsonDocument::fromJson(run.standardOutput.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value("port").toString(), unit->portName());
        QCOMPARE(object.value("ok").toBool(), true);
        QCOMPARE(object.value("deviceType").toString(), "RX-300-V");
        const QJsonArray parameters = object.value("parameters").toArray();
        QVERIFY(parameters.size() > 50);
        QStringList labels;
        for (const QJsonValue &value : parameters) {
            const QJsonObject parameter = value.toObject();
            const bool list = parameter.contains("valueText");
            QCOMPARE(parameter.keys(),
                     list ? QStringList({"label", "prefix", "secret", "text", "value", "valueText"})
                          : QStringList({"label", "prefix", "secret", "text", "value"}));
            labels << parameter.value("label").toString();
            if (labels.last() == "PPP Authentication Password" ||
                labels.last() == "Access Point Name") {
                QCOMPARE(parameter.value("secret").toBool(),
                         labels.last() == "PPP Authentication Password");
            }
            if (labels.last() == "PPP Authentication Password") {
                QCOMPARE(parameter.value("value").toString(), secrets ? "pppsecret" : "********");
                QCOMPARE(parameter.value("prefix").toString(), "AT+PASSWORD=");
            }
            if (labels.last() == "Debug Level ") {
                QCOMPARE(parameter.value("value").toString(), "0");
                QCOMPARE(parameter.value("valueText").toString(), "Close");
            }
            if (labels.last() == "Access Point Name") {
                QCOMPARE(parameter.value("value").toString(), "cmnet");
                QCOMPARE(parameter.value("text").toString(), "APN Access Point");
            }
        }
        // In the order the unit lists them.
        const int apn = labels.indexOf("Access Point Name");
        const int password = labels.indexOf("PPP Authentication Password");
        QVERIFY(apn >= 0 && password > apn);
    }
}

void TestCliUnits::operations_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("quits");

    QTest::newRow("sim") << QStringList{"op", "sim"} << "AT+CPIN?\r\n" << true;
    QTest::newRow("signal") << QStringList{"op", "signal"} << "AT+CSQ\r\n" << true;
    QTest::newRow("version") << QStringList{"op", "version"} << "AT+VER\r\n" << true;
    QTest::newRow("imei") << QStringList{"op", "imei"} << "AT+DIMEI?\r\n" << true;
    QTest::newRow("time") << QStringList{"op", "time"} << "AT+EXCCLK=" << true;
    QTest::newRow("factory") << QStringList{"op", "factory", "--yes"} << "AT+FACTORY\r\n" << true;
    // A unit that restarts leaves its configuration mode by itself.
    QTest::newRow("restart") << QStringList{"op", "restart", "--yes"} << "AT+RESET\r\n" << false;
    QTest::newRow("version, staying") << QStringList{"--stay", "op", "version"} << "AT+VER\r\n"
                                      << false;
}

void TestCliUnits::operations()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QFETCH(bool, quits);
    const auto unit = startUnit("ttyS11", {});
    QVERIFY(unit);
    const CliProcess::Result run = CliProcess::run(QStringList{"-p", unit->portName()} + arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    const QStringList recorded = unit->recordedLines();
    QVERIFY2(std::any_of(recorded.cbegin(), recorded.cend(),
                         [&](const QString &line) { return line.startsWith(command); }),
             qPrintable(recorded.join('|')));
    QCOMPARE(recorded.contains("AT+QUIT\r\n"), quits);
    // A query prints the unit's answer, without its verdict.
    if (command == "AT+CSQ\r\n") {
        QVERIFY2(run.standardOutput.startsWith("+CSQ:"), qPrintable(run.standardOutput));
        QVERIFY(!run.standardOutput.contains("OK"));
    }
}

void TestCliUnits::factoryResetReadsBack_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("received");

    QTest::newRow("confirmed: the listing is read back and printed")
        << QStringList() << 0
        << QStringList{"+++", "AT+DIMEI?\r\n", "AT+FACTORY\r\n", "AT+SHOW\r\n", "AT+QUIT\r\n"};
    QTest::newRow("refused: nothing follows")
        << QStringList{"--refuse", "AT+FACTORY"} << 1
        << QStringList{"+++", "AT+DIMEI?\r\n", "AT+FACTORY\r\n", "AT+QUIT\r\n"};
}

// What follows the reset comes from the same table as the window's: the restored values are
// read back, and printed as show prints them.
void TestCliUnits::factoryResetReadsBack()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(int, exitCode);
    QFETCH(QStringList, received);

    SimulatorProcess unit;
    QVERIFY(unit.writeState({{"Access Point Name", "changed"}}));
    QVERIFY(unit.start(unitOptions));
    const CliProcess::Result run =
        CliProcess::run({"-p", unit.portName(), "op", "factory", "--yes"});
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.standardError));
    QCOMPARE(unit.recordedLines(), received);
    QCOMPARE(unit.state().value("Access Point Name"), exitCode == 0 ? "cmnet" : "changed");
    if (exitCode == 0) {
        QVERIFY2(run.standardOutput.startsWith("Device Type: RX-300\n"),
                 qPrintable(run.standardOutput));
        QVERIFY2(run.standardOutput.contains(
                     QRegularExpression("\nAPN Access Point +Access Point Name +cmnet\n")),
                 qPrintable(run.standardOutput));
        QVERIFY(!run.standardOutput.contains("changed"));
    } else {
        QVERIFY2(CliProcess::linesFor(run.standardError, unit.portName())
                     .contains("the unit refused AT+FACTORY"),
                 qPrintable(run.standardError));
        QVERIFY(!run.standardOutput.contains("Device Type"));
    }
}

void TestCliUnits::deviceLogToFile()
{
    const auto unit = startUnit("ttyS12", {"--log-lines", "40"});
    QVERIFY(unit);
    QTemporaryDir output;
    const QString log = output.filePath("unit.log");
    const CliProcess::Result run = CliProcess::run({"-p", unit->portName(), "log", log});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QVERIFY2(fileBytes(log).count('\n') > 40, fileBytes(log).constData());
    QVERIFY(fileBytes(log).trimmed().endsWith("OK"));
    QCOMPARE(QFileInfo(log).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
}

// The log file named is replaced only by a whole log: a unit that answers the request with no
// log leaves an earlier file as it was, and no temporary file beside it.
void TestCliUnits::failedDeviceLogKeepsTheEarlierFile()
{
    const auto unit = startUnit("ttyS11", {"--silent", "AT+READFILELOG"});
    QVERIFY(unit);
    QTemporaryDir output;
    const QString log = output.filePath("unit.log");
    QFile earlier(log);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("yesterday's log\n");
    earlier.close();

    const CliProcess::Result run = CliProcess::run({"-p", unit->portName(), "log", log});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(CliProcess::linesFor(run.standardError, unit->portName())
                 .contains("the unit sent no complete device log"),
             qPrintable(run.standardError));
    QCOMPARE(fileBytes(log), QByteArray("yesterday's log\n"));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"unit.log"});
}

// With several units the device logs and the transcripts may go into one folder: each port's
// log and its transcript are files of their own.
void TestCliUnits::deviceLogsAndTranscriptsShareAFolder()
{
    const QStringList names = {"ttyS13", "ttyS14"};
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    for (const QString &name : names) {
        units.push_back(startUnit(name, {"--log-lines", "20"}));
        QVERIFY(units.back());
        arguments << "-p" << m_links.filePath(name);
    }
    QTemporaryDir output;
    const CliProcess::Result run =
        CliProcess::run(arguments << "--transcript-dir" << output.path() << "log" << output.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    for (const QString &name : names) {
        const QByteArray log = fileBytes(output.filePath(name + ".log"));
        QVERIFY2(log.count('\n') > 20 && log.trimmed().endsWith("OK"), log.constData());
        const QByteArray transcript = fileBytes(output.filePath(name + ".transcript.log"));
        QVERIFY2(transcript.contains("AT+QUIT"), transcript.constData());
    }
}

void TestCliUnits::waitBootAnswersTheBootText()
{
    const auto unit = startUnit("ttyS13", {"--boot", "--boot-ms", "1500"});
    QVERIFY(unit);
    const CliProcess::Result run = CliProcess::run({"-p", unit->portName(), "--wait-boot", "show"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QVERIFY(run.standardOutput.startsWith("Device Type: RX-300\n"));
    const QStringList recorded = unit->recordedLines();
    QVERIFY(std::any_of(recorded.cbegin(), recorded.cend(),
                        [](const QString &piece) { return piece.startsWith("sss"); }));
    QVERIFY(!recorded.contains("+++"));
}

// Ctrl-C or SIGTERM in the middle of a listing: the read ends, nothing is printed, and the
// unit is still told to leave its configuration mode.
void TestCliUnits::interruptLeavesTheConfigurationMode()
{
    const auto unit = startUnit("ttyS14", {"--pause-after", "Access Point Name:4000"});
    QVERIFY(unit);
    QProcess cli;
    cli.start(RX3XX_CLI_PATH,
              {"-p", unit->portName(), "show", "--record", CliProcess::recordFile()});
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY(unit->recordedLines().contains("AT+SHOW\r\n"));
    QTest::qWait(500);
    cli.terminate();
    QVERIFY(cli.waitForFinished(8000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(cli.readAllStandardOutput(), QByteArray());
    const QStringList errors =
        CliProcess::linesFor(QString::fromUtf8(cli.readAllStandardError()), unit->portName());
    QVERIFY2(errors.contains("interrupted"), qPrintable(errors.join('\n')));
    QTRY_VERIFY(unit->recordedLines().contains("AT+QUIT\r\n"));
}

namespace {
// The JSON objects of a stream, one a line.
QVector<QJsonObject> jsonLines(const QString &text)
{
    QVector<QJsonObject> objects;
    for (const QString &line : text.split('\n', Qt::SkipEmptyParts)) {
        objects << QJsonDocument::fromJson(line.toUtf8()).object();
    }
    return objects;
}

QDateTime timeOf(const QJsonObject &sample)
{
    return QDateTime::fromString(sample.value("time").toString(), Qt::ISODateWithMs);
}
} // namespace

// Four samples a second apart: the unit's readings in turn, an unknown one as null, each time
// with its offset and a second after the one before, and AT+QUIT once the count is reached.
void TestCliUnits::signalWatchSamplesOnTime()
{
    const auto unit = startUnit("ttyS15", {"--csq", "17,31,0,99"});
    QVERIFY(unit);
    const CliProcess::Result run =
        CliProcess::run({"-p", unit->portName(), "op", "signal", "--watch", "--interval", "1",
                         "--count", "4", "--json"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    const QVector<QJsonObject> samples = jsonLines(run.standardOutput);
    QCOMPARE(samples.size(), 4);
    const QVector<QJsonValue> rssi{17, 31, 0, QJsonValue::Null};
    const QVector<QJsonValue> dbm{-79, -51, -113, QJsonValue::Null};
    const QVector<QJsonValue> band{"good", "excellent", "marginal", QJsonValue::Null};
    for (int i = 0; i < samples.size(); ++i) {
        const QJsonObject &sample = samples.at(i);
        QCOMPARE(sample.value("port").toString(), unit->portName());
        QCOMPARE(sample.value("rssi"), rssi.at(i));
        QCOMPARE(sample.value("dbm"), dbm.at(i));
        QCOMPARE(sample.value("band"), band.at(i));
        QCOMPARE(sample.value("ber"), QJsonValue(QJsonValue::Null));
        QVERIFY2(QRegularExpression("[+-]\\d\\d:\\d\\d$")
                     .match(sample.value("time").toString())
                     .hasMatch(),
                 qPrintable(sample.value("time").toString()));
        if (i > 0) {
            const qint64 apartMs = timeOf(samples.at(i - 1)).msecsTo(timeOf(sample));
            QVERIFY2(apartMs > 900 && apartMs < 1300, qPrintable(QString::number(apartMs)));
        }
    }
    const QStringList recorded = unit->recordedLines();
    QCOMPARE(recorded.count("AT+CSQ\r\n"), 4);
    QCOMPARE(recorded.last(), QString("AT+QUIT\r\n"));
}

// Each unit is sampled on its own thread; the samples of both come as they are taken, in one
// stream, each line naming its port, and the plain lines show the reading with its bar.
void TestCliUnits::signalWatchOfSeveralUnitsIsOneStream()
{
    const auto first = startUnit("ttyS16", {"--csq", "20"});
    const auto second = startUnit("ttyS17", {"--csq", "5", "--reply-delay", "300"});
    QVERIFY(first && second);
    const CliProcess::Result run =
        CliProcess::run({"-p", first->portName(), "-p", second->portName(), "op", "signal",
                         "--watch", "--interval", "0.5", "--count", "3"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    const QStringList lines = run.standardOutput.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    const QString firstLine = QString("  %1   -73 dBm  rssi 20  ber -  excellent  [%2%3]")
                                  .arg(first->portName(), QString(20, '#'), QString(11, '.'));
    const QString secondLine = QString("  %1  -103 dBm  rssi  5  ber -  marginal   [%2%3]")
                                   .arg(second->portName(), QString(5, '#'), QString(26, '.'));
    QVERIFY2(lines.filter(firstLine).size() == 3, qPrintable(lines.join('\n')));
    QVERIFY2(lines.filter(secondLine).size() == 3, qPrintable(lines.join('\n')));
    // The quicker unit's samples do not wait for the slower one's to be printed.
    QVERIFY2(!lines.first().contains(second->portName()), qPrintable(lines.join('\n')));
}

// Ctrl-C is how a watch without a count ends: the samples so far are printed, the unit leaves
// its configuration mode, and the run counts as a success.
void TestCliUnits::interruptEndsASignalWatch()
{
    const auto unit = startUnit("ttyS18", {"--csq", "walk:4"});
    QVERIFY(unit);
    QProcess cli;
    cli.start(RX3XX_CLI_PATH,
              {"-p", unit->portName(), "op", "signal", "--watch", "--interval", "0.5", "--json"});
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(unit->recordedLines().count("AT+CSQ\r\n") >= 3, 5000);
    ::kill(cli.processId(), SIGINT);
    QVERIFY(cli.waitForFinished(5000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 0);
    const QVector<QJsonObject> samples = jsonLines(QString::fromUtf8(cli.readAllStandardOutput()));
    QVERIFY(samples.size() >= 2);
    for (const QJsonObject &sample : samples) {
        QVERIFY(sample.value("rssi").isDouble());
    }
    QTRY_COMPARE(unit->recordedLines().last(), QString("AT+QUIT\r\n"));
    QVERIFY(!QString::fromUtf8(cli.readAllStandardError()).contains("interrupted"));
}

// A signal stops each unit at its next line boundary: the line in flight is awaited up to its
// verdict or one poll, no further line goes out, and AT+QUIT follows at once, even while the
// unit is still sending its device log.
void TestCliUnits::signalStopsAtTheNextLine_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lineInFlight");
    QTest::addColumn<int>("signal");

    QTest::newRow("SIGINT during set")
        << QStringList{"--reply-delay", "700"}
        << QStringList{"set", "AT+APN=a", "AT+USERNAME=b", "AT+IDNT=7", "AT+PHON=1"}
        << "AT+APN=a\r\n"
        << SIGINT;
    QTest::newRow("SIGHUP during set")
        << QStringList{"--reply-delay", "700"} << QStringList{"set", "AT+APN=a", "AT+IDNT=7"}
        << "AT+APN=a\r\n"
        << SIGHUP;
    QTest::newRow("SIGINT during a slow device log")
        << QStringList{"--log-lines", "100000", "--baud", "9600"} << QStringList{"log", "LOG"}
        << "AT+READFILELOG\r\n"
        << SIGINT;
}

void TestCliUnits::signalStopsAtTheNextLine()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, arguments);
    QFETCH(QString, lineInFlight);
    QFETCH(int, signal);
    const auto unit = startUnit("ttyS20", unitOptions);
    QVERIFY(unit);
    QTemporaryDir output;
    arguments.replaceInStrings(QRegularExpression("^LOG$"), output.filePath("unit.log"));
    QProcess cli;
    cli.start(RX3XX_CLI_PATH, QStringList{"-p", unit->portName()} + arguments);
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY(unit->recordedLines().contains(lineInFlight));
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ::kill(static_cast<pid_t>(cli.processId()), signal);
    QTRY_VERIFY_WITH_TIMEOUT(endsOutOfConfiguration(*unit), 3000);
    QVERIFY2(sinceSignal.elapsed() < 1500, qPrintable(QString::number(sinceSignal.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(cli.state(), QProcess::NotRunning, 3000);
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 1);
    const QStringList recorded = unit->recordedLines();
    QCOMPARE(recorded.mid(recorded.indexOf(lineInFlight)),
             QStringList({lineInFlight, "AT+QUIT\r\n"}));
    QVERIFY(!QFileInfo::exists(output.filePath("unit.log")));
}

// Whoever sends a second signal, of any of the three, wants out now: the program ends at once,
// without awaiting the line in flight.
void TestCliUnits::secondSignalEndsAtOnce()
{
    const auto unit = startUnit("ttyS32", {"--reply-delay", "3000"});
    QVERIFY(unit);
    QProcess cli;
    cli.start(RX3XX_CLI_PATH, {"-p", unit->portName(), "set", "AT+APN=a", "AT+IDNT=7"});
    QVERIFY(cli.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(unit->recordedLines().contains("+++"), 5000);
    const auto pid = static_cast<pid_t>(cli.processId());
    ::kill(pid, SIGINT);
    QTest::qWait(100);
    QCOMPARE(cli.state(), QProcess::Running);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    ::kill(pid, SIGTERM);
    QVERIFY(cli.waitForFinished(1000));
    QVERIFY2(sinceSecond.elapsed() < 500, qPrintable(QString::number(sinceSecond.elapsed())));
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
}

// A reader that goes after the first line kills nothing: every unit of the run is still let
// out, and the closed pipe makes the status non-zero.
void TestCliUnits::closedPipeLetsEveryUnitOut()
{
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    for (int i = 0; i < 4; ++i) {
        // The later units are still reading when the first one's lines meet the closed pipe.
        const QStringList options =
            i == 0 ? QStringList() : QStringList{"--pause-after", "Access Point Name:1500"};
        units.push_back(startUnit(QStringLiteral("ttyPIPE%1").arg(i), options));
        QVERIFY(units.back());
        arguments << "-p" << units.back()->portName();
    }
    const CliProcess::Result run = runInShell(arguments << "--quiet"
                                                        << "show",
                                              "| head -n 1 >/dev/null");
    QVERIFY(run.finished);
    QVERIFY2(run.standardError.contains("standard output: Broken pipe"),
             qPrintable(run.standardError));
    QVERIFY2(run.standardError.trimmed().endsWith("status 1"), qPrintable(run.standardError));
    for (const auto &unit : units) {
        QVERIFY2(endsOutOfConfiguration(*unit), qPrintable(unit->recordedLines().join('|')));
    }
}

void TestCliUnits::fleetRunLeavesNoUnitInConfiguration_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Ctrl-C") << "signal";
    QTest::newRow("closed pipe") << "pipe";
}

// Thirty-two units, some silent, some refusing their listing, some vanishing, many still
// reading when Ctrl-C comes or the reader of the output goes: every unit that entered its
// configuration mode and is still there has left it, and every backup is whole or absent.
void TestCliUnits::fleetRunLeavesNoUnitInConfiguration()
{
    QFETCH(QString, ending);
    enum Kind
    {
        Quick,
        Slow,
        Silent,
        Refusing,
        Vanishing
    };
    const auto kindOf = [](int unit) {
        static const Kind kinds[] = {Quick, Slow, Silent, Slow, Refusing, Slow, Vanishing, Slow};
        return kinds[unit % 8];
    };
    QTemporaryDir output;
    const QString reference = output.filePath("reference.cfg");
    {
        const auto unit = startUnit("ttyFLEET", {});
        QVERIFY(unit);
        QCOMPARE(CliProcess::run({"-p", unit->portName(), "backup", reference}).exitCode, 0);
    }
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    for (int i = 0; i < 32; ++i) {
        QStringList options;
        switch (kindOf(i)) {
        case Quick:
            break;
        case Slow:
            options << "--pause-after" << QStringLiteral("Access Point Name:%1").arg(1000 + 50 * i);
            break;
        case Silent:
            options << "--silent"
                    << "+++";
            break;
        case Refusing:
            options << "--refuse"
                    << "AT+SHOW";
            break;
        case Vanishing:
            options << "--vanish-after"
                    << "1";
            break;
        }
        units.push_back(startUnit(QStringLiteral("ttyFLEET%1").arg(i), options));
        QVERIFY(units.back());
        arguments << "-p" << m_links.filePath(QStringLiteral("ttyFLEET%1").arg(i));
    }
    const QString backups = output.filePath("backups");
    arguments << "--quiet"
              << "backup" << backups;
    if (ending == "pipe") {
        const CliProcess::Result run = runInShell(arguments, "| head -n 1 >/dev/null");
        QVERIFY(run.finished);
        QVERIFY2(run.standardError.trimmed().contains(QRegularExpression("status [1-9]\\d*$")),
                 qPrintable(run.standardError.right(300)));
    } else {
        QProcess cli;
        cli.start(RX3XX_CLI_PATH, arguments);
        QVERIFY(cli.waitForStarted());
        // Ctrl-C while most slow units are in the middle of their listing.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(backups).entryList({"*.cfg"}, QDir::Files).size() >= 4,
                                 10000);
        ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QVERIFY(cli.exitCode() > 0);
    }
    const QByteArray whole = fileBytes(reference);
    for (int i = 0; i < 32; ++i) {
        const SimulatorProcess &unit = *units.at(i);
        if (kindOf(i) != Silent && kindOf(i) != Vanishing) {
            QTRY_VERIFY2(endsOutOfConfiguration(unit), qPrintable(QString::number(i)));
        }
    }
    for (const QString &name : QDir(backups).entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY2(fileBytes(QDir(backups).filePath(name)) == whole, qPrintable(name));
    }
}

void TestCliUnits::failedStandardOutput_data()
{
    QTest::addColumn<QString>("redirection");
    QTest::addColumn<QString>("reason");

    QTest::newRow("full disk") << ">/dev/full"
                               << "No space left on device";
    QTest::newRow("closed") << ">&-"
                            << "Bad file descriptor";
}

// Output that was not written is a failure, told on standard error; the unit is let out.
void TestCliUnits::failedStandardOutput()
{
    QFETCH(QString, redirection);
    QFETCH(QString, reason);
    const auto unit = startUnit("ttyS21", {});
    QVERIFY(unit);
    const CliProcess::Result run =
        runInShell({"-p", unit->portName(), "show", "--json"}, redirection);
    QVERIFY2(run.standardError.contains("rx3xx-cli: standard output: " + reason),
             qPrintable(run.standardError));
    QVERIFY2(run.standardError.trimmed().endsWith("status 1"), qPrintable(run.standardError));
    QVERIFY(endsOutOfConfiguration(*unit));
}

void TestCliUnits::showMasksSecretsAsText()
{
    const auto unit = startUnit("ttyS22", {});
    QVERIFY(unit);
    const CliProcess::Result masked = CliProcess::run({"-p", unit->portName(), "show"});
    QCOMPARE(masked.exitCode, 0);
    const QStringList password =
        masked.standardOutput.split('\n').filter("PPP Authentication Password");
    QCOMPARE(password.size(), 1);
    QVERIFY2(password.first().endsWith("  ********"), qPrintable(password.first()));
    QVERIFY(!masked.standardOutput.contains("pppsecret"));
    const CliProcess::Result shown =
        CliProcess::run({"-p", unit->portName(), "show", "--show-secrets"});
    QVERIFY(shown.standardOutput.split('\n')
                .filter("PPP Authentication Password")
                .value(0)
                .endsWith("  pppsecret"));
}

// A unit that failed is in the array all the same, with its reason: a script finds every port
// it asked for.
void TestCliUnits::showJsonReportsFailedUnits()
{
    // A list value that no item carries has no item text: null, not the value again.
    SimulatorProcess unit;
    QVERIFY(unit.writeState({{"net mode", "5"}}));
    QVERIFY(unit.start());
    const CliProcess::Result run =
        CliProcess::run({"-p", unit.portName(), "-p", "/nonexistent/tty", "show", "--json"});
    QCOMPARE(run.exitCode, 1);
    const QJsonArray units = QJsonDocument::fromJson(run.standardOutput.toUtf8()).array();
    QCOMPARE(units.size(), 2);
    QCOMPARE(units.at(0).toObject().value("ok").toBool(), true);
    const QJsonArray parameters = units.at(0).toObject().value("parameters").toArray();
    QVERIFY(parameters.size() > 50);
    const auto netMode =
        std::find_if(parameters.begin(), parameters.end(), [](const QJsonValue &p) {
            return p.toObject().value("label").toString() == "net mode";
        });
    QVERIFY(netMode != parameters.end());
    QCOMPARE(netMode->toObject().value("value").toString(), "5");
    QVERIFY(netMode->toObject().value("valueText").isNull());
    const QJsonObject failed = units.at(1).toObject();
    QCOMPARE(failed.value("port").toString(), "/nonexistent/tty");
    QCOMPARE(failed.value("ok").toBool(), false);
    QVERIFY2(failed.value("error").toString().contains("cannot be opened"),
             qPrintable(failed.value("error").toString()));
    QVERIFY(!failed.contains("parameters"));
}

void TestCliUnits::importWithAnOffListValue_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("offValue");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<QString>("reason");

    const QByteArray offList = "Transfer protocol:SCTP";
    const QString offListReason = "Transfer protocol: \"SCTP\" is not one of its values (TCP, "
                                  "UDP); --force writes it all the same";
    QTest::newRow("diff") << QStringList{"diff"} << offList << false << offListReason;
    QTest::newRow("dry run") << QStringList{"import", "--dry-run"} << offList << false
                             << offListReason;
    QTest::newRow("import") << QStringList{"import"} << offList << false << offListReason;
    QTest::newRow("import --force")
        << QStringList{"import", "--force"} << offList << true << QString();
    // No force sends a control character.
    const QString controlReason = "Transfer protocol: not written, the value holds a line break "
                                  "or another control character";
    QTest::newRow("NEL, forced") << QStringList{"import", "--force"}
                                 << QByteArray("Transfer protocol:UDP\xc2\x85") << false
                                 << controlReason;
    QTest::newRow("line separator, dry run") << QStringList{"import", "--dry-run"}
                                             << QByteArray("Transfer protocol:U\xe2\x80\xa8"
                                                           "DP")
                                             << false << controlReason;
}

// A file holding one value that may not be sent sends nothing, and every way of looking at the
// file says so; --force sends a value no item of its list carries with the rest, and the unit
// has the last word, but never a value with a control character.
void TestCliUnits::importWithAnOffListValue()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, offValue);
    QFETCH(bool, sends);
    QFETCH(QString, reason);
    const auto unit = startUnit("ttyS24", {});
    QVERIFY(unit);
    QTemporaryDir output;
    const QString file = output.filePath("edited.cfg");
    QCOMPARE(CliProcess::run({"-p", unit->portName(), "backup", file}).exitCode, 0);
    QByteArray bytes = fileBytes(file);
    bytes.replace("Transfer protocol:TCP", offValue);
    bytes.replace("Access Point Name:cmnet", "Access Point Name:fleet.apn");
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::WriteOnly) && edited.write(bytes) == bytes.size());
    edited.close();
    const int receivedBefore = unit->recordedLines().size();

    const CliProcess::Result run =
        CliProcess::run(QStringList{"-p", unit->portName()} + arguments + QStringList{file});
    QCOMPARE(run.exitCode, 1);
    const QStringList sent = unit->recordedLines().mid(receivedBefore).filter("=");
    if (sends) {
        QCOMPARE(sent, QStringList({"At+TRNPRO=SCTP\r\n", "AT+APN=fleet.apn\r\n"}));
        QVERIFY2(run.standardOutput.contains("At+TRNPRO=SCTP  refused"),
                 qPrintable(run.standardOutput));
        return;
    }
    QCOMPARE(sent, QStringList());
    QVERIFY2(CliProcess::linesFor(run.standardError, unit->portName()).contains(reason),
             qPrintable(run.standardError));
    QCOMPARE(unit->state().value("Access Point Name"), "cmnet");
    QVERIFY(endsOutOfConfiguration(*unit));
}

// A list's item is named by its English text or by its value; a name of neither is refused with
// both.
void TestCliUnits::listItemByTextOrValue()
{
    const auto unit = startUnit("ttyS25", {});
    QVERIFY(unit);
    const QString port = unit->portName();
    QCOMPARE(CliProcess::run({"-p", port, "set", "Debug Level=Level 1"}).exitCode, 0);
    QCOMPARE(unit->state().value("Debug Level "), "1");
    QCOMPARE(CliProcess::run({"-p", port, "set", "Debug Level=2"}).exitCode, 0);
    QCOMPARE(unit->state().value("Debug Level "), "2");
    const CliProcess::Result refused = CliProcess::run({"-p", port, "set", "Debug Level=Loud"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.standardError.contains(
                 "\"Loud\" is not one of its values (0 = Close, 1 = Level 1, 2 = Level 2)"),
             qPrintable(refused.standardError));
    QVERIFY(!unit->recordedLines().contains("AT+DEBUG=Loud\r\n"));
}

// A unit that answers OK and keeps its old value is caught by the read-back.
void TestCliUnits::readBackFindsAnIgnoredValue()
{
    const auto unit = startUnit("ttyS26", {"--ignore", "AT+APN="});
    QVERIFY(unit);
    const CliProcess::Result run =
        CliProcess::run({"-p", unit->portName(), "set", "AT+APN=ignored", "AT+IDNT=42"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardOutput.contains("AT+APN=ignored  OK"));
    QVERIFY2(CliProcess::linesFor(run.standardError, unit->portName())
                 .contains("Access Point Name reads back \"cmnet\", not \"ignored\""),
             qPrintable(run.standardError));
    QCOMPARE(unit->state().value("Modem's ID number"), "42");
}

// Nothing answers a unit that restarts: not its banner, not AT+QUIT. Its boot text is in the
// transcript.
void TestCliUnits::restartIsNotAnswered()
{
    const auto unit = startUnit("ttyS27", {"--boot", "--boot-ms", "1500"});
    QVERIFY(unit);
    QTemporaryDir transcripts;
    const CliProcess::Result run =
        CliProcess::run({"-p", m_links.filePath("ttyS27"), "--wait-boot", "--transcript-dir",
                         transcripts.path(), "op", "restart", "--yes"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QVERIFY2(run.standardOutput.contains("the unit restarted"), qPrintable(run.standardOutput));
    const QStringList recorded = unit->recordedLines();
    QCOMPARE(recorded.last(), "AT+RESET\r\n");
    const QByteArray transcript = fileBytes(transcripts.filePath("ttyS27.transcript.log"));
    const int reset = transcript.indexOf("AT+RESET");
    QVERIFY(reset > 0);
    QVERIFY2(transcript.indexOf("Press 's' key", reset) > reset, transcript.constData());
}

void TestCliUnits::lostUnitIsNoticedAtOnce_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("notSent");

    const QStringList lines{"AT+APN=a", "AT+USERNAME=b", "AT+IDNT=7", "AT+PHON=1", "AT+LPORT=9"};
    // "+++", the listing and the first line are answered; the second meets a closed port.
    QTest::newRow("set") << 3 << QStringList{"set"} + lines << 3;
    QTest::newRow("import") << 3 << QStringList{"import", "--force", "FILE"} << 3;
    QTest::newRow("show") << 1 << QStringList{"show"} << 0;
    QTest::newRow("log") << 1 << QStringList{"log", "LOG"} << 0;
}

// A unit pulled in the middle of a command is noticed at once: the lines left are not sent,
// and the run ends in a moment instead of polling the closed port.
void TestCliUnits::lostUnitIsNoticedAtOnce()
{
    QFETCH(int, answered);
    QFETCH(QStringList, arguments);
    QFETCH(int, notSent);
    QTemporaryDir output;
    const QString file = output.filePath("changed.cfg");
    {
        const auto reference = startUnit("ttyS28", {});
        QVERIFY(reference);
        QCOMPARE(CliProcess::run({"-p", reference->portName(), "set", "AT+APN=a", "AT+USERNAME=b",
                                  "AT+IDNT=7", "AT+PHON=1", "AT+LPORT=9"})
                     .exitCode,
                 0);
        QCOMPARE(CliProcess::run({"-p", reference->portName(), "backup", file}).exitCode, 0);
    }
    arguments.replaceInStrings(QRegularExpression("^FILE$"), file);
    arguments.replaceInStrings(QRegularExpression("^LOG$"), output.filePath("unit.log"));
    const auto unit = startUnit("ttyS28", {"--vanish-after", QString::number(answered)});
    QVERIFY(unit);
    const double cpuBefore = ProcessUsage::childrenCpuTimeMs();
    const CliProcess::Result run = CliProcess::run(QStringList{"-p", unit->portName()} + arguments);
    const double cpuMs = ProcessUsage::childrenCpuTimeMs() - cpuBefore;
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.elapsedMs < 4000, qPrintable(QString::number(run.elapsedMs)));
    QVERIFY2(cpuMs < 1000, qPrintable(QString::number(cpuMs)));
    QVERIFY2(CliProcess::linesFor(run.standardError, unit->portName())
                 .contains("the serial port was lost"),
             qPrintable(run.standardError));
    QVERIFY2(run.standardOutput.count("  not sent") >= notSent, qPrintable(run.standardOutput));
    QVERIFY(!QFileInfo::exists(output.filePath("unit.log")));
}

void TestCliUnits::writeErrorFailsTheUnit_data()
{
    QTest::addColumn<QString>("shellLimit");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // bash counts ulimit -f in KiB; the log is about 20 KiB, a listing about 3 KiB.
    QTest::newRow("device log, file size limit")
        << "ulimit -f 8; " << QStringList{"log", "OUT/unit.log"}
        << "device log not saved to OUT/unit.log: File too large";
    QTest::newRow("device log, size bound")
        << "" << QStringList{"log", "OUT/unit.log", "--log-limit", "1"}
        << "device log not saved to OUT/unit.log: larger than 1 MiB, the bound for this file";
    QTest::newRow("backup, file size limit")
        << "ulimit -f 1; " << QStringList{"backup", "OUT/unit.cfg"}
        << "backup OUT/unit.cfg not saved: File too large";
    QTest::newRow("transcript, file size limit")
        << "ulimit -f 1; " << QStringList{"--transcript-dir", "OUT", "show"}
        << "transcript OUT/ttyS29.transcript.log not written: File too large";
}

// A file that cannot be written fails its unit with the system's reason (or the size bound),
// and a backup or a log is whole or absent; the unit is let out all the same.
void TestCliUnits::writeErrorFailsTheUnit()
{
    QFETCH(QString, shellLimit);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const bool bound = arguments.contains("--log-limit");
    const auto unit = startUnit("ttyS29", {"--log-lines", bound ? "60000" : "1000"});
    QVERIFY(unit);
    QTemporaryDir output;
    arguments.replaceInStrings(QRegularExpression("^OUT"), output.path());
    message.replace("OUT", output.path());
    QProcess shell;
    shell.start("bash", QStringList{"-c", shellLimit + "exec \"$0\" \"$@\"", RX3XX_CLI_PATH, "-p",
                                    m_links.filePath("ttyS29")} +
                            arguments);
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 1);
    const QString errors = QString::fromUtf8(shell.readAllStandardError());
    QVERIFY2(CliProcess::linesFor(errors, m_links.filePath("ttyS29")).contains(message),
             qPrintable(errors));
    if (!arguments.contains("--transcript-dir")) {
        QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    QTRY_VERIFY(endsOutOfConfiguration(*unit));
}

// A unit at another baud rate sends noise without line ends: the log stops at the line cap,
// whatever the noise's size, with little memory, and the unit is let out once it is quiet.
void TestCliUnits::deviceLogOfNoiseStopsAtTheLineCap()
{
    const auto unit =
        startUnit("ttyS31", {"--flood", "AT+READFILELOG", "--flood-bytes", "8000000"});
    QVERIFY(unit);
    QTemporaryDir output;
    const double cpuBefore = ProcessUsage::childrenCpuTimeMs();
    const CliProcess::Result run =
        CliProcess::run({"-p", unit->portName(), "log", output.filePath("unit.log")});
    const double cpuMs = ProcessUsage::childrenCpuTimeMs() - cpuBefore;
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(CliProcess::linesFor(run.standardError, unit->portName())
                 .contains("the device log has a line longer than 65536 characters (noise, or "
                           "another baud rate?): stopped"),
             qPrintable(run.standardError));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QTRY_VERIFY(endsOutOfConfiguration(*unit));
    if (ProcessUsage::MeasuresTheCode) {
        // A few times what it takes (about 25 MiB, 0.1 s of CPU); a log kept whole in memory
        // would take six times the noise.
        QVERIFY2(ProcessUsage::childrenPeakResidentKiB() < 64 * 1024,
                 qPrintable(QString::number(ProcessUsage::childrenPeakResidentKiB())));
        QVERIFY2(cpuMs < 1500, qPrintable(QString::number(cpuMs)));
    }
}

// Each run adds its part to a port's transcript; a transcript that cannot be written fails the
// unit with the system's reason.
void TestCliUnits::transcriptsAppendAndReportWriteErrors()
{
    const auto unit = startUnit("ttyS30", {});
    QVERIFY(unit);
    QTemporaryDir transcripts;
    const QString port = m_links.filePath("ttyS30");
    const QStringList arguments{"-p", port,     "--transcript-dir", transcripts.path(),
                                "op", "version"};
    QCOMPARE(CliProcess::run(arguments).exitCode, 0);
    QCOMPARE(CliProcess::run(arguments).exitCode, 0);
    const QByteArray transcript = fileBytes(transcripts.filePath("ttyS30.transcript.log"));
    QCOMPARE(transcript.count("==== "), 2);
    QCOMPARE(transcript.count("AT+VER"), 2);

    QVERIFY(QFile::remove(transcripts.filePath("ttyS30.transcript.log")));
    QVERIFY(QFile::link("/dev/full", transcripts.filePath("ttyS30.transcript.log")));
    const CliProcess::Result full = CliProcess::run(arguments);
    QCOMPARE(full.exitCode, 1);
    QVERIFY2(CliProcess::linesFor(full.standardError, port)
                     .filter("not written: No space left on device")
                     .size() == 1,
             qPrintable(full.standardError));
}

QTEST_GUILESS_MAIN(TestCliUnits)
#include "tst_cliunits.moc"
