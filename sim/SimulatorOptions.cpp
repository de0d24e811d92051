/*
 * Turns the command line into the public fields that describe the simulated unit. The options are
 * declared first, then the syntax, the help request and each value are checked in turn, and the
 * first failure ends the parse with a message on the error stream. Small helpers read the three
 * repeating shapes: lists of texts, texts with a delay, and counts. Options that are left out
 * mostly keep the field initializers of the header, so those initializers are the real defaults.
 * After a failure the fields may be partly filled.
 */
#include "SimulatorOptions.h"

#include "UnitParameterTable.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <cctype>

namespace {

// Shown by --help above the option list. It is decoded as Latin-1, so it has to stay plain ASCII:
// a UTF-8 character here would come out as two or more wrong ones.
const char *description =
    "Simulated RX-3XX unit on a pseudo-terminal.\n"
    "\n"
    "Prints \"PORT <slave device>\" as its first line and answers like a unit on that device\n"
    "until it is killed or its standard input (when that is a pipe or socket) closes.\n"
    "Open the device like a serial port, for example:\n"
    "  rx3xx-sim --link /tmp/rx3xx &\n"
    "  picocom --omap crcrlf --echo /tmp/rx3xx\n"
    "\n"
    "Commands (lines end in \"\\r\\n\"; a bare \"\\n\" ends a line too; letter case is ignored):\n"
    "  +++                      OK\n"
    "  AT+SHOW                  the listing \"label:value\", \"Device Type:<model>\" first, then "
    "OK\n"
    "  <prefix><value>          a setting; OK and saved when the value is one the unit offers\n"
    "                           (choices) or any text (free text), otherwise ERROR\n"
    "  AT+FACTORY               restores the factory values, OK\n"
    "  AT+QUIT                  OK\n"
    "  AT+READFILELOG           --log-lines lines of log (a bare ERROR line among them), OK\n"
    "  AT+FINDNETMODE           +FINDNETMODE: <mode of the net mode setting>, OK\n"
    "  AT+CPIN?, AT+CSQ, AT+VER, AT+DIMEI?   an information line, OK\n"
    "                           (AT+CSQ: \"+CSQ: 24,99\", or what --csq says)\n"
    "  AT+RESET                 OK, then the boot text again with --boot\n"
    "  AT+EXCCLK=\"yyyy/MM/dd,hh:mm:ss\",<weekday 1-7>   OK for a valid clock, else ERROR\n"
    "  anything else            ERROR\n"
    "Commands are answered whenever the unit is not booting, also before \"+++\" and after\n"
    "AT+QUIT. With --boot the unit boots when the port is first opened and after AT+RESET:\n"
    "it repeats \"Press 's' key continuously to enter configure program.\" for --boot-ms\n"
    "milliseconds and takes nothing but \"s\", which enters configuration mode. Runs of \"s\"\n"
    "are ignored otherwise.\n"
    "\n"
    "The state file holds the listing lines \"label:value\" (UTF-8, one a line; the label ends\n"
    "at the first \":\"). The record file receives every line as it arrived, \"+++\" and runs\n"
    "of \"s\" as pieces of their own.\n"
    "\n"
    "When standard input is a pipe, a line \"say <text>\" on it makes the unit send <text> and\n"
    "\"\\r\\n\" at once, whatever it is doing: a stray line for tests.\n"
    "\n"
    "The options from --silent on play faults for reliability tests. PREFIX is the start of a\n"
    "command, such as AT+SHOW, AT+APN= or +++ (letter case ignored); those options may be\n"
    "repeated. --corrupt-value takes a listing label without its colon.\n"
    "\n"
    "Pauses inside a reply hold back the rest of it and every later reply, as a unit that is\n"
    "busy does. --pause-after takes a listing label without its colon and pauses after the\n"
    "whole line of it, for example --pause-after \"Access Point Name:500\"; --pause-at pauses\n"
    "right after the first place of the text in a reply, also inside a label or a value, for\n"
    "example --pause-at \"PPP Authentication Pass:2000\". Both take the milliseconds after the\n"
    "last colon and may be repeated. --stray-line puts its line into every reply that ends in\n"
    "a verdict line (OK, ERROR, +CME ERROR), just before that verdict, and --stray-delay\n"
    "pauses between the two, as a unit that reports its state while it works does. --reply-delay\n"
    "holds back every answer, as a slow unit does; the echo still comes at once.";

// One entry for each time the option was given, in command line order; an option that is absent
// gives an empty list. The labels of --corrupt-value are read the same way.
QList<QByteArray> prefixesOf(const QCommandLineParser &parser, const QString &name)
{
    QList<QByteArray> prefixes;
    for (const QString &value : parser.values(name))
        prefixes.append(value.toUtf8());
    return prefixes;
}

// "TEXT:MS" values, split at their last colon; false when one has no number of 0 or more.
bool readPauses(const QCommandLineParser &parser, const QString &name,
                QList<SimulatorOptions::ReplyPause> *pauses)
{
    for (const QString &value : parser.values(name)) {
        // The last colon is the separator, so the text may hold colons itself: "a:b:500" becomes
        // the text "a:b" and 500 ms. Without any colon the index is -1 and mid(0) tries the whole
        // value as a number, which is why the check below also looks at the index: colon <= 0
        // refuses both a missing colon and an empty text.
        const int colon = value.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int delayMs = value.mid(colon + 1).toInt(&ok);
        if (colon <= 0 || !ok || delayMs < 0)
            return false;
        pauses->append({value.left(colon).toUtf8(), delayMs});
    }
    return true;
}

bool readCount(const QCommandLineParser &parser, const QString &name, int *target)
{
    // An absent option counts as success and leaves the target untouched, which is how the
    // header's defaults survive, including the negative ones that this function would refuse as
    // input.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < 0)
        return false;
    *target = value;
    return true;
}

} // namespace

