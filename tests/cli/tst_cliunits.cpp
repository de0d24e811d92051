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

private:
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
            QVERIFY2(errors.contains(i == 2 ? "the unit is silent: no answer to +++"
                                            : "the unit sent no complete listing"),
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
              {"-p", first->portName(), "-p", second->portName(), "-b", "9600", "show"});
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
        QCOMPARE(object.value("deviceType").toString(), "RX-300-V");
        const QJsonArray parameters = object.value("parameters").toArray();
        QVERIFY(parameters.size() > 50);
        QStringList labels;
        for (const QJsonValue &value : parameters) {
            const QJsonObject parameter = value.toObject();
            QCOMPARE(parameter.keys(), QStringList({"label", "prefix", "text", "value"}));
            labels << parameter.value("label").toString();
            if (labels.last() == "PPP Authentication Password") {
                QCOMPARE(parameter.value("value").toString(), secrets ? "pppsecret" : "********");
                QCOMPARE(parameter.value("prefix").toString(), "AT+PASSWORD=");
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
        << QStringList() << 0 << QStringList{"+++", "AT+FACTORY\r\n", "AT+SHOW\r\n", "AT+QUIT\r\n"};
    QTest::newRow("refused: nothing follows")
        << QStringList{"--refuse", "AT+FACTORY"} << 1
        << QStringList{"+++", "AT+FACTORY\r\n", "AT+QUIT\r\n"};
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
    cli.start(RX3XX_CLI_PATH, {"-p", unit->portName(), "show"});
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

QTEST_GUILESS_MAIN(TestCliUnits)
#include "tst_cliunits.moc"
