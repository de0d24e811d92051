/*
 * Turns the command line into the fields the rest of the program works from, and makes the help
 * texts. Two tables, one of commands and one of operations, hold the words the user may type.
 * parse copies the plain switches first and then runs a chain of readers and checks that stops at
 * the first one to fail, with the reason in message. The order of that chain matters, since later
 * steps use the command, files, ports and operation that earlier ones stored. Files given as input
 * are read here already, before a command is run.
 */
#include "CtCliOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "CtCliParameterReport.h"
#include "CtCommandValue.h"
#include "CtLineCheck.h"
#include "CtParameterValues.h"
#include "PxMultiLanguage.h"

namespace {
// The tables below spell these names again as plain text. commandHelp compares the two, so an
// option spelled differently there would silently drop out of a command's help.
const QString portOption = QStringLiteral("port");
const QString baudOption = QStringLiteral("baud");
const QString checkOption = QStringLiteral("check");
const QString portsFromOption = QStringLiteral("ports-from");
const QString jsonOption = QStringLiteral("json");
const QString secretsOption = QStringLiteral("show-secrets");
const QString dryRunOption = QStringLiteral("dry-run");
const QString forceOption = QStringLiteral("force");
const QString yesOption = QStringLiteral("yes");
const QString waitBootOption = QStringLiteral("wait-boot");
const QString stayOption = QStringLiteral("stay");
const QString quietOption = QStringLiteral("quiet");
const QString transcriptOption = QStringLiteral("transcript-dir");
const QString logLimitOption = QStringLiteral("log-limit");
const QString languageOption = QStringLiteral("language");
const QString recordOption = QStringLiteral("record");
const QString noRecordOption = QStringLiteral("no-record");
const QString outputOption = QStringLiteral("output");
const QString watchOption = QStringLiteral("watch");
const QString intervalOption = QStringLiteral("interval");
const QString countOption = QStringLiteral("count");
const QString helpOption = QStringLiteral("help");
const QString helpCommand = QStringLiteral("help");

// The options every command that talks to units takes.
const char *const UnitOptions[] = {"port",      "ports-from", "baud",     "check",
                                   "wait-boot", "stay",       "quiet",    "transcript-dir",
                                   "language",  "record",     "no-record"};

// A row of the command table. The texts are only marked for translation in the table, which is
// built at program start; tr() is applied when a help text is made, so they follow the translator
// installed by then.
struct CommandEntry
{
    const char *name;
    CtCliOptions::Command command;
    const char *synopsis;    // tr() source
    const char *description; // tr() source
    // Its own options, besides those every command that talks to units takes.
    QStringList options;
};

// The rows appear in the general help in this order. The options of a row decide what the
// command's help lists, not what is accepted: refusing a switch is the work of checkSwitches and
// readWatch, so a new option may need a change there as well.
const CommandEntry Commands[] = {
    {"ports",
     CtCliOptions::Ports,
     QT_TRANSLATE_NOOP("CtCliOptions", "ports [--json]"),
     QT_TRANSLATE_NOOP("CtCliOptions", "Lists the serial ports of this computer."),
     {QStringLiteral("json")}},
    {"show",
     CtCliOptions::Show,
     QT_TRANSLATE_NOOP("CtCliOptions", "show [FILE] [--json]"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Prints the device type and every parameter of each unit, passwords "
                       "masked; with FILE and no unit, those of the parameter file."),
     {QStringLiteral("json"), QStringLiteral("show-secrets")}},
    {"backup",
     CtCliOptions::Backup,
     QT_TRANSLATE_NOOP("CtCliOptions", "backup PATH"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Saves each unit's listing into a parameter file, as the window's "
                       "Backup does. With several units PATH is a folder."),
     {}},
    {"diff",
     CtCliOptions::Diff,
     QT_TRANSLATE_NOOP("CtCliOptions", "diff FILE [B] [--json]"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Prints what an import of FILE would change on each unit, and the "
                       "values an import would refuse; with two files and no unit, how they "
                       "differ (exit status 1 if they do)."),
     {QStringLiteral("json"), QStringLiteral("show-secrets"), QStringLiteral("force")}},
    {"import",
     CtCliOptions::Import,
     QT_TRANSLATE_NOOP("CtCliOptions", "import FILE [--dry-run] [--force]"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Writes the values of FILE that differ from each unit's, then reads "
                       "them back. A unit gets all of them or none."),
     {QStringLiteral("dry-run"), QStringLiteral("force")}},
    {"set",
     CtCliOptions::Set,
     QT_TRANSLATE_NOOP("CtCliOptions", "set KEY=VALUE... [--force]"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Writes values, then reads them back. KEY is a listing label or a "
                       "command line such as AT+APN=cmiot; a list takes its item's text or "
                       "value. A unit gets all of them or none."),
     {QStringLiteral("force")}},
    {"log",
     CtCliOptions::Log,
     QT_TRANSLATE_NOOP("CtCliOptions", "log PATH"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Saves each unit's device log into PATH. With several units PATH is a "
                       "folder."),
     {QStringLiteral("log-limit")}},
    {"op",
     CtCliOptions::Operate,
     QT_TRANSLATE_NOOP("CtCliOptions", "op sim|signal|version|imei|time|restart|factory"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Runs an operation on each unit; restart and factory take it out of "
                       "service and need --yes. op signal prints a sample of the signal (dBm, "
                       "rssi, ber, band and a bar); with --watch one every --interval seconds "
                       "until --count samples or Ctrl-C, all units in one stream, with --json "
                       "one JSON object a line."),
     {QStringLiteral("yes"), QStringLiteral("watch"), QStringLiteral("interval"),
      QStringLiteral("count"), QStringLiteral("json")}},
    {"edit",
     CtCliOptions::Edit,
     QT_TRANSLATE_NOOP("CtCliOptions", "edit FILE KEY=VALUE... [--output NEW] [--force]"),
     QT_TRANSLATE_NOOP("CtCliOptions",
                       "Changes values of the parameter file FILE, with no unit, as set checks "
                       "them; the file is written whole or not at all, every other line as it "
                       "stood. Exit status 1 when a value is refused (nothing written)."),
     {QStringLiteral("output"), QStringLiteral("force"), QStringLiteral("language")}},
};

// Matches the whole name with its letter case and gives nullptr for an unknown one. The pointer
// leads into the table and stays valid for the whole run.
const CommandEntry *commandNamed(const QString &name)
{
    const auto found = std::find_if(std::begin(Commands), std::end(Commands),
                                    [&](const CommandEntry &entry) { return name == entry.name; });
    return found == std::end(Commands) ? nullptr : found;
}

// The command line's words for the engine's device operations.
struct OperationName
{
    const char *name;
    CtDeviceOperation::Kind operation;
};

// readOperation looks up the word after op here. The messages of readCommand and readOperation and
// the synopsis of op repeat these words, so a new row has to be added to them too.
const OperationName OperationNames[] = {
    {"sim", CtDeviceOperation::SimCheck},         {"signal", CtDeviceOperation::SignalQuery},
    {"version", CtDeviceOperation::VersionQuery}, {"imei", CtDeviceOperation::ImeiQuery},
    {"time", CtDeviceOperation::TimeSet},         {"restart", CtDeviceOperation::Restart},
    {"factory", CtDeviceOperation::FactoryReset},
};

// The device a port names, whatever link leads to it; the path itself for one that does not
// exist (its open fails on its own).
QString deviceOf(const QString &port)
{
    // canonicalFilePath follows links and is empty for a path that does not exist. If
    // /dev/serial/by-id/usb-x links to /dev/ttyUSB0, both names give /dev/ttyUSB0 and can be seen
    // to be one device.
    const QString canonical = QFileInfo(port).canonicalFilePath();
    return canonical.isEmpty() ? port : canonical;
}
} // namespace

