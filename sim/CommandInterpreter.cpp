/*
 * Turns one command into the reply of the simulated unit: its bytes, the pauses within them, and
 * flags for silence and restart. Prefixes from the options are tried first and force a fixed
 * answer; any other command goes to normalReply(), which reads or changes the unit's state, so
 * earlier settings show up in later listings. The finished text then gets its stray and
 * unsolicited lines. Pauses are byte offsets into that text, so they are searched for last.
 */
#include "CommandInterpreter.h"

#include "SimulatorOptions.h"
#include "UnitParameterTable.h"
#include "UnitState.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace {

const QByteArray ok = "OK\r\n";
const QByteArray error = "ERROR\r\n";
const QByteArray lineEnd = "\r\n";

// Ignores case on both sides. An empty list matches nothing, whereas an empty prefix would match
// every command.
bool matchesAny(const QByteArray &command, const QList<QByteArray> &prefixes)
{
    const QByteArray upper = command.toUpper();
    for (const QByteArray &prefix : prefixes) {
        if (upper.startsWith(prefix.toUpper()))
            return true;
    }
    return false;
}

// Bytes that are no UTF-8 text: a lone continuation byte, a NUL, a cut two-byte sequence.
const QByteArray corruptBytes("\xff\x00\x80\xc3", 4);

bool isVerdictLine(const QByteArray &line)
{
    return line == ok || line == error || line.startsWith("+CME ERROR:");
}

// Where the last line of a reply that ends in a line end starts.
int lastLineStart(const QByteArray &reply)
{
    // Below this size the start position for the search would be -1 or less, which Qt counts from
    // the end of the array.
    if (reply.size() <= lineEnd.size())
        return 0;
    // Starts the search before the reply's own final line end. In "+CSQ: 1\r\nOK\r\n" it finds the
    // line end at 7, so the last line starts at 9.
    const int previousEnd = reply.lastIndexOf(lineEnd, reply.size() - lineEnd.size() - 1);
    return previousEnd < 0 ? 0 : previousEnd + lineEnd.size();
}

} // namespace

// The state pointer is used without a null check, so it must be valid for as long as commands are
// answered.
CommandInterpreter::CommandInterpreter(const SimulatorOptions &options, UnitState *state)
    : m_options(options), m_signal(options.signal), m_state(state)
{
}

CommandInterpreter::Reply CommandInterpreter::reply(const QByteArray &command)
{
    Reply result;
    // The order of these checks decides when a command matches several lists: silence wins, then
    // ERROR, then the CME error, then the bare OK, then the flood. None of them touches the unit's
    // state.
    if (matchesAny(command, m_options.silentPrefixes)) {
        result.silent = true;
        return result;
    }
    if (matchesAny(command, m_options.refusedPrefixes)) {
        result.bytes = error;
    } else if (matchesAny(command, m_options.cmeErrorPrefixes)) {
        result.bytes = "+CME ERROR: 10\r\n";
    } else if (matchesAny(command, m_options.ignoredPrefixes)) {
        result.bytes = ok;
    } else if (matchesAny(command, m_options.floodPrefixes)) {
        // The flood has no line end and no verdict, so neither a stray nor an unsolicited line is
        // added to it.
        result.bytes = QByteArray(m_options.floodBytes, 'x');
    } else {
        result.bytes = normalReply(command, &result.restart);
    }
    // Must run before the unsolicited line is appended, since it expects the verdict to be the
    // last line. Appending at the end leaves the offset of its pause correct.
    insertStrayLine(&result);
    if (!m_options.unsolicitedLine.isEmpty() && result.bytes.endsWith(ok))
        result.bytes += m_options.unsolicitedLine + lineEnd;
    addPauses(&result);
    return result;
}

void CommandInterpreter::insertStrayLine(Reply *reply) const
{
    const int verdictStart = lastLineStart(reply->bytes);
    if (m_options.strayLine.isEmpty() || !isVerdictLine(reply->bytes.mid(verdictStart)))
        return;
    const QByteArray stray = m_options.strayLine + lineEnd;
    // Puts the stray line right before the verdict and the pause right after it. With "RING" as
    // stray line, "OK\r\n" becomes "RING\r\nOK\r\n" with a pause at offset 6.
    reply->bytes.insert(verdictStart, stray);
    const int strayEnd = verdictStart + stray.size();
    reply->pauses.append({strayEnd, m_options.strayDelayMs});
}

void CommandInterpreter::addPauses(Reply *reply) const
{
    const QByteArray &bytes = reply->bytes;
    for (const SimulatorOptions::ReplyPause &pause : m_options.linePauses) {
        const QByteArray line = pause.text + ':';
        // Matches the label at the start of a line, not within one. In "A:1\r\nB:2\r\n" the label
        // B is found at 3, the line end before it; the next search starts at 5, finds 8, and the
        // pause falls at 10, behind the whole line.
        const int found = bytes.startsWith(line) ? 0 : bytes.indexOf(lineEnd + line);
        const int end = found < 0 ? -1 : bytes.indexOf(lineEnd, found + line.size());
        const int lineStop = end + lineEnd.size();
        if (end >= 0)
            reply->pauses.append({lineStop, pause.delayMs});
    }
    for (const SimulatorOptions::ReplyPause &pause : m_options.textPauses) {
        // Unlike the line pauses, this one stops right behind the first occurrence of the text,
        // even in the middle of a line.
        const int found = bytes.indexOf(pause.text);
        const int textStop = found + pause.text.size();
        if (found >= 0)
            reply->pauses.append({textStop, pause.delayMs});
    }
    // The pauses were collected by kind, not by place, so they are sorted into the order in which
    // the bytes are sent.
    std::sort(reply->pauses.begin(), reply->pauses.end(),
              [](const Pause &a, const Pause &b) { return a.offset < b.offset; });
}

