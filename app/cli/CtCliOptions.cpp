#include "CtCliOptions.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSet>

#include "CtLineCheck.h"
#include "PxMultiLanguage.h"

namespace {
struct CommandName
{
    const char *name;
    CtCliOptions::Command command;
};

const CommandName CommandNames[] = {
    {"ports", CtCliOptions::Ports},   {"show", CtCliOptions::Show},
    {"backup", CtCliOptions::Backup}, {"diff", CtCliOptions::Diff},
    {"import", CtCliOptions::Import}, {"set", CtCliOptions::Set},
    {"log", CtCliOptions::Log},       {"op", CtCliOptions::Operate},
};

// The command line's words for the engine's device operations.
struct OperationName
{
    const char *name;
    CtDeviceOperation::Kind operation;
};

const OperationName OperationNames[] = {
    {"sim", CtDeviceOperation::SimCheck},         {"signal", CtDeviceOperation::SignalQuery},
    {"version", CtDeviceOperation::VersionQuery}, {"imei", CtDeviceOperation::ImeiQuery},
    {"time", CtDeviceOperation::TimeSet},         {"restart", CtDeviceOperation::Restart},
    {"factory", CtDeviceOperation::FactoryReset},
};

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
const QString transcriptOption = QStringLiteral("transcript-dir");
const QString languageOption = QStringLiteral("language");
const QString watchOption = QStringLiteral("watch");
const QString intervalOption = QStringLiteral("interval");
const QString countOption = QStringLiteral("count");
} // namespace

QString CtCliOptions::languageOf(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--language") && i + 1 < arguments.size()) {
            return arguments.at(i + 1);
        }
        if (argument.startsWith(QLatin1String("--language="))) {
            return argument.mid(11);
        }
    }
    return PxMultiLanguage::languageCode(PxMultiLanguage::English);
}

CtCliOptions::Outcome CtCliOptions::parse(const QStringList &arguments, QString *message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Configures RX-3XX units over their serial ports, many at once.\n\n"
           "Commands:\n"
           "  ports                      the serial ports of this computer\n"
           "  show [--json]              the device type and every parameter\n"
           "  backup PATH                the unit's listing into a parameter file\n"
           "  diff FILE                  what an import of FILE would change\n"
           "  import FILE [--dry-run]    writes the values of FILE that differ\n"
           "  set KEY=VALUE...           writes values; KEY is a listing label or a command\n"
           "                             line such as AT+APN=cmiot\n"
           "  log FILE                   the unit's device log into FILE\n"
           "  op sim|signal|version|imei|time|restart|factory\n"
           "                             an operation; restart and factory need --yes\n"
           "  op signal --watch [--interval SECONDS] [--count N] [--json]\n"
           "                             a signal sample every SECONDS (default 1) until N\n"
           "                             samples or Ctrl-C, one line each\n\n"
           "With several units PATH and FILE of backup and log name a folder, one file per unit\n"
           "named after its port. The exit status is the number of units that failed (at most\n"
           "100; diff counts a unit that differs), 101 for a command line that is not valid."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {{QStringLiteral("p"), portOption},
         tr("A unit's serial port; may be repeated."),
         tr("port")},
        {portsFromOption, tr("Reads the ports from a file, one a line."), tr("file")},
        {{QStringLiteral("b"), baudOption}, tr("Baud rate (default 115200)."), tr("baud")},
        {checkOption, tr("Data bits, parity (N, O, E) and stop bits (default 8N1)."),
         QStringLiteral("8N1")},
        {jsonOption, tr("show: one JSON object (an array of them for several units); op signal: "
                        "one JSON object a sample, one a line.")},
        {watchOption, tr("op signal: samples the signal again and again.")},
        {intervalOption, tr("op signal --watch: seconds between samples (default 1)."),
         tr("seconds")},
        {countOption, tr("op signal --watch: stops after this many samples."), tr("count")},
        {secretsOption, tr("show, diff: the passwords as they are instead of masked.")},
        {dryRunOption, tr("import: lists what would be written, writes nothing.")},
        {forceOption, tr("import, set: also a value that no item of a list carries.")},
        {yesOption, tr("op restart, op factory: yes, take the unit out of service.")},
        {waitBootOption, tr("Waits for the unit's boot text and answers it, instead of +++.")},
        {stayOption, tr("Leaves the unit in its configuration mode (no AT+QUIT).")},
        {transcriptOption, tr("Writes each unit's transcript, passwords masked, into this folder."),
         tr("folder")},
        {languageOption, tr("Language of the texts: en (default) or zh."), tr("language")},
    });
    parser.addPositionalArgument(QStringLiteral("command"), tr("What to do, see above."));
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return Invalid;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *message = parser.helpText();
        return HelpShown;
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
    json = parser.isSet(jsonOption);
    watch = parser.isSet(watchOption);
    showSecrets = parser.isSet(secretsOption);
    dryRun = parser.isSet(dryRunOption);
    force = parser.isSet(forceOption);
    waitBoot = parser.isSet(waitBootOption);
    stay = parser.isSet(stayOption);
    transcriptDir = parser.value(transcriptOption);
    const bool valid =
        readCommand(parser.positionalArguments(), message) &&
        readLineSettings(parser.value(baudOption), parser.value(checkOption), message) &&
        readPorts(parser.values(portOption), parser.value(portsFromOption), message) &&
        (command != Operate ||
         readOperation(parser.positionalArguments().value(1), parser.isSet(yesOption), message)) &&
        readWatch(parser.value(intervalOption), parser.value(countOption), message) &&
        checkSwitches(message);
    return valid ? Run : Invalid;
}