// Reads the language straight from the arguments, without a parser, so that it can be known before
// the first text is translated. The code is returned as typed; parse is where an unknown one is
// refused. Without the option the answer is English.
QString CtCliOptions::languageOf(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A --language at the very end has no value to return, so the loop passes over it; parse
        // then reports the missing value.
        if (argument == QLatin1String("--language") && i + 1 < arguments.size()) {
            return arguments.at(i + 1);
        }
        if (argument.startsWith(QLatin1String("--language="))) {
            // The text "--language=" is 11 characters long, so "--language=zh" leaves "zh".
            return argument.mid(11);
        }
    }
    return PxMultiLanguage::languageCode(PxMultiLanguage::English);
}

// The one list behind both the parser and the help of each command. An option with a value name
// takes a value, one without is a plain switch. Where there is a short name, the long one must
// come last, because commandHelp identifies an option by its last name.
QList<QCommandLineOption> CtCliOptions::optionList()
{
    return {
        {{QStringLiteral("p"), portOption},
         tr("A unit's serial port; may be repeated. Two names of one device are refused."),
         tr("port")},
        {portsFromOption, tr("Reads the ports from a file, one a line; - reads standard input."),
         tr("file")},
        {{QStringLiteral("b"), baudOption}, tr("Baud rate (default 115200)."), tr("baud")},
        {checkOption, tr("Data bits, parity (N, O, E) and stop bits (default 8N1)."),
         QStringLiteral("8N1")},
        {jsonOption, tr("ports, show, diff: JSON (an array of objects for several units); op "
                        "signal: one JSON object a sample, one a line.")},
        {secretsOption, tr("show, diff: the passwords as they are instead of masked.")},
        {dryRunOption, tr("import: lists what would be written, writes nothing.")},
        {forceOption, tr("import, set, diff: also a value that no item of a list carries.")},
        {yesOption, tr("op restart, op factory: yes, take the unit out of service.")},
        {waitBootOption, tr("Waits for the unit's boot text and answers it, instead of +++.")},
        {stayOption, tr("Leaves the unit in its configuration mode (no AT+QUIT).")},
        {{QStringLiteral("q"), quietOption},
         tr("No progress lines: only the results and the errors.")},
        {transcriptOption,
         tr("Appends each unit's transcript, passwords masked, to its file in this folder."),
         tr("folder")},
        {logLimitOption, tr("log: stops a device log past this many MiB (default 256)."),
         tr("MiB")},
        {languageOption, tr("Language of the texts: en (default) or zh."), tr("language")},
        {recordOption,
         tr("The station's record: a SQLite file or postgresql://user@host/database (the "
            "password from ~/.pgpass or PGPASSWORD)."),
         tr("target")},
        {noRecordOption, tr("Keeps no record of this run and does not ask for the IMEI.")},
        {outputOption, tr("edit: writes the edited file here instead of over FILE."), tr("file")},
        {watchOption, tr("op signal: samples the signal again and again.")},
        {intervalOption, tr("op signal --watch: seconds between samples (default 1)."),
         tr("seconds")},
        {countOption, tr("op signal --watch: stops after this many samples."), tr("count")},
    };
}