QByteArray CommandInterpreter::normalReply(const QByteArray &command, bool *restart)
{
    const QByteArray upper = command.toUpper();
    if (upper == "+++" || upper == "AT+QUIT")
        return ok;
    if (upper == "AT+SHOW")
        return listing() + ok;
    if (upper == "AT+FACTORY") {
        m_state->restoreFactoryDefaults();
        return ok;
    }
    if (upper == "AT+READFILELOG")
        return log() + ok;
    if (upper == "AT+FINDNETMODE")
        return networkModeReply();
    if (upper == "AT+CPIN?")
        return "+CPIN: READY\r\n" + ok;
    if (upper == "AT+CSQ")
        return m_signal.nextReply();
    if (upper == "AT+VER")
        return "+VER: " + UnitParameterTable::modelName(m_state->model()) + " V2.1.4\r\n" + ok;
    if (upper == "AT+DIMEI?")
        return "+DIMEI: " + m_options.imei + "\r\n" + ok;
    // Only sets the flag; the restart itself is left to the caller, which still gets an OK to
    // send.
    if (upper == "AT+RESET") {
        *restart = true;
        return ok;
    }
    if (upper.startsWith("AT+EXCCLK="))
        return isValidClock(command) ? ok : error;
    // Passes the command as it was typed, because the upper-case copy would change the case of the
    // value to be stored.
    return settingReply(command);
}

QByteArray CommandInterpreter::settingReply(const QByteArray &command)
{
    const UnitParameter *parameter = m_state->parameterForLine(command);
    if (!parameter)
        return error;
    const QByteArray value = command.mid(parameter->prefix.size());
    // The value is checked before it is stored, so a refused setting leaves the state as it was.
    if (!parameter->accepts(value))
        return error;
    m_state->setValue(parameter->label, value);
    return ok;
}

QByteArray CommandInterpreter::listing() const
{
    QByteArray text = "Device Type:" + UnitParameterTable::modelName(m_state->model()) + lineEnd;
    int listed = 0;
    for (const UnitParameter &parameter : m_state->parameters()) {
        // A negative limit lists everything, and 0 lists no parameter at all. The padding lines
        // below do not count towards the limit.
        if (m_options.listingLines >= 0 && listed++ >= m_options.listingLines)
            break;
        text += parameter.label + ':' + listingValue(parameter.label) + lineEnd;
    }
    for (int line = 1; line <= m_options.padLines; ++line)
        text +=
            "Reserved Item " + QByteArray::number(line) + ':' + QByteArray::number(line) + lineEnd;
    return text;
}

QByteArray CommandInterpreter::listingValue(const QByteArray &label) const
{
    QByteArray value = m_state->value(label);
    // Compares without surrounding spaces, although the listing prints the label as it is. The
    // bytes go into the middle of a local copy: "1234" is split after "12", and the stored value
    // stays intact.
    if (m_options.corruptLabels.contains(label.trimmed()))
        value.insert(value.size() / 2, corruptBytes);
    return value;
}

QByteArray CommandInterpreter::log() const
{
    static const QList<QByteArray> events = {
        "system start", "SIM card ready",   "ERROR",          "network registered",
        "PPP link up",  "server connected", "heartbeat sent", "heartbeat reply",
    };
    QByteArray text;
    for (int line = 0; line < m_options.logLines; ++line) {
        const QByteArray &event = events.at(line % events.size());
        // Units print failures inside their log as bare result lines.
        if (event == "ERROR")
            text += event + lineEnd;
        else
            text += QByteArray::number(line + 1).rightJustified(5, '0') + ' ' + event + lineEnd;
    }
    return text;
}

QByteArray CommandInterpreter::networkModeReply() const
{
    static const QList<QByteArray> modes = {"LTE", "GSM", "WCDMA", "LTE"};
    const int index = m_state->value("net mode").toInt();
    // An index outside the list falls back to LTE. So does a value that is no number, as toInt()
    // then returns 0.
    const QByteArray mode = modes.value(index, modes.first());
    return "+FINDNETMODE: " + mode + lineEnd + ok;
}

bool CommandInterpreter::isValidClock(const QByteArray &command)
{
    static const QRegularExpression format(
        QStringLiteral("^AT\\+EXCCLK=\"(\\d{4}/\\d{2}/\\d{2}),(\\d{2}:\\d{2}:\\d{2})\",([1-7])$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = format.match(QString::fromLatin1(command));
    if (!match.hasMatch())
        return false;
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyy/MM/dd"));
    const QTime time = QTime::fromString(match.captured(2), QStringLiteral("hh:mm:ss"));
    // The pattern checks just the digits and their places, so month 13 passes it and fails here.
    // Qt numbers the days from Monday as 1 to Sunday as 7, so a date that falls on a Wednesday
    // must come with a 3.
    return date.isValid() && time.isValid() && date.dayOfWeek() == match.captured(3).toInt();
}
