/*
 * Runs the command-line program as a separate process and judges it by its exit code, its two
 * output streams and the files it installs. The setup starts one simulated unit, saves its backup
 * and installs the program under a prefix; the tests then share all three. They ask that unit only
 * for backup, diff and show, never for a write. Tests with a _data method run once for each row,
 * and the diff rows each work on an edited copy of the saved backup.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "CliProcess.h"
#include "ProgramRun.h"
#include "SimulatorProcess.h"

// What a script or a technician's shell relies on: the help of each command, the manual page
// and the completion as installed, the JSON shapes, ports from standard input, --quiet, and a
// summary that lines up in Chinese too.
class TestCliScripting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandHelp_data();
    void commandHelp();
    void manualPageListsEveryOption();
    void installedCompletionAndManualPage_data();
    void installedCompletionAndManualPage();
    void portsJson();
    void diffJson_data();
    void diffJson();
    void portsFromStandardInput();
    void quietPrintsNoProgress();
    void chineseSummaryLinesUp();

private:
    static QByteArray fileBytes(const QString &path);
    QString editedBackup(const QByteArray &from, const QByteArray &to);

    // Shared by the tests, so one that wrote to this unit would change what later ones read.
    SimulatorProcess m_unit;
    // Holds unit.cfg and its edited copies; the folder goes when the test object does.
    QTemporaryDir m_files;
    ProgramRun m_program;
    // Path of the installed program. The completion and the manual page are found relative to it.
    QString m_installed;
};

void TestCliScripting::initTestCase()
{
    // The unit has to run before its port name is of use, and unit.cfg has to exist before
    // editedBackup() is called. QtTest runs no test function once a check fails here.
    QVERIFY(m_unit.start());
    QVERIFY(CliProcess::run({"-p", m_unit.portName(), "backup", m_files.filePath("unit.cfg")})
                .exitCode == 0);
    m_installed = m_program.installProgram("prefix");
    QVERIFY(!m_installed.isEmpty());
}

QByteArray TestCliScripting::fileBytes(const QString &path)
{
    // A file that cannot be opened and an empty one both give an empty array, so callers check the
    // content they need.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The unit's backup with one line edited.
QString TestCliScripting::editedBackup(const QByteArray &from, const QByteArray &to)
{
    QByteArray bytes = fileBytes(m_files.filePath("unit.cfg"));
    // Without this check a line the backup does not hold would give an unchanged copy, and the
    // test would fail later for a misleading reason. The empty name stops it at the caller's
    // check.
    if (!bytes.contains(from)) {
        return QString();
    }
    // Replaces every occurrence, so the text given must occur once in the backup: diffJson()
    // expects exactly one change.
    bytes.replace(from, to);
    // The name comes from the data row, such as "a value.cfg", so rows do not overwrite each
    // other's files. It needs a test that has data rows.
    const QString name = m_files.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".cfg");
    QFile file(name);
    // A short or failed write gives the empty name too. The file is closed on return, before the
    // caller starts a program that reads it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? name : QString();
}

void TestCliScripting::commandHelp_data()
{
    QTest::addColumn<QString>("command");
    // Both lists are samples: an option in neither of them is not checked for that command.
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("others");

    QTest::newRow("ports") << "ports" << QStringList{"--json"}
                           << QStringList{"--port", "--show-secrets", "--yes"};
    QTest::newRow("show") << "show" << QStringList{"--json", "--show-secrets", "--port"}
                          << QStringList{"--dry-run", "--yes", "--log-limit"};
    QTest::newRow("backup") << "backup" << QStringList{"--port", "--transcript-dir"}
                            << QStringList{"--json", "--force"};
    QTest::newRow("diff") << "diff" << QStringList{"--json", "--force"}
                          << QStringList{"--dry-run", "--yes"};
    QTest::newRow("import") << "import" << QStringList{"--dry-run", "--force"}
                            << QStringList{"--json", "--yes"};
    QTest::newRow("set") << "set" << QStringList{"--force", "--stay"}
                         << QStringList{"--json", "--dry-run"};
    QTest::newRow("log") << "log" << QStringList{"--log-limit"} << QStringList{"--json", "--force"};
    QTest::newRow("op") << "op" << QStringList{"--yes",      "--wait-boot", "--watch",
                                               "--interval", "--count",     "--json"}
                        << QStringList{"--force", "--dry-run"};
    QTest::newRow("edit") << "edit" << QStringList{"--output", "--force"}
                          << QStringList{"--port", "--json", "--transcript-dir"};
}

// "COMMAND --help" and "help COMMAND" give the command's synopsis and the options it takes,
// and no other's.
void TestCliScripting::commandHelp()
{
    QFETCH(QString, command);
    QFETCH(QStringList, own);
    QFETCH(QStringList, others);
    const CliProcess::Result asOption = CliProcess::run({command, "--help"});
    QCOMPARE(asOption.exitCode, 0);
    // Help that was asked for is a result, so it goes to standard output and nothing goes to
    // standard error.
    QCOMPARE(asOption.standardError, QString());
    QVERIFY2(asOption.standardOutput.startsWith("Usage: rx3xx-cli [options] " + command),
             qPrintable(asOption.standardOutput));
    const CliProcess::Result asCommand = CliProcess::run({"help", command});
    QCOMPARE(asCommand.exitCode, 0);
    // As both forms print the same text, the option checks below need only look at one of them.
    QCOMPARE(asCommand.standardOutput, asOption.standardOutput);
    for (const QString &option : own) {
        // The word boundary keeps a longer name from counting: "--port\b" does not match in
        // "--ports-from", where an "s" follows. A hyphen is a boundary, though, so "--log" would
        // match in "--log-limit".
        QVERIFY2(asOption.standardOutput.contains(QRegularExpression(option + "\\b")),
                 qPrintable(option + "\n" + asOption.standardOutput));
    }
    for (const QString &option : others) {
        QVERIFY2(!asOption.standardOutput.contains(QRegularExpression(option + "\\b")),
                 qPrintable(option + "\n" + asOption.standardOutput));
    }
}

// Every option of --help has its entry in the manual page, and the page describes the JSON
// members a script reads.
void TestCliScripting::manualPageListsEveryOption()
{
    const CliProcess::Result help = CliProcess::run({"--help"});
    QCOMPARE(help.exitCode, 0);
    const QString page =
        QString::fromUtf8(fileBytes(QString(CONFIGTOOL_BINARY_DIR) + "/resources/rx3xx-cli.1"));
    QVERIFY(!page.isEmpty());
    QStringList options;
    // Captures the name without its leading hyphens, "log-limit" for "--log-limit". The lookbehind
    // passes over hyphens that follow a letter, a digit or another hyphen.
    for (auto match =
             QRegularExpression("(?<![\\w-])--([a-z][a-z-]*)").globalMatch(help.standardOutput);
         match.hasNext();) {
        options << match.next().captured(1);
    }
    options.removeDuplicates();
    // A lower bound, so that a help text the pattern no longer matches cannot leave the loop below
    // with nothing to check.
    QVERIFY2(options.size() >= 18, qPrintable(options.join(' ')));
    for (const QString &option : options) {
        // An entry's line: ".B \-\-stay", ".BI \-\-log\-limit " MIB"", ".BR \-q ", " \-\-quiet".
        const QString name = R"(\-\-)" + QString(option).replace("-", R"(\-)");
        // The name must stand on a bold macro line, and the lookahead refuses a longer option: for
        // "port", the entry of "ports\-from" does not count, nor would "port\-x". The multiline
        // option lets ^ match at the start of each line of the page.
        const QRegularExpression entry("^\\.B[IR]? .*" + QRegularExpression::escape(name) +
                                           "(?![a-z]|\\\\-)",
                                       QRegularExpression::MultilineOption);
        QVERIFY2(page.contains(entry), qPrintable(option));
    }
    const QString json = page.mid(page.indexOf(".SH JSON"));
    for (const char *member : {"ok", "error", "errors", "secret", "valueText", "changes", "refused",
                               "vendorId", "serialNumber"}) {
        QVERIFY2(json.contains(QString(member)), member);
    }
}

void TestCliScripting::installedCompletionAndManualPage_data()
{
    // The command line as the shell splits it; the last word is the one being completed.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("a command") << QStringList{"rx3xx-cli", "-p", "/dev/ttyUSB0", "sh"}
                               << QStringList{"show"};
    QTest::newRow("an operation") << QStringList{"rx3xx-cli", "op", "re"} << QStringList{"restart"};
    QTest::newRow("a command on files") << QStringList{"rx3xx-cli", "ed"} << QStringList{"edit"};
    QTest::newRow("an option") << QStringList{"rx3xx-cli", "show", "--show-"}
                               << QStringList{"--show-secrets"};
    // The empty last word stands for a cursor after a space, with nothing typed yet.
    QTest::newRow("a language") << QStringList{"rx3xx-cli", "--language", ""}
                                << QStringList{"en", "zh"};
}

// cmake --install puts the completion where bash-completion finds it, and the page where man
// does; the completion offers what the program takes.
void TestCliScripting::installedCompletionAndManualPage()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    const QString prefix = QFileInfo(m_installed).absolutePath() + "/..";
    const QString completion = prefix + "/share/bash-completion/completions/rx3xx-cli";
    QVERIFY(QFileInfo(completion).isFile());
    // A gzip file starts with these two bytes, so the page must really be compressed, not just
    // named so.
    QVERIFY(fileBytes(prefix + "/share/man/man1/rx3xx-cli.1.gz").startsWith("\x1f\x8b"));
    const QString library = "/usr/share/bash-completion/bash_completion";
    // The skip comes after the checks of the installed files, so those run on a computer without
    // bash-completion too.
    if (!QFileInfo::exists(library)) {
        QSKIP("bash-completion is not installed");
    }
    QStringList quoted;
    for (const QString &word : words) {
        // The quotes keep an empty word as an element of its own. Unquoted it would vanish, and
        // COMP_CWORD would point past the end of the array. The words themselves must hold no
        // single quote.
        quoted << "'" + word + "'";
    }
    // Sets by hand the variables bash sets before it calls a completion function. COMP_CWORD is
    // the index of the last word, 2 for "rx3xx-cli op re", and COMP_POINT puts the cursor at the
    // end of the line. The replies are then printed one a line.
    const QString script =
        QStringLiteral("source %1; source %2; COMP_WORDS=(%3); COMP_CWORD=%4; "
                       "COMP_LINE=\"${COMP_WORDS[*]}\"; COMP_POINT=${#COMP_LINE}; "
                       "_rx3xx_cli; printf '%s\\n' \"${COMPREPLY[@]}\"")
            .arg(library, completion, quoted.join(' '))
            .arg(words.size() - 1);
    QProcess shell;
    shell.start("bash", {"-c", script});
    QVERIFY(shell.waitForFinished(10000));
    // With no reply printf still prints one empty line; skipping empty parts turns that into an
    // empty list.
    const QStringList replies =
        QString::fromUtf8(shell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(replies == offered, qPrintable(replies.join(' ') + shell.readAllStandardError()));
}

// Each port the system lists, with the members the manual page names.
void TestCliScripting::portsJson()
{
    const CliProcess::Result run = CliProcess::run({"ports", "--json"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    // Output that is not JSON would also give an empty array, the same as a computer without
    // ports, so the parse error is checked as well.
    const QJsonArray ports = QJsonDocument::fromJson(run.standardOutput.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QList<QSerialPortInfo> system = QSerialPortInfo::availablePorts();
    QCOMPARE(ports.size(), system.size());
    // Compared by position: the program has to keep the order in which Qt lists the ports.
    for (int i = 0; i < ports.size(); ++i) {
        const QJsonObject port = ports.at(i).toObject();
        // keys() returns the names sorted, so the expected list is alphabetical whatever the order
        // printed. A member too many fails as well as a missing one.
        QCOMPARE(port.keys(), QStringList({"description", "maker", "port", "productId",
                                           "serialNumber", "vendorId"}));
        QCOMPARE(port.value("port").toString(), system.at(i).systemLocation());
        // A port without a USB vendor has the member as null; it is not left out.
        QCOMPARE(port.value("vendorId").isNull(), !system.at(i).hasVendorIdentifier());
    }
}

void TestCliScripting::diffJson_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("secret");
    // The new value as printed, which for a secret is the mask and not the text put into the file.
    QTest::addColumn<QString>("shownTo");
    QTest::addColumn<int>("refused");

    QTest::newRow("a value") << QByteArray("Access Point Name:cmnet")
                             << QByteArray("Access Point Name:fleet") << true << "Access Point Name"
                             << false << "fleet" << 0;
    QTest::newRow("a password, masked") << QByteArray("PPP Authentication Password:pppsecret")
                                        << QByteArray("PPP Authentication Password:other") << true
                                        << "PPP Authentication Password" << true << "********" << 0;
    // A refused value is still listed among the changes; it is also counted in "refused" and makes
    // "ok" false.
    QTest::newRow("a value an import refuses")
        << QByteArray("Transfer protocol:TCP") << QByteArray("Transfer protocol:SCTP") << false
        << "Transfer protocol" << false << "SCTP" << 1;
}

// One object for one unit: its changes with their labels, whether each is secret, and the
// values an import would refuse; a unit with a refusal is not ok, as its import would not be.
void TestCliScripting::diffJson()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, ok);
    QFETCH(QString, label);
    QFETCH(bool, secret);
    QFETCH(QString, shownTo);
    QFETCH(int, refused);
    const QString file = editedBackup(from, to);
    QVERIFY(!file.isEmpty());
    const CliProcess::Result run =
        CliProcess::run({"-p", m_unit.portName(), "diff", file, "--json"});
    // Status 1 in every row, also where "ok" is true: the status tells that the unit and the file
    // differ.
    QCOMPARE(run.exitCode, 1);
    const QJsonObject unit = QJsonDocument::fromJson(run.standardOutput.toUtf8()).object();
    QCOMPARE(unit.value("port").toString(), m_unit.portName());
    QCOMPARE(unit.value("ok").toBool(), ok);
    QCOMPARE(unit.contains("error"), !ok);
    QCOMPARE(unit.value("refused").toArray().size(), refused);
    const QJsonArray changes = unit.value("changes").toArray();
    QCOMPARE(changes.size(), 1);
    const QJsonObject change = changes.first().toObject();
    QCOMPARE(change.keys(), QStringList({"from", "label", "prefix", "secret", "to"}));
    QCOMPARE(change.value("label").toString(), label);
    QCOMPARE(change.value("secret").toBool(), secret);
    QCOMPARE(change.value("to").toString(), shownTo);
    // The password row changes the file's value only, so the unit's own password would show up in
    // "from" if just the new value were masked.
    QVERIFY(!run.standardOutput.contains("pppsecret"));
}

// "--ports-from -" takes the ports a script pipes in, as a file would give them.
void TestCliScripting::portsFromStandardInput()
{
    SimulatorProcess second;
    // Another type than the shared unit's, so the second result can be told from the first.
    QVERIFY(second.start({"--type", "RX-330-V"}));
    QProcess cli;
    cli.start(RX3XX_CLI_PATH, {"--ports-from", "-", "--quiet", "show", "--json"});
    QVERIFY(cli.waitForStarted());
    // Four lines for two units: the comment and the blank line must not be taken for ports.
    cli.write(("# two units\n" + m_unit.portName() + "\n\n" + second.portName() + "\n").toUtf8());
    // The end of input tells the program that the list of ports is complete.
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonArray units = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    QCOMPARE(units.size(), 2);
    QCOMPARE(units.at(0).toObject().value("port").toString(), m_unit.portName());
    QCOMPARE(units.at(1).toObject().value("deviceType").toString(), "RX-330-V");
}

// Progress lines are for a person watching; --quiet leaves the results, the errors and the
// summary.
void TestCliScripting::quietPrintsNoProgress()
{
    const QStringList arguments{"-p", m_unit.portName(), "-p", "/nonexistent/tty", "show"};
    const CliProcess::Result loud = CliProcess::run(arguments);
    // Shows that the progress text does appear without --quiet; otherwise its absence below would
    // prove nothing.
    QVERIFY(CliProcess::linesFor(loud.standardError, m_unit.portName())
                .contains("reading the listing"));
    const CliProcess::Result quiet = CliProcess::run(arguments + QStringList{"--quiet"});
    // One of the two ports cannot be opened, which is enough for status 1, though the other unit's
    // values are printed in full.
    QCOMPARE(quiet.exitCode, 1);
    QCOMPARE(quiet.standardOutput, loud.standardOutput);
    QCOMPARE(CliProcess::linesFor(quiet.standardError, m_unit.portName()), QStringList());
    const QStringList failed = CliProcess::linesFor(quiet.standardError, "/nonexistent/tty");
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().contains("cannot be opened"), qPrintable(failed.first()));
    QVERIFY(quiet.standardError.contains(QRegularExpression("Port +Device type +Result +Time")));
}

// The columns of the summary start at one terminal column in every row, also where a Chinese
// character takes two.
void TestCliScripting::chineseSummaryLinesUp()
{
    const CliProcess::Result run = CliProcess::run(
        {"--language", "zh", "--quiet", "-p", m_unit.portName(), "-p", "/nonexistent/tty", "show"});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.standardError.split('\n', Qt::SkipEmptyParts);
    const int header = lines.indexOf(QRegularExpression(QString::fromUtf8("^串口 .*")));
    QVERIFY2(header >= 0, qPrintable(run.standardError));
    // Cuts off what comes before the summary, such as the error of the port that cannot be opened.
    // What is left must be the header and one row for each of the two ports.
    const QStringList table = lines.mid(header);
    QCOMPARE(table.size(), 3);
    // Gives the terminal columns at which a row's cells start. A cell starts at the beginning of
    // the row or after at least two spaces; a single space belongs to the cell, as in "Device
    // type".
    const auto columnStarts = [](const QString &row) {
        QVector<int> starts;
        int column = 0;
        bool blankBefore = true;
        for (int i = 0; i < row.size(); ++i) {
            const bool blank = row.at(i) == ' ';
            if (!blank && blankBefore && (i == 0 || row.mid(i - 2, 2) == "  ")) {
                starts << column;
            }
            blankBefore = blank;
            // Counts terminal columns, not characters: in "串口  x" the x has index 4 but starts at
            // column 6, as the two Chinese characters take four columns and the spaces two.
            column += row.at(i).unicode() >= 0x2e80 ? 2 : 1;
        }
        return starts;
    };
    const QVector<int> starts = columnStarts(table.first());
    // Every row must give the same four starts as the header, so an empty cell would fail too: its
    // start would be missing.
    QCOMPARE(starts.size(), 4);
    for (const QString &row : table.mid(1)) {
        QVERIFY2(columnStarts(row) == starts, qPrintable(table.join('\n')));
    }
}

// Needs no display, as it creates no GUI application. The .moc file is included because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCliScripting)
#include "tst_cliscripting.moc"