QString CtCliOptions::generalDescription()
{
    QString commands;
    // The list is made from the table, so a new row shows up in the general help by itself.
    for (const CommandEntry &entry : Commands) {
        commands += QStringLiteral("  %1\n").arg(tr(entry.synopsis));
    }
    // The record's history takes options of its own and is read before these (CtCliHistory).
    commands += QStringLiteral("  %1\n").arg(tr("history [IMEI] [--since DATE] [--json] [--export "
                                                "FILE.csv] (history --help)"));
    return tr("Configures RX-3XX units over their serial ports, many at once.\n\n"
              "Commands (rx3xx-cli help COMMAND or COMMAND --help tells more):\n"
              "%1\n"
              "With several units PATH of backup and log names a folder, one file per unit, "
              "and so does\n--transcript-dir: each file is named after its port's path under "
              "/dev, its folders\njoined by \"_\" (/dev/serial/by-id/usb-x gives "
              "serial_by-id_usb-x.cfg); two ports whose\nfiles would share a name are "
              "refused. The exit status is the number of units that failed\n(at most 100; "
              "diff counts a unit that differs), 101 for a command line or input that is\nnot "
              "valid (nothing is then sent to any unit).")
        .arg(commands);
}

QString CtCliOptions::commandHelp(const QString &name)
{
    // The name must be a known command: the entry is used without a test, and showHelp has already
    // turned away unknown names.
    const CommandEntry *entry = commandNamed(name);
    QStringList wanted = entry->options;
    // ports and edit talk to no unit, so the shared options are left out of their help. show and
    // diff keep them, since they work on units as well as on files.
    if (entry->command != Ports && entry->command != Edit) {
        for (const char *option : UnitOptions) {
            wanted << QLatin1String(option);
        }
    }
    QString text = tr("Usage: rx3xx-cli [options] %1\n\n%2\n\nOptions:\n")
                       .arg(tr(entry->synopsis), tr(entry->description));
    for (const QCommandLineOption &option : optionList()) {
        // The last name is the long one, as the tables spell it: the option with the names p and
        // port is compared as "port".
        if (!wanted.contains(option.names().last())) {
            continue;
        }
        QStringList names;
        for (const QString &optionName : option.names()) {
            // One letter gets one dash and a longer name two, so the port option reads "-p, --port
            // <port>".
            names << (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                         optionName;
        }
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) {
            shown += QStringLiteral(" <%1>").arg(option.valueName());
        }
        text += QStringLiteral("  %1\n      %2\n").arg(shown, option.description());
    }
    return text;
}