bool CtCliOptions::readCommand(const QStringList &positional, QString *message)
{
    if (positional.isEmpty()) {
        *message = tr("no command given: ports, show, backup, diff, import, set, log or op");
        return false;
    }
    const QString name = positional.first();
    const auto found = std::find_if(std::begin(CommandNames), std::end(CommandNames),
                                    [&](const CommandName &entry) { return name == entry.name; });
    if (found == std::end(CommandNames)) {
        *message = tr("unknown command \"%1\"").arg(name);
        return false;
    }
    command = found->command;
    const QStringList rest = positional.mid(1);
    switch (command) {
    case Backup:
    case Diff:
    case Import:
    case Log:
        if (rest.size() != 1) {
            *message = tr("%1 takes one file name").arg(name);
            return false;
        }
        path = rest.first();
        return true;
    case Set:
        if (rest.isEmpty()) {
            *message = tr("set takes one KEY=VALUE or more");
            return false;
        }
        assignments = rest;
        return true;
    case Operate:
        if (rest.size() != 1) {
            *message = tr("op takes one operation: sim, signal, version, imei, time, restart or "
                          "factory");
            return false;
        }
        return true;
    default:
        if (!rest.isEmpty()) {
            *message = tr("%1 takes no argument, \"%2\" is one too many").arg(name, rest.first());
            return false;
        }
        return true;
    }
}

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
    if (!watch && (!interval.isEmpty() || !count.isEmpty())) {
        *message = tr("--interval and --count go with --watch only");
        return false;
    }
    const CtDeviceOperation repeated(operation);
    if (watch && (command != Operate || !repeated.repeats())) {
        *message = tr("--watch goes with op signal only");
        return false;
    }
    if (!interval.isEmpty()) {
        bool number = false;
        const double seconds = interval.toDouble(&number);
        const double shortest = repeated.shortestRepeatMs() / 1000.0;
        if (!number || seconds < shortest || seconds > 3600) {
            *message = tr("--interval \"%1\" is not a number of seconds from %2 to 3600")
                           .arg(interval)
                           .arg(shortest);
            return false;
        }
        intervalMs = qRound(seconds * 1000);
    }
    if (!count.isEmpty()) {
        bool number = false;
        this->count = count.toInt(&number);
        if (!number || this->count <= 0) {
            *message = tr("--count \"%1\" is not a whole number of 1 or more").arg(count);
            return false;
        }
    }
    return true;
}

bool CtCliOptions::readLineSettings(const QString &baud, const QString &check, QString *message)
{
    line.baudRate = 115200;
    if (!baud.isEmpty()) {
        bool number = false;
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

// Ports come from -p and from the file, in that order; blank lines and lines starting with
// "#" in the file are none. A port named twice would be opened twice.
bool CtCliOptions::readPorts(const QStringList &given, const QString &portsFile, QString *message)
{
    ports = given;
    if (!portsFile.isEmpty()) {
        QFile file(portsFile);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *message = tr("cannot read the ports file %1: %2").arg(portsFile, file.errorString());
            return false;
        }
        for (const QString &entry : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString port = entry.trimmed();
            if (!port.isEmpty() && !port.startsWith(QLatin1Char('#'))) {
                ports << port;
            }
        }
    }
    if (command == Ports) {
        return true;
    }
    if (ports.isEmpty()) {
        *message = tr("no unit given: name its serial port with -p PORT");
        return false;
    }
    QSet<QString> seen;
    for (const QString &port : qAsConst(ports)) {
        if (seen.contains(port)) {
            *message = tr("%1: the port is named twice").arg(port);
            return false;
        }
        seen.insert(port);
    }
    return true;
}

bool CtCliOptions::checkSwitches(QString *message) const
{
    const struct
    {
        bool set;
        const char *name;
        bool fits;
    } switches[] = {
        {json, "--json",
         command == Show || (command == Operate && CtDeviceOperation(operation).repeats())},
        {showSecrets, "--show-secrets", command == Show || command == Diff},
        {dryRun, "--dry-run", command == Import},
        {force, "--force", command == Import || command == Set},
    };
    for (const auto &entry : switches) {
        if (entry.set && !entry.fits) {
            *message = tr("%1 does not go with this command").arg(QLatin1String(entry.name));
            return false;
        }
    }
    return true;
}