// The exit code is written only along with a false result: 0 after help, 2 after a wrong argument.
// On success it keeps whatever the caller put there.
bool SimulatorOptions::parse(const QStringList &arguments, int *exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(description));
    parser.addHelpOption();
    // An entry with a value name, such as "path", takes a value; one without, such as "echo", is a
    // plain flag read with isSet(). Only --type and --imei carry their default here. The other
    // defaults that the help texts quote (3000, 20, 100000) are copies of the header's
    // initializers, so both places have to change together.
    parser.addOptions({
        {"type", "Model: RX-300 (default), RX-300-V or RX-330-V.", "model", "RX-300"},
        {"link", "Also make a symbolic link to the slave device.", "path"},
        {"state", "Load values from this file if it exists, save after every change.", "file"},
        {"record", "Append every received line, as received.", "file"},
        {"echo", "Echo each received command line before the answer."},
        {"baud", "Pace the output at N baud, 10 bits a character (0: at once).", "N"},
        {"boot", "Boot text at the first opening and after AT+RESET."},
        {"boot-ms", "How long the boot text repeats (default 3000).", "ms"},
        {"log-lines", "Lines of the AT+READFILELOG log (default 20).", "N"},
        {"imei", "The IMEI that AT+DIMEI? answers (default 861234567890123).", "digits",
         "861234567890123"},
        {"csq",
         "AT+CSQ answers: rssi values (0-31, 99, or error) in turn, or a random walk from a "
         "seed (walk, walk:SEED).",
         "LIST|walk[:SEED]"},
        {"silent", "Never answer this command.", "PREFIX"},
        {"refuse", "Answer ERROR to this command.", "PREFIX"},
        {"cme-error", "Answer \"+CME ERROR: 10\" to this command.", "PREFIX"},
        {"ignore", "Answer OK to this setting but keep the old value.", "PREFIX"},
        {"flood", "Answer this command with --flood-bytes bytes and no line break.", "PREFIX"},
        {"flood-bytes", "Size of a --flood answer (default 100000).", "N"},
        {"reply-delay", "Answer each command this long after it arrived (after its echo).", "ms"},
        {"chunk", "Send replies in pieces of N bytes ...", "N"},
        {"chunk-delay", "... with this pause between the pieces.", "ms"},
        {"corrupt-value", "Insert invalid UTF-8 and NUL bytes into this listing value.", "label"},
        {"vanish-after", "Answer N commands, then close the device and exit at the next one.", "N"},
        {"unsolicited", "Send this line after every OK.", "line"},
        {"pad-listing", "Add N lines of unknown labels to the listing.", "N"},
        {"listing-lines", "List only the first N parameters after the device type.", "N"},
        {"pause-after", "Pause MS after the listing line of this label.", "label:MS"},
        {"pause-at", "Pause MS right after this text of a reply.", "text:MS"},
        {"stray-line", "Send this line in every reply just before its verdict line.", "line"},
        {"stray-delay", "Pause between the stray line and the verdict (default 0).", "ms"},
    });
    QTextStream err(stderr);
    // parse() only reports a wrong option, whereas process() would end the application itself;
    // this way the caller gets the exit code and decides.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\n";
        *exitCode = 2;
        return false;
    }
    // Help comes before the checks of the values, so --help still prints its text next to an
    // unknown --type. The temporary stream flushes when it is destroyed at the end of the
    // statement.
    if (parser.isSet("help")) {
        QTextStream(stdout) << parser.helpText();
        *exitCode = 0;
        return false;
    }
    // The name has to match exactly, letter case included: "rx-300" is refused. Without the option
    // the parser supplies "RX-300", so the lookup still succeeds.
    if (!UnitParameterTable::modelFromName(parser.value("type").toLatin1(), &model)) {
        err << "Unknown --type " << parser.value("type") << "\n";
        *exitCode = 2;
        return false;
    }
    linkPath = parser.value("link");
    statePath = parser.value("state");
    recordPath = parser.value("record");
    echo = parser.isSet("echo");
    imei = parser.value("imei").toLatin1();
    // all_of() is true for an empty range, so an empty IMEI needs its own test. The number of
    // digits is not checked.
    if (imei.isEmpty() || !std::all_of(imei.cbegin(), imei.cend(), ::isdigit)) {
        err << "--imei needs digits\n";
        *exitCode = 2;
        return false;
    }
    boot = parser.isSet("boot");
    silentPrefixes = prefixesOf(parser, "silent");
    refusedPrefixes = prefixesOf(parser, "refuse");
    cmeErrorPrefixes = prefixesOf(parser, "cme-error");
    floodPrefixes = prefixesOf(parser, "flood");
    ignoredPrefixes = prefixesOf(parser, "ignore");
    corruptLabels = prefixesOf(parser, "corrupt-value");
    unsolicitedLine = parser.value("unsolicited").toUtf8();
    strayLine = parser.value("stray-line").toUtf8();
    // Without --csq the value is empty, which the signal accepts and answers with its fixed
    // reading.
    if (!signal.parse(parser.value("csq"))) {
        err << "--csq needs rssi values 0-31, 99 or error, comma-separated, or walk[:SEED]\n";
        *exitCode = 2;
        return false;
    }
    // Both options share one format and differ only in the list they fill. The entries keep the
    // order of the command line, not that of their places in a reply.
    for (const QString &name : {QStringLiteral("pause-after"), QStringLiteral("pause-at")}) {
        if (!readPauses(parser, name, name == "pause-after" ? &linePauses : &textPauses)) {
            err << "--" << name << " needs a text, a colon and a number of 0 or more\n";
            *exitCode = 2;
            return false;
        }
    }
    // Each option name is paired with the field it fills, so a new count needs one line here
    // besides its declaration above. Negative numbers are refused for all of them. For
    // --vanish-after and --listing-lines, whose fields start at -1, "never" and "all" can
    // therefore be had only by leaving the option out; 0 is a limit of its own.
    const QList<QPair<QString, int *>> counts = {
        {"baud", &baud},
        {"boot-ms", &bootMs},
        {"log-lines", &logLines},
        {"flood-bytes", &floodBytes},
        {"reply-delay", &replyDelayMs},
        {"chunk", &chunkSize},
        {"chunk-delay", &chunkDelayMs},
        {"vanish-after", &vanishAfter},
        {"pad-listing", &padLines},
        {"listing-lines", &listingLines},
        {"stray-delay", &strayDelayMs},
    };
    for (const auto &count : counts) {
        if (!readCount(parser, count.first, count.second)) {
            err << "--" << count.first << " needs a number of 0 or more\n";
            *exitCode = 2;
            return false;
        }
    }
    return true;
}