CtCliOptions::Outcome CtCliOptions::parse(const QStringList &arguments, QString *message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(generalDescription());
    // In this mode -port means --port; by default the parser would take it as the separate letters
    // p, o, r and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(optionList());
    parser.addPositionalArgument(QStringLiteral("command"), tr("What to do, see above."));
    // parse only reports, whereas process() would print and end the program itself; here the
    // caller decides from the Outcome and the message.
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return Invalid;
    }
    const QStringList positional = parser.positionalArguments();
    // Help is answered before the command's arguments are looked at, so "import --help" needs
    // neither a file nor a port. value(0) is an empty string when there is no positional argument.
    if (parser.isSet(helpOption) || positional.value(0) == helpCommand) {
        return showHelp(parser, positional, message);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        *message = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                 QCoreApplication::applicationVersion());
        return HelpShown;
    }
    const QString language = parser.value(languageOption);
    if (parser.isSet(languageOption) && PxMultiLanguage::languageOfCode(language) < 0) {
        *message = tr("unknown language \"%1\": en or zh").arg(language);
        return Invalid;
    }
    // The switches are stored before the chain below because its checks read the fields: readWatch
    // uses watch, checkPortsApart uses transcriptDir, checkSwitches uses json and output among
    // others.
    json = parser.isSet(jsonOption);
    showSecrets = parser.isSet(secretsOption);
    dryRun = parser.isSet(dryRunOption);
    force = parser.isSet(forceOption);
    waitBoot = parser.isSet(waitBootOption);
    stay = parser.isSet(stayOption);
    quiet = parser.isSet(quietOption);
    transcriptDir = parser.value(transcriptOption);
    output = parser.value(outputOption);
    watch = parser.isSet(watchOption);
    // Each step runs only if the one before it succeeded, so message holds the first problem
    // alone. readCommand comes first because it sets command, path and files, which readPorts and
    // the checks use. readOperation must precede readWatch and checkSwitches, which ask whether
    // the operation repeats. The ports must be known before checkPortsApart compares them. Moving
    // a step ahead of what it depends on would have it judge default values.
    const bool valid =
        readCommand(positional, message) &&
        readLineSettings(parser.value(baudOption), parser.value(checkOption), message) &&
        readLogLimit(parser.value(logLimitOption), message) &&
        readPorts(parser.values(portOption), parser.value(portsFromOption), message) &&
        (command != Operate ||
         readOperation(positional.value(1), parser.isSet(yesOption), message)) &&
        readWatch(parser.value(intervalOption), parser.value(countOption), message) &&
        checkSwitches(message) && checkPortsApart(message) && checkTarget(message) &&
        readRecord(parser.value(recordOption), parser.isSet(noRecordOption), message);
    return valid ? Run : Invalid;
}

