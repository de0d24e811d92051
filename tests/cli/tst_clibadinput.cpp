#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <unistd.h>

#include "CliProcess.h"
#include "ProgramRun.h"
#include "SimulatorProcess.h"

// Every bad input to rx3xx-cli: the command line itself (nothing is opened, status 101), and
// what only a unit can tell (one line naming the port, nothing written, the unit counted as
// failed).
class TestCliBadInput : public QObject
{
    Q_OBJECT

private slots:
    void invalidCommandLine_data();
    void invalidCommandLine();
    void errorsInChinese();
    void refusedOnTheUnit_data();
    void refusedOnTheUnit();
    void portBusy();
    void permissionRefusedNamesTheGroup();
    void oneFailureStopsNoOtherUnit();

private:
    static bool writesAnySetting(const QStringList &recorded);
    QTemporaryDir m_files;
};

bool TestCliBadInput::writesAnySetting(const QStringList &recorded)
{
    return std::any_of(recorded.cbegin(), recorded.cend(), [](const QString &line) {
        return line.contains('=') || line.startsWith("AT+FACTORY") || line.startsWith("AT+RESET");
    });
}

void TestCliBadInput::invalidCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no command") << QStringList{"-p", "/dev/null"} << "no command given";
    QTest::newRow("unknown command")
        << QStringList{"-p", "/dev/null", "flash"} << "unknown command \"flash\"";
    QTest::newRow("no port") << QStringList{"show"} << "no unit given";
    QTest::newRow("port twice") << QStringList{"-p", "/dev/x", "-p", "/dev/x", "show"}
                                << "/dev/x: the port is named twice";
    QTest::newRow("bad baud") << QStringList{"-p", "/dev/x", "-b", "fast", "show"}
                              << "baud rate \"fast\"";
    QTest::newRow("bad check") << QStringList{"-p", "/dev/x", "--check", "9X1", "show"}
                               << "--check \"9X1\"";
    QTest::newRow("backup without file")
        << QStringList{"-p", "/dev/x", "backup"} << "backup takes one file name";
    QTest::newRow("set without value")
        << QStringList{"-p", "/dev/x", "set"} << "set takes one KEY=VALUE or more";
    QTest::newRow("unknown operation")
        << QStringList{"-p", "/dev/x", "op", "reboot"} << "unknown operation \"reboot\"";
    QTest::newRow("restart unconfirmed")
        << QStringList{"-p", "/dev/x", "op", "restart"} << "add --yes to go ahead";
    QTest::newRow("factory unconfirmed")
        << QStringList{"-p", "/dev/x", "op", "factory"} << "add --yes to go ahead";
    QTest::newRow("json elsewhere") << QStringList{"-p", "/dev/x", "--json", "backup", "a.cfg"}
                                    << "--json does not go with this command";
    QTest::newRow("json with another operation")
        << QStringList{"-p", "/dev/x", "--json", "op", "version"}
        << "--json does not go with this command";
    QTest::newRow("watch of an operation that does not repeat")
        << QStringList{"-p", "/dev/x", "--watch", "op", "imei"}
        << "--watch goes with op signal only";
    QTest::newRow("watch of show")
        << QStringList{"-p", "/dev/x", "--watch", "show"} << "--watch goes with op signal only";
    QTest::newRow("interval without watch")
        << QStringList{"-p", "/dev/x", "--interval", "2", "op", "signal"}
        << "--interval and --count go with --watch only";
    QTest::newRow("interval below the shortest")
        << QStringList{"-p", "/dev/x", "--watch", "--interval", "0.2", "op", "signal"}
        << "--interval \"0.2\" is not a number of seconds from 0.5 to 3600";
    QTest::newRow("interval not a number")
        << QStringList{"-p", "/dev/x", "--watch", "--interval", "soon", "op", "signal"}
        << "--interval \"soon\" is not a number";
    QTest::newRow("no samples") << QStringList{"-p", "/dev/x", "--watch", "--count",
                                               "0",  "op",     "signal"}
                                << "--count \"0\" is not a whole number of 1 or more";
    QTest::newRow("unknown language")
        << QStringList{"--language", "fr", "ports"} << "unknown language \"fr\"";
    QTest::newRow("unknown option") << QStringList{"--colour", "ports"} << "colour";
    QTest::newRow("missing ports file") << QStringList{"--ports-from", "/nonexistent", "show"}
                                        << "cannot read the ports file /nonexistent";
}

void TestCliBadInput::invalidCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliProcess::Result run = CliProcess::run(arguments);
    QCOMPARE(run.exitCode, 101);
    QCOMPARE(run.standardOutput, QString());
    const QStringList lines = run.standardError.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("rx3xx-cli: ") && lines.first().contains(message),
             qPrintable(lines.first()));
}

// The translation comes from the program's resources, as the window's does.
void TestCliBadInput::errorsInChinese()
{
    const CliProcess::Result run = CliProcess::run({"--language", "zh", "-p", "/dev/x", "flash"});
    QCOMPARE(run.exitCode, 101);
    QCOMPARE(run.standardError, QString::fromUtf8("rx3xx-cli: 未知命令“flash”\n"));
}

