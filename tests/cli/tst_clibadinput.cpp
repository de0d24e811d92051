/*
 * Runs rx3xx-cli as a separate process for each mistake and judges it by its exit status, its
 * error lines and the commands a simulated unit recorded. Mistakes found before a port is opened
 * share one simulator, whose record must not grow. Mistakes that depend on the unit get a fresh
 * simulator per row, started with the options that make it refuse, flood or stay silent. There the
 * exit status is the number of units that failed. The files, links and folders that the rows name
 * are kept in one temporary folder for the whole run.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "CliProcess.h"
#include "CtPortOpenFailure.h"
#include "ProgramRun.h"
#include "PxMultiLanguage.h"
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
    // Qt Test calls this before the first test, wherever it stands among the slots, so the data
    // functions can rely on the running simulator and its links.
    void initTestCase();
    void refusedBeforeAnyPort_data();
    void refusedBeforeAnyPort();
    void refusedOnTheUnit_data();
    void refusedOnTheUnit();
    void portBusy();
    void permissionRefusedSaysHowToGetAccess_data();
    void permissionRefusedSaysHowToGetAccess();
    void oneFailureStopsNoOtherUnit();

private:
    // Static because it judges nothing but the list it is given, which is the record of whichever
    // simulator the test started.
    static bool writesAnySetting(const QStringList &recorded);
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Declared before the simulator and therefore destroyed after it: the folder still exists
    // while the unit whose link lies in it is being destroyed.
    QTemporaryDir m_files;
    // A unit that every mistake of the input alone must leave untouched.
    SimulatorProcess m_untouched;
};

void TestCliBadInput::initTestCase()
{
    // The simulator makes this link to its own port, so the unit can be reached by two names, as
    // the rows about one device named twice need.
    QVERIFY(m_untouched.start({"--link", m_files.filePath("ttyUSB0")}));
    // Two folders allow two paths that end in the same file name, ttyACM0.
    QVERIFY(QDir().mkpath(m_files.filePath("hub1")) && QDir().mkpath(m_files.filePath("hub2")));
    QVERIFY(QFile::link(m_untouched.portName(), m_files.filePath("hub1/ttyACM0")));
}

// Returns the full path of the file, or an empty string if it could not be written completely. An
// existing file of that name is overwritten. The file is closed when the function returns, so the
// program started later sees all of it.
QString TestCliBadInput::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_files.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return file.fileName();
}

// A mistake in the command line or its files alone: status 101 and one line naming it, before
// any port is opened (the unit receives not even "+++"), whatever the number of units.
void TestCliBadInput::refusedBeforeAnyPort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString port = m_untouched.portName();
    const QString link = m_files.filePath("ttyUSB0");
    const QString otherUnit = m_files.filePath("hub2/ttyACM0");
    // A link left by an earlier call makes QFile::link() fail, which is accepted as long as a link
    // of that name is there; the FIFO below is treated in the same way.
    QVERIFY(QFile::link(port, otherUnit) || QFileInfo(otherUnit).isSymLink());
    const QString fifo = m_files.filePath("pipe.cfg");
    // Opening a FIFO for reading waits for a writer, and none ever comes here. A program that
    // simply opened it would hang instead of reporting an error.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || QFileInfo::exists(fifo));
    const QString empty = writeFile("empty.cfg", QByteArray());
    // The length is given because a QByteArray made from the bare literal would end at the first
    // null byte. The 12 characters of text, the bytes ff and fe, two nulls and the literal's own
    // terminator make 17.
    const QString binary = writeFile("binary.cfg", QByteArray("Device Type:\xff\xfe\0\0", 17));
    // The content starts like a proper file, so that its size is what counts against it: 20 bytes
    // for the first line and 1048577 for the rest, where 1 MiB is 1048576.
    const QString oversized =
        writeFile("large.cfg", "Device Type:RX-300\r\n" + QByteArray(1024 * 1024 + 1, 'a'));
    const QStringList onPort{"-p", port};

    QTest::newRow("unknown key") << onPort + QStringList{"set", "Colour=red"}
                                 << "unknown parameter \"Colour\"";
    QTest::newRow("unknown command line")
        << onPort + QStringList{"set", "AT+NOPE=1"} << "unknown parameter \"AT+NOPE\"";
    QTest::newRow("no KEY=VALUE") << onPort + QStringList{"set", "cmiot"}
                                  << "\"cmiot\" is no KEY=VALUE";
    // Sent as it stands, this value would reach the unit as two lines, the second being the
    // command AT+FACTORY.
    QTest::newRow("line break in value")
        << onPort + QStringList{"set", "AT+APN=cmiot\r\nAT+FACTORY"} << "line break";
    // U+0085 and, in the next row, U+2028 are line breaks in Unicode although they are neither CR
    // nor LF.
    QTest::newRow("NEL in value") << onPort + QStringList{"set", QString("AT+APN=cmiot") +
                                                                     QChar(0x85) + "AT+RESET"}
                                  << "line break";
    QTest::newRow("line separator in value")
        << onPort + QStringList{"set", QString("Access Point Name=a") + QChar(0x2028) + "b"}
        << "line break";
    // The label and the command are two names of one parameter, so comparing the keys as text
    // would not find the repetition.
    QTest::newRow("key twice, label and command")
        << onPort + QStringList{"set", "Access Point Name=a", "AT+APN=b"}
        << "Access Point Name is named twice";
    // The repetition is found although another key stands between the two, the letter case differs
    // and both carry the same value.
    QTest::newRow("key twice, letter case")
        << onPort + QStringList{"set", "at+apn=a", "AT+IDNT=7", "AT+APN=a"}
        << "Access Point Name is named twice";
    QTest::newRow("missing file") << onPort + QStringList{"diff", "/nonexistent.cfg"}
                                  << "/nonexistent.cfg cannot be read";
    QTest::newRow("empty file") << onPort + QStringList{"import", empty} << "cannot be read";
    QTest::newRow("binary file") << onPort + QStringList{"import", binary} << "cannot be read";
    QTest::newRow("FIFO") << onPort + QStringList{"import", fifo} << "cannot be read";
    QTest::newRow("folder to import")
        << onPort + QStringList{"import", m_files.path()} << "cannot be read";
    QTest::newRow("file over 1 MiB") << onPort + QStringList{"diff", oversized} << "cannot be read";
    QTest::newRow("backup into a missing folder")
        << onPort + QStringList{"backup", "/nonexistent/unit.cfg"}
        << "the folder /nonexistent does not exist";
    QTest::newRow("backup onto a folder")
        << onPort + QStringList{"backup", m_files.path()} << "is a folder: name a file";
    QTest::newRow("log onto a folder")
        << onPort + QStringList{"log", m_files.path()} << "is a folder: name a file";
    // The last argument is an existing file, which could hold the backup of one unit but not of
    // two. The second port need not exist, as the command is refused before a port is opened.
    QTest::newRow("backups of several units into a file")
        << QStringList{"-p", port, "-p", "/dev/ttyS0", "backup", empty}
        << "is a file: with several units name a folder";
    // The two names differ as text but lead to one device, so the links have to be resolved before
    // the comparison.
    QTest::newRow("one device by its link and its name")
        << QStringList{"-p", link, "-p", port, "show"} << "name one device";
    QTest::newRow("one device by two links")
        << QStringList{"-p", link, "-p", otherUnit, "show"} << "name one device";
    // The two ports are different paths that end alike. Files named after the last part of the
    // path would both be called ttyACM0, and one backup would overwrite the other.
    QTest::newRow("files of one name")
        << QStringList{"-p",     m_files.filePath("hub1/ttyACM0"), "-p", "/nonexistent/ttyACM0",
                       "backup", m_files.filePath("out")}
        << "would write files of one name, ttyACM0";
    // Transcripts are named after the port as well, so the same clash is refused for a command
    // that writes no other file.
    QTest::newRow("transcripts of one name") << QStringList{"-p",
                                                            m_files.filePath("hub1/ttyACM0"),
                                                            "-p",
                                                            "/nonexistent/ttyACM0",
                                                            "--transcript-dir",
                                                            m_files.filePath("out"),
                                                            "show"}
                                             << "would write files of one name, ttyACM0";
}

void TestCliBadInput::refusedBeforeAnyPort()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The simulator serves all rows, so its record is compared with its length before the run
    // instead of being expected empty.
    const int receivedBefore = m_untouched.recordedLines().size();
    const CliProcess::Result run = CliProcess::run(arguments);
    QCOMPARE(run.exitCode, 101);
    QCOMPARE(run.standardOutput, QString());
    // The line break at the end of the message would otherwise give an additional empty part and a
    // count of 2.
    const QStringList lines = run.standardError.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("rx3xx-cli: ") && lines.first().contains(message),
             qPrintable(lines.first()));
    QCOMPARE(m_untouched.recordedLines().size(), receivedBefore);
    // Two rows name this folder as their target; being refused, they must not even have created
    // it.
    QVERIFY(!QFileInfo::exists(m_files.filePath("out")));
}

// Recognizes a writing command by its text: "AT+APN=cmiot" counts for its equals sign, AT+FACTORY
// and AT+RESET for their names. "+++" and AT+SHOW do not count, so a unit may have been greeted
// and read without failing the check.
bool TestCliBadInput::writesAnySetting(const QStringList &recorded)
{
    return std::any_of(recorded.cbegin(), recorded.cend(), [](const QString &line) {
        return line.contains('=') || line.startsWith("AT+FACTORY") || line.startsWith("AT+RESET");
    });
}

// The ports in these rows are placeholders. The command line is refused before they matter, so no
// simulator is needed and /dev/x does not have to exist.
void TestCliBadInput::invalidCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no command") << QStringList{"-p", "/dev/null"} << "no command given";
    QTest::newRow("unknown command")
        << QStringList{"-p", "/dev/null", "flash"} << "unknown command \"flash\"";
    QTest::newRow("no port") << QStringList{"show"} << "no unit given";
    // The names are equal as text here, so the repetition is found without looking at a device.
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
    // Restart and factory reset are refused until --yes is given; both rows leave it out.
    QTest::newRow("restart unconfirmed")
        << QStringList{"-p", "/dev/x", "op", "restart"} << "add --yes to go ahead";
    QTest::newRow("factory unconfirmed")
        << QStringList{"-p", "/dev/x", "op", "factory"} << "add --yes to go ahead";
    // --json is refused here because backup does not take it; the next row shows that op accepts
    // it for some operations at most.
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
    // The value is a proper number and fails only by its range, as 0.2 lies below 0.5; the next
    // row fails because it is no number at all.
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
    // Only the option's name is expected, so the rest of the wording is left open.
    QTest::newRow("unknown option") << QStringList{"--colour", "ports"} << "colour";
    QTest::newRow("missing ports file") << QStringList{"--ports-from", "/nonexistent", "show"}
                                        << "cannot read the ports file /nonexistent";
}

// Expects what refusedBeforeAnyPort() expects, except that no unit is there to be compared: status
// 101, nothing on standard output and a single error line with the program's name in front.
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
    // The command is the one from the row "unknown command". The whole of standard error is
    // compared, line break included, so a further line in either language would fail the test.
    const CliProcess::Result run = CliProcess::run({"--language", "zh", "-p", "/dev/x", "flash"});
    QCOMPARE(run.exitCode, 101);
    QCOMPARE(run.standardError, QString::fromUtf8("rx3xx-cli: 未知命令“flash”\n"));
}

// The first column holds the options of the simulator started for the row, the second what follows
// "-p" and its port on the command line. Without --type the simulator is an RX-300, which the
// expected messages on a device type mismatch rely on.
void TestCliBadInput::refusedOnTheUnit_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString otherModel = m_files.filePath("other.cfg");
    QFile file(otherModel);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A complete file apart from its model: it names an RX-330-V, so importing it into the default
    // RX-300 has to stop at the device type.
    file.write("Device Type:RX-330-V\r\nAccess Point Name:x\r\nOK\r\n\r\n");
    file.close();

    QTest::newRow("value not allowed")
        << QStringList() << QStringList{"set", "Transfer protocol=SCTP"}
        << "Transfer protocol: \"SCTP\" is not one of its values (TCP, UDP)";
    QTest::newRow("not on this model")
        << QStringList{"--type", "RX-300-V"} << QStringList{"set", "AT+DIOREPTIMES=0,5"}
        << "the RX-300-V has no such parameter";
    // The first value is acceptable and stands before the bad one. It must not be sent either, so
    // all values have to be checked before the first is written.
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
    // The value passes the program's own checks and is turned down by the unit, so this is the one
    // row in which a setting does go out.
    QTest::newRow("unit refuses the value")
        << QStringList{"--refuse", "AT+APN="} << QStringList{"set", "AT+APN=cmiot"}
        << "AT+APN=cmiot was not written";
    QTest::newRow("file of another model")
        << QStringList() << QStringList{"import", otherModel}
        << "Device Type Mismatch: the file is for RX-330-V, the unit is RX-300";
    // The same kind of file without its first line: a missing device type is a mismatch too, with
    // a message of its own.
    const QString noType = m_files.filePath("notype.cfg");
    QFile untyped(noType);
    QVERIFY(untyped.open(QIODevice::WriteOnly));
    untyped.write("Access Point Name:x\r\nOK\r\n\r\n");
    untyped.close();
    QTest::newRow("file without a device type")
        << QStringList() << QStringList{"diff", noType}
        << "Device Type Mismatch: the file names no device type, the unit is RX-300";
    // Without --flood-bytes the answer runs past the cap of 65536 bytes, so the program has to
    // stop reading by itself.
    QTest::newRow("unit floods its answer to +++")
        << QStringList{"--flood", "+++"} << QStringList{"show"}
        << "the unit answered +++ with more than 65536 bytes and no verdict, over the cap";
    // 40 bytes stay far below the cap. Here the answer ends without OK or ERROR, and the message
    // gives the number of bytes received instead.
    QTest::newRow("unit answers +++ without a verdict")
        << QStringList{"--flood", "+++", "--flood-bytes", "40"} << QStringList{"show"}
        << "the unit answered +++ with 40 bytes and no verdict";
    QTest::newRow("unit refuses the listing")
        << QStringList{"--refuse", "AT+SHOW"} << QStringList{"show"}
        << "the unit refused to list its parameters (ERROR to AT+SHOW)";
}

void TestCliBadInput::refusedOnTheUnit()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    SimulatorProcess unit;
    // Each row starts its own simulator, because the options differ and the record checked at the
    // end must hold nothing from another row.
    QVERIFY(unit.start(unitOptions));
    const CliProcess::Result run = CliProcess::run(QStringList{"-p", unit.portName()} + arguments);
    QCOMPARE(run.exitCode, 1);
    const QStringList errors = CliProcess::linesFor(run.standardError, unit.portName());
    // The message may stand in any of the unit's lines, since a failed unit can have more than
    // one. All of standard error is printed if it is missing.
    QVERIFY2(std::any_of(errors.cbegin(), errors.cend(),
                         [&](const QString &line) { return line.contains(message); }),
             qPrintable(run.standardError));
    // Only a value the unit itself refused was sent.
    const bool refusedByUnit = unitOptions.contains("AT+APN=");
    // contains() compares whole list elements, so true is expected for the row with the option
    // "AT+APN=" alone. The rows that refuse "+++" or AT+SHOW give false, and a setting in their
    // record fails the test.
    QCOMPARE(writesAnySetting(unit.recordedLines()), refusedByUnit);
}

// Another program holds the port: the serial library refuses it a second time.
void TestCliBadInput::portBusy()
{
    SimulatorProcess unit;
    QVERIFY(unit.start());
    // The holder keeps the port open until the function returns and so for the whole run of the
    // program.
    QSerialPort holder(unit.portName());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const CliProcess::Result run = CliProcess::run({"-p", unit.portName(), "show"});
    QCOMPARE(run.exitCode, 1);
    const QStringList errors = CliProcess::linesFor(run.standardError, unit.portName());
    // "failed" has to be a line of its own, while the reason is looked for as a part of a line.
    // The count of 1 makes sure that the refusal is not reported twice.
    QVERIFY2(
        errors.contains("failed") &&
            errors.filter("The serial port " + unit.portName() + " cannot be opened: ").size() == 1,
        qPrintable(run.standardError));
}

void TestCliBadInput::permissionRefusedSaysHowToGetAccess_data()
{
    // The language is stored as a number because the column has the type int; the mode is the
    // octal permission set on the device before the run.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("hint");

    QTest::newRow("the group may read and write")
        << int(PxMultiLanguage::English) << 0660
        << "Permission denied. Only members of the group \"%1\" may use it: add your user";
    QTest::newRow("the owner's alone") << int(PxMultiLanguage::English) << 0600
                                       << "Permission denied. Only its owner, the user \"%2\", "
                                          "may use it";
    // The hint is left empty because this row is checked against the translated texts and not
    // against a fixed one.
    QTest::newRow("Chinese") << int(PxMultiLanguage::Chinese) << 0660 << QString();
}

// As an ordinary user the pseudo-terminal of another user is refused; the line says why, in
// sentences, and how to get access, as the window does: by the device's group only where that
// group may use it, all of it in the language asked for, the system's reason too where Qt's
// translations hold it.
void TestCliBadInput::permissionRefusedSaysHowToGetAccess()
{
    QFETCH(int, language);
    QFETCH(int, mode);
    QFETCH(QString, hint);
    ProgramRun program;
    // Only root can start a program as another user. An ordinary user also owns the simulator's
    // pseudo-terminal and would not be refused.
    if (!ProgramRun::canRunAsOrdinaryUser() || ::geteuid() != 0) {
        QSKIP("needs root to run as another user");
    }
    SimulatorProcess unit;
    QVERIFY(unit.start());
    const QByteArray device = QFile::encodeName(unit.portName());
    // The mode is set after the simulator has created its port and before the program tries to
    // open it, so that the refusal depends on the row.
    QVERIFY(::chmod(device.constData(), static_cast<mode_t>(mode)) == 0);
    const ProgramRun::Result run = program.run(
        RX3XX_CLI_PATH,
        {"--language", PxMultiLanguage::languageCode(language), "-p", unit.portName(), "show"},
        "minimal");
    QCOMPARE(run.exitCode, 1);
    const QStringList errors =
        CliProcess::linesFor(QString::fromUtf8(run.standardError), unit.portName());

    // The words depend on the user: whether the device's group is one of the user's decides
    // them, so the line is checked against the hint, not against what this test's user is told.
    PxMultiLanguage::getInstance()->setLanguage(language);
    // translate() follows the language that this process has just been switched to, so the
    // expected line is built in the language the program was asked for. If no translation is
    // loaded, it returns the English text unchanged.
    const QString systemReason =
        QCoreApplication::translate("QIODevice", qt_error_string(EACCES).toUtf8().constData());
    const QString opening = CtPortOpenFailure::tr("The serial port %1 cannot be opened: %2")
                                .arg(unit.portName(), systemReason);
    // The language belongs to an instance shared by the whole process, so it is set back to
    // English as soon as the expected texts are built and before a check can leave the function.
    PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::English);
    QVERIFY2(errors.filter(opening).size() == 1, run.standardError.constData());
    // The check above has made sure that exactly one line matches, so value(0) is that line.
    const QString reason = errors.filter(opening).value(0);
    const QFileInfo info(unit.portName());
    if (language == PxMultiLanguage::English) {
        QVERIFY2(reason.contains(hint.arg(info.group(), info.owner())), qPrintable(reason));
    } else if (systemReason == qt_error_string(EACCES)) {
        // Equal texts mean that Qt's own translation was not found. The opening of the line has
        // been checked by then; only the two checks of the translated reason are left out.
        QSKIP("Qt's Chinese translations are not installed here");
    } else {
        // The system's reason must not appear in English anywhere in the output, not even beside
        // its translation.
        QVERIFY(!run.standardError.contains(qt_error_string(EACCES).toUtf8()));
        // The reason has to end with the Chinese full stop, as a sentence of its own.
        QVERIFY(reason.contains(systemReason + QString::fromUtf8("。")));
    }
}

void TestCliBadInput::oneFailureStopsNoOtherUnit()
{
    SimulatorProcess good;
    SimulatorProcess refusing;
    QVERIFY(good.start());
    QVERIFY(refusing.start({"--refuse", "AT+APN="}));
    // The unit that works is named last, behind one that refuses the value and one whose port does
    // not exist, so it is reached only if neither failure ends the run.
    const CliProcess::Result run =
        CliProcess::run({"-p", refusing.portName(), "-p", "/nonexistent/tty", "-p", good.portName(),
                         "set", "AT+APN=provisioned"});
    // Two of the three units failed, and the status counts them.
    QCOMPARE(run.exitCode, 2);
    // The simulator's own state is asked, so the test does not depend on the program's word that
    // the value was written.
    QCOMPARE(good.state().value("Access Point Name"), "provisioned");
    QVERIFY(CliProcess::linesFor(run.standardOutput, good.portName())
                .contains("read back: the unit holds every value written"));
    // The refusal is reported on standard error under the port of the unit that refused, while the
    // success above stands on standard output under its own.
    QVERIFY(CliProcess::linesFor(run.standardError, refusing.portName())
                .contains("AT+APN=provisioned was not written"));
}

// The tests use no window, so a plain QCoreApplication is enough and they run without a display.
QTEST_GUILESS_MAIN(TestCliBadInput)
#include "tst_clibadinput.moc"