// "COMMAND --help" and "help COMMAND" show the command's own help; --help or "help" alone the
// whole program's.
CtCliOptions::Outcome CtCliOptions::showHelp(const QCommandLineParser &parser,
                                             const QStringList &positional, QString *message)
{
    // "help set" has the name in second place, "set --help" in first. value() gives an empty
    // string past the end, so help alone and --help alone both lead to the general text.
    const QString name = positional.value(positional.value(0) == helpCommand ? 1 : 0);
    if (name.isEmpty()) {
        *message = parser.helpText();
        return HelpShown;
    }
    if (commandNamed(name) == nullptr) {
        *message = tr("unknown command \"%1\"").arg(name);
        return Invalid;
    }
    *message = commandHelp(name);
    return HelpShown;
}

// Makes the name of a port's file from its path as given: the path is made absolute and tidied,
// but links are not followed, so the file is named after the link and not after the device behind
// it. Outside /dev only the last part counts: /tmp/a/tty1 gives tty1.
QString CtCliOptions::fileStemOf(const QString &port)
{
    const QString path = QDir::cleanPath(QFileInfo(port).absoluteFilePath());
    const QString devices = QStringLiteral("/dev/");
    if (path.startsWith(devices)) {
        return path.mid(devices.size()).replace(QLatin1Char('/'), QLatin1Char('_'));
    }
    return QFileInfo(path).fileName();
}

// Finds the command and stores its arguments: files for a command on files alone, path for one
// file or folder, fileLines for the content of a file to compare or import, assignments for set
// and edit.
bool CtCliOptions::readCommand(const QStringList &positional, QString *message)
{
    if (positional.isEmpty()) {
        *message = tr("no command given: ports, show, backup, diff, import, set, log, op or edit");
        return false;
    }
    const QString name = positional.first();
    const CommandEntry *entry = commandNamed(name);
    if (entry == nullptr) {
        *message = tr("unknown command \"%1\"").arg(name);
        return false;
    }
    command = entry->command;
    const QStringList rest = positional.mid(1);
    // This goes first because show and diff exist in two forms, told apart by their number of
    // arguments. Once it has taken the arguments, an empty message is the sign of success.
    if (readFileCommand(rest, message)) {
        return message->isEmpty();
    }
    switch (command) {
    case Backup:
    case Log:
    case Diff:
    case Import:
        if (rest.size() != 1) {
            *message = tr("%1 takes one file name").arg(name);
            return false;
        }
        path = rest.first();
        // For backup and log the path is a target, which checkTarget looks at later. For diff and
        // import it is a source and is read now, so an unreadable file ends the parsing at this
        // point.
        return (command != Diff && command != Import) ||
               CtCliChangeSet::readFile(path, &fileLines, message);
    case Set:
        if (rest.isEmpty()) {
            *message = tr("set takes one KEY=VALUE or more");
            return false;
        }
        return readAssignments(rest, message);
    case Operate:
        // Only the number of words is checked here; the word itself is looked up by readOperation,
        // later in the chain of parse.
        if (rest.size() != 1) {
            *message = tr("op takes one operation: sim, signal, version, imei, time, restart or "
                          "factory");
            return false;
        }
        return true;
    // ports and the unit form of show arrive here; neither takes a further word.
    default:
        if (!rest.isEmpty()) {
            *message = tr("%1 takes no argument, \"%2\" is one too many").arg(name, rest.first());
            return false;
        }
        return true;
    }
}

// Each key names a catalogue parameter once, by its label or its command, and each value fits
// in one command line; whether the unit's model has the parameter and takes the value is the
// unit's to tell.
bool CtCliOptions::readAssignments(const QStringList &arguments, QString *message)
{
    // Holds the catalogue keys, not the words typed, so a parameter named once by its label and
    // once by its command is still found to be named twice.
    QStringList keys;
    for (const QString &argument : arguments) {
        CtCliChangeSet::Assignment assignment;
        if (!CtCliChangeSet::parseAssignment(argument, &assignment, message)) {
            return false;
        }
        const QString label = CtCliParameterReport::bareLabel(*assignment.parameter);
        // The refusal names the parameter by its label and leaves out the value, which could be a
        // password.
        if (!CtParameterValues::isSendable(assignment.value)) {
            *message = CtCommandValue::refusalText(label);
            return false;
        }
        if (keys.contains(assignment.parameter->key)) {
            *message = tr("%1 is named twice: give each parameter one value").arg(label);
            return false;
        }
        keys << assignment.parameter->key;
        // Assignments are appended one by one, so those before a refused argument stay in the
        // list; they do no more, since the failure makes parse return Invalid.
        assignments << assignment;
    }
    return true;
}