void TestCliBadInput::refusedOnTheUnit_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString otherModel = m_files.filePath("other.cfg");
    QFile file(otherModel);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Device Type:RX-330-V\r\nAccess Point Name:x\r\nOK\r\n\r\n");
    file.close();

    QTest::newRow("unknown key") << QStringList() << QStringList{"set", "Colour=red"}
                                 << "unknown parameter \"Colour\"";
    QTest::newRow("unknown command line")
        << QStringList() << QStringList{"set", "AT+NOPE=1"} << "unknown parameter \"AT+NOPE\"";
    QTest::newRow("no KEY=VALUE") << QStringList() << QStringList{"set", "cmiot"}
                                  << "\"cmiot\" is no KEY=VALUE";
    QTest::newRow("value not allowed")
        << QStringList() << QStringList{"set", "Transfer protocol=SCTP"}
        << "Transfer protocol: \"SCTP\" is not one of its values (TCP, UDP)";
    QTest::newRow("line break in value")
        << QStringList() << QStringList{"set", "AT+APN=cmiot\r\nAT+FACTORY"} << "line break";
    QTest::newRow("not on this model")
        << QStringList{"--type", "RX-300-V"} << QStringList{"set", "AT+DIOREPTIMES=0,5"}
        << "the RX-300-V has no such parameter";
    QTest::newRow("one bad value stops all")
        << QStringList() << QStringList{"set", "AT+APN=fine", "Transfer protocol=SCTP"}
        << "is not one of its values";
    QTest::newRow("time set on a model without it")
        << QStringList{"--type", "RX-330-V"} << QStringList{"op", "time"}
        << "the RX-330-V has no clock to set";
    QTest::newRow("unit silent") << QStringList{"--silent", "+++"} << QStringList{"show"}
                                 << "the unit is silent: no answer to +++";
    QTest::newRow("unit refuses +++")
        << QStringList{"--refuse", "+++"} << QStringList{"show"} << "the unit refused +++";
    QTest::newRow("unit refuses the value")
        << QStringList{"--refuse", "AT+APN="} << QStringList{"set", "AT+APN=cmiot"}
        << "AT+APN=cmiot was not written";
    QTest::newRow("file of another model")
        << QStringList() << QStringList{"import", otherModel}
        << "Device Type Mismatch: the file is for RX-330-V, the unit is RX-300";
    QTest::newRow("missing file") << QStringList() << QStringList{"diff", "/nonexistent.cfg"}
                                  << "/nonexistent.cfg cannot be read";
}

void TestCliBadInput::refusedOnTheUnit()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    SimulatorProcess unit;
    QVERIFY(unit.start(unitOptions));
    const CliProcess::Result run = CliProcess::run(QStringList{"-p", unit.portName()} + arguments);
    QCOMPARE(run.exitCode, 1);
    const QStringList errors = CliProcess::linesFor(run.standardError, unit.portName());
    QVERIFY2(std::any_of(errors.cbegin(), errors.cend(),
                         [&](const QString &line) { return line.contains(message); }),
             qPrintable(run.standardError));
    // Only a value the unit itself refused was sent.
    const bool refusedByUnit = unitOptions.contains("AT+APN=");
    QCOMPARE(writesAnySetting(unit.recordedLines()), refusedByUnit);
}

// Another program holds the port: the serial library refuses it a second time.
void TestCliBadInput::portBusy()
{
    SimulatorProcess unit;
    QVERIFY(unit.start());
    QSerialPort holder(unit.portName());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const CliProcess::Result run = CliProcess::run({"-p", unit.portName(), "show"});
    QCOMPARE(run.exitCode, 1);
    const QStringList errors = CliProcess::linesFor(run.standardError, unit.portName());
    QVERIFY2(
        errors.contains("failed") &&
            errors.filter("The serial port " + unit.portName() + " cannot be opened: ").size() == 1,
        qPrintable(run.standardError));
}

// As an ordinary user the pseudo-terminal of another user is refused; the line says how to get
// access, as the window does.
void TestCliBadInput::permissionRefusedNamesTheGroup()
{
    ProgramRun program;
    if (!ProgramRun::canRunAsOrdinaryUser() || ::geteuid() != 0) {
        QSKIP("needs root to run as another user");
    }
    SimulatorProcess unit;
    QVERIFY(unit.start());
    const ProgramRun::Result run =
        program.run(RX3XX_CLI_PATH, {"-p", unit.portName(), "show"}, "minimal");
    QCOMPARE(run.exitCode, 1);
    const QStringList errors =
        CliProcess::linesFor(QString::fromUtf8(run.standardError), unit.portName());
    const QString group = QFileInfo(unit.portName()).group();
    QVERIFY2(
        errors.filter("Permission denied Only members of the group \"" + group + "\" may use it")
                .size() == 1,
        run.standardError.constData());
}

void TestCliBadInput::oneFailureStopsNoOtherUnit()
{
    SimulatorProcess good;
    SimulatorProcess refusing;
    QVERIFY(good.start());
    QVERIFY(refusing.start({"--refuse", "AT+APN="}));
    const CliProcess::Result run =
        CliProcess::run({"-p", refusing.portName(), "-p", "/nonexistent/tty", "-p", good.portName(),
                         "set", "AT+APN=provisioned"});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(good.state().value("Access Point Name"), "provisioned");
    QVERIFY(CliProcess::linesFor(run.standardOutput, good.portName())
                .contains("read back: the unit holds every value written"));
    QVERIFY(CliProcess::linesFor(run.standardError, refusing.portName())
                .contains("AT+APN=provisioned was not written"));
}

QTEST_GUILESS_MAIN(TestCliBadInput)
#include "tst_clibadinput.moc"