bool CtCliOptions::readsFilesOnly() const
{
    // files is filled by readCommand, so the answer holds only after that step. The ports command
    // gives false here although it needs no unit either.
    return !files.isEmpty();
}

// Takes the arguments of a command on files alone; false for one that is no such command. A
// problem with one is left in message: its keys are checked as those of set.
bool CtCliOptions::readFileCommand(const QStringList &rest, QString *message)
{
    // The caller tells success from failure by whether message is empty, so text left over from
    // earlier would be taken for a problem.
    message->clear();
    if (command == Edit) {
        if (rest.size() < 2) {
            *message = tr("edit takes a file name and one KEY=VALUE or more");
        } else {
            files = rest.mid(0, 1);
            // The returned value is not needed: a refused assignment has put its reason into
            // message, and this method returns true for an edit in either case.
            readAssignments(rest.mid(1), message);
        }
        return true;
    }
    // The number of arguments decides: "show a.cfg" reads a file and "show" alone asks units;
    // "diff a.cfg b.cfg" compares two files, while "diff a.cfg" compares one with units and is
    // left to readCommand.
    const bool fileShow = command == Show && rest.size() == 1;
    const bool fileDiff = command == Diff && rest.size() == 2;
    if (!fileShow && !fileDiff) {
        return false;
    }
    files = rest;
    return true;
}

// Looks the word up with its letter case and stores the operation. needsConfirmation() decides
// which ones ask for --yes; with the others, --yes changes nothing.
bool CtCliOptions::readOperation(const QString &name, bool confirmed, QString *message)
{
    const auto found = std::find_if(std::begin(OperationNames), std::end(OperationNames),
                                    [&](const OperationName &entry) { return name == entry.name; });
    if (found == std::end(OperationNames)) {
        *message = tr("unknown operation \"%1\": sim, signal, version, imei, time, restart or "
                      "factory")
                       .arg(name);
        return false;
    }
    // One that takes the unit out of service runs only with --yes.
    if (CtDeviceOperation(found->operation).needsConfirmation() && !confirmed) {
        *message = tr("op %1 takes the unit out of service: add --yes to go ahead").arg(name);
        return false;
    }
    operation = found->operation;
    return true;
}

// Only an operation that the table lets repeat is watched, no faster than it allows.
bool CtCliOptions::readWatch(const QString &interval, const QString &count, QString *message)
{
    // An interval or count without --watch is refused, not passed over, since the run would take
    // one sample and ignore what was asked.
    if (!watch && (!interval.isEmpty() || !count.isEmpty())) {
        *message = tr("--interval and --count go with --watch only");
        return false;
    }
    // For a command other than op, operation was not read from the command line, so the test below
    // looks at the command before it asks whether the operation repeats.
    const CtDeviceOperation repeated(operation);
    if (watch && (command != Operate || !repeated.repeats())) {
        *message = tr("--watch goes with op signal only");
        return false;
    }
    if (!interval.isEmpty()) {
        bool number = false;
        const double seconds = interval.toDouble(&number);
        // Dividing by 1000.0 keeps the fraction: a shortest repeat of 500 ms would give 0.5, where
        // whole numbers would give 0 and let a shorter interval through.
        const double shortest = repeated.shortestRepeatMs() / 1000.0;
        // Both ends are allowed: the shortest repeat itself and 3600 seconds.
        if (!number || seconds < shortest || seconds > 3600) {
            *message = tr("--interval \"%1\" is not a number of seconds from %2 to 3600")
                           .arg(interval)
                           .arg(shortest);
            return false;
        }
        // Seconds become whole milliseconds: 1.5 gives 1500, and the upper end of 3600 gives
        // 3600000, which an int holds.
        intervalMs = qRound(seconds * 1000);
    }
    if (!count.isEmpty()) {
        bool number = false;
        // The parameter hides the field of the same name, hence this->. toInt fails for text, for
        // a fraction and for a number too large for an int, and the test below refuses those
        // together with 0 and negative numbers. Without --count the field keeps its default.
        this->count = count.toInt(&number);
        if (!number || this->count <= 0) {
            *message = tr("--count \"%1\" is not a whole number of 1 or more").arg(count);
            return false;
        }
    }
    return true;
}

// Sets the speed and the framing of the serial line. An option that was not given arrives as an
// empty string and takes its default. A baud rate has to be a positive whole number; whether the
// port can run at it is not decided here.
bool CtCliOptions::readLineSettings(const QString &baud, const QString &check, QString *message)
{
    line.baudRate = 115200;
    if (!baud.isEmpty()) {
        bool number = false;
        // toInt stores 0 when the text is no number, so a failed reading must not go further than
        // the test that follows.
        line.baudRate = baud.toInt(&number);
        if (!number || line.baudRate <= 0) {
            *message = tr("baud rate \"%1\" is not a positive whole number").arg(baud);
            return false;
        }
    }
    if (!CtLineCheck::decode(check.isEmpty() ? QStringLiteral("8N1") : check, &line)) {
        *message = tr("--check \"%1\" is not data bits 5-8, parity N, O or E and stop bits 1 or "
                      "2, such as 8N1")
                       .arg(check);
        return false;
    }
    return true;
}

// Ports come from -p and from the file (standard input for "-"), in that order; blank lines
// and lines starting with "#" in the file are none.
bool CtCliOptions::readPorts(const QStringList &given, const QString &portsFile, QString *message)
{
    // The list starts with the ports from -p, and readPortsFile appends to it, which gives the
    // order and also means that a port named in both places stands in it twice until
    // checkPortsApart refuses it.
    ports = given;
    if (!portsFile.isEmpty() && !readPortsFile(portsFile, message)) {
        return false;
    }
    // The ports command lists what the computer has, so an empty list is no problem for it, unlike
    // for the commands below.
    if (command == Ports) {
        return true;
    }
    // This needs the files that readCommand stored. A port from a ports file counts here like one
    // from -p, so a command on files refuses both.
    if (readsFilesOnly()) {
        if (!ports.isEmpty()) {
            *message = tr("show FILE, diff A B and edit read parameter files only: no --port");
            return false;
        }
        return true;
    }
    if (ports.isEmpty()) {
        *message = tr("no unit given: name its serial port with -p PORT");
        return false;
    }
    return true;
}

bool CtCliOptions::readPortsFile(const QString &portsFile, QString *message)
{
    QFile file;
    // In the second branch the comma sets the file name first and then yields the result of open.
    // For "-" the file is opened on the standard input the program already has, with no name.
    const bool opened = portsFile == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly | QIODevice::Text)
                            : (file.setFileName(portsFile), file.open(QIODevice::ReadOnly));
    if (!opened) {
        *message = tr("cannot read the ports file %1: %2").arg(portsFile, file.errorString());
        return false;
    }
    for (const QString &entry : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a file with Windows line ends, and it comes
        // before the tests, so an indented "#" still marks a comment and a line of blanks is
        // empty.
        const QString port = entry.trimmed();
        if (!port.isEmpty() && !port.startsWith(QLatin1Char('#'))) {
            ports << port;
        }
    }
    return true;
}

// One device under two names would get two sessions at once; two units whose files share a
// name would write one file.
bool CtCliOptions::checkPortsApart(QString *message) const
{
    // Names matter only where files are named after ports: backup or log into a folder, or
    // transcripts of more than one port. Otherwise two ports with the same stem are no problem.
    const bool filesPerUnit = pathIsFolder() && (command == Backup || command == Log);
    const bool namedFiles = filesPerUnit || (!transcriptDir.isEmpty() && ports.size() > 1);
    // Each map leads from what must be unique, the device or the file stem, to the port that had
    // it first, so that the message can name both ports.
    QHash<QString, QString> devices;
    QHash<QString, QString> stems;
    for (const QString &port : ports) {
        // The device is compared, not the name, so a link and its target count as one. The message
        // tells a repeated name apart from two names of one device.
        const QString device = deviceOf(port);
        if (devices.contains(device)) {
            *message =
                devices.value(device) == port
                    ? tr("%1: the port is named twice").arg(port)
                    : tr("%1 and %2 name one device, %3").arg(devices.value(device), port, device);
            return false;
        }
        devices.insert(device, port);
        // Different devices can still share a stem: /dev/a/b and /dev/a_b both give a_b.
        const QString stem = fileStemOf(port);
        if (namedFiles && stems.contains(stem)) {
            *message = tr("%1 and %2 would write files of one name, %3: link one of them "
                          "under another name")
                           .arg(stems.value(stem), port, stem);
            return false;
        }
        stems.insert(stem, port);
    }
    return true;
}

bool CtCliOptions::checkTarget(QString *message) const
{
    // Only backup and log write to path; for diff and import it is a file to read, which
    // readCommand has already opened.
    if (command != Backup && command != Log) {
        return true;
    }
    const QFileInfo target(path);
    if (pathIsFolder()) {
        // A folder that does not exist yet passes; only something else standing under that name is
        // refused.
        if (target.exists() && !target.isDir()) {
            *message = tr("%1 is a file: with several units name a folder")
                           .arg(QDir::toNativeSeparators(path));
            return false;
        }
        return true;
    }
    if (target.isDir()) {
        *message = tr("%1 is a folder: name a file").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // For a single unit the file itself may be new, but its folder must exist. A bare name such as
    // a.cfg is looked for in the current folder, since absolutePath completes it.
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        *message =
            tr("the folder %1 does not exist").arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    // The folder's permission counts, not just the file's: a QSaveFile, which CtCliLogFile is,
    // creates its temporary file beside the target.
    if (!folder.isWritable()) {
        *message = tr("the folder %1 cannot be written")
                       .arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }
    return true;
}

// Without the option logLimitBytes keeps its default. Text, 0 and negative numbers are refused, so
// the option cannot be used to switch the bound off.
bool CtCliOptions::readLogLimit(const QString &megabytes, QString *message)
{
    if (megabytes.isEmpty()) {
        return true;
    }
    bool number = false;
    const qint64 limit = megabytes.toLongLong(&number);
    if (!number || limit <= 0) {
        *message = tr("--log-limit \"%1\" is not a positive whole number of MiB").arg(megabytes);
        return false;
    }
    // MiB become bytes: 256 gives 268435456.
    logLimitBytes = limit * 1024 * 1024;
    return true;
}

// Refuses a switch that the command would not use, so that the user does not believe it had an
// effect. It works on the stored fields and therefore needs command and operation to be set.
bool CtCliOptions::checkSwitches(QString *message) const
{
    // Each row holds whether the switch was given, its name for the message and whether it fits
    // the command. For op, --json fits only an operation that repeats, with or without --watch. A
    // switch without a row is not judged here; readWatch does that for --watch.
    const struct
    {
        bool set;
        const char *name;
        bool fits;
    } switches[] = {
        {json, "--json",
         command == Show || command == Ports || command == Diff ||
             (command == Operate && CtDeviceOperation(operation).repeats())},
        {showSecrets, "--show-secrets", command == Show || command == Diff},
        {dryRun, "--dry-run", command == Import},
        {force, "--force",
         command == Import || command == Set || command == Diff || command == Edit},
        {!output.isEmpty(), "--output", command == Edit},
    };
    for (const auto &entry : switches) {
        // The first row that does not fit ends the check, so one switch is reported at a time, in
        // the order of the table.
        if (entry.set && !entry.fits) {
            *message = tr("%1 does not go with this command").arg(QLatin1String(entry.name));
            return false;
        }
    }
    return true;
}

// Settles where the run is recorded. Naming a record and turning it off contradict each other, so
// the two together are refused and neither wins quietly.
bool CtCliOptions::readRecord(const QString &given, bool turnedOff, QString *message)
{
    if (turnedOff && !given.isEmpty()) {
        *message = tr("--record and --no-record do not go together");
        return false;
    }
    // A command that needs no units passes without a call to choose, so record and recordTarget
    // keep the values they had. For the others choose fills both, or returns false with the reason
    // in message.
    return !needsUnits() ||
           CtRecordTarget::choose(given, turnedOff, &record, &recordTarget, message);
}
