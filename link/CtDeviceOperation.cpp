#include "CtDeviceOperation.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

#include "CtDeviceModel.h"
#include "CtProtocol.h"

namespace {
struct Row
{
    CtDeviceOperation::Kind kind;
    // Its line; or, for the clock, the line that carries the time it is given.
    QString (*command)();
    QString (*timedCommand)(const QDateTime &time);
    // The text that begins the answer's line; none when the reply's own lines are the answer.
    QString (*answerTag)();
    bool needsConfirmation;
    // Whether a model has it; none when every model has it.
    bool (*modelHasIt)(int deviceModel);
    CtDeviceOperation::FollowUp followUp;
    // The shortest time between two runs of a watch of it; 0: it is run once a request.
    int shortestRepeatMs;
};

// The signal is read twice a second at most: the unit measures it no faster, and a sample
// must not wait behind the one before.
const int signalRepeatMs = 500;

// Kind; command or timed command; answer tag; confirmed first; the models that have it; what
// follows; how often a watch may repeat it.
const Row Rows[] = {
    {CtDeviceOperation::SimCheck, &CtProtocol::simCardCommand, nullptr, nullptr, false, nullptr,
     CtDeviceOperation::NothingFollows, 0},
    {CtDeviceOperation::SignalQuery, &CtProtocol::signalCommand, nullptr, nullptr, false, nullptr,
     CtDeviceOperation::NothingFollows, signalRepeatMs},
    {CtDeviceOperation::VersionQuery, &CtProtocol::versionCommand, nullptr, nullptr, false, nullptr,
     CtDeviceOperation::NothingFollows, 0},
    {CtDeviceOperation::ImeiQuery, &CtProtocol::imeiCommand, nullptr, nullptr, false, nullptr,
     CtDeviceOperation::NothingFollows, 0},
    {CtDeviceOperation::TimeSet, nullptr, &CtProtocol::timeSetCommand, nullptr, false,
     &CtDeviceModel::hasTimeSet, CtDeviceOperation::NothingFollows, 0},
    {CtDeviceOperation::Restart, &CtProtocol::restartCommand, nullptr, nullptr, true, nullptr,
     CtDeviceOperation::UnitRestarts, 0},
    {CtDeviceOperation::FactoryReset, &CtProtocol::factoryCommand, nullptr, nullptr, true, nullptr,
     CtDeviceOperation::ListingReadBack, 0},
    {CtDeviceOperation::NetworkModeQuery, &CtProtocol::networkModeCommand, nullptr,
     &CtProtocol::networkModeTag, false, nullptr, CtDeviceOperation::NothingFollows, 0},
};

const Row &rowOf(CtDeviceOperation::Kind kind)
{
    const auto found = std::find_if(std::begin(Rows), std::end(Rows),
                                    [kind](const Row &row) { return row.kind == kind; });
    Q_ASSERT(found != std::end(Rows));
    return *found;
}

// The reply's lines that are neither the echo of the command, nor a verdict, nor blank.
QStringList ownLines(const QStringList &lines, const QString &command)
{
    const QString echo = command.trimmed();
    QStringList own;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (!text.isEmpty() && text != echo &&
            CtReplyVerdict::judgeLine(text) == CtReplyVerdict::Verdict::NoVerdict) {
            own << text;
        }
    }
    return own;
}

// What follows the tag on the first line that begins with it; an echo of the command comes
// before that line and is no answer.
QStringList taggedAnswer(const QStringList &lines, const QString &tag)
{
    for (const QString &line : lines) {
        const int start = line.indexOf(tag, 0, Qt::CaseInsensitive);
        if (start >= 0 && line.left(start).trimmed().isEmpty()) {
            return {line.mid(start + tag.size())};
        }
    }
    return {};
}
} // namespace

CtDeviceOperation::CtDeviceOperation(Kind kind, const QDateTime &time) : m_kind(kind), m_time(time)
{
}

QString CtDeviceOperation::command() const
{
    const Row &row = rowOf(m_kind);
    return row.timedCommand != nullptr ? row.timedCommand(m_time) : row.command();
}

bool CtDeviceOperation::takesTime() const
{
    return rowOf(m_kind).timedCommand != nullptr;
}

bool CtDeviceOperation::needsConfirmation() const
{
    return rowOf(m_kind).needsConfirmation;
}

bool CtDeviceOperation::isAvailableFor(int deviceModel) const
{
    const Row &row = rowOf(m_kind);
    return row.modelHasIt == nullptr || !CtDeviceModel::isKnown(deviceModel) ||
           row.modelHasIt(deviceModel);
}

bool CtDeviceOperation::isOnEveryModel() const
{
    return rowOf(m_kind).modelHasIt == nullptr;
}

CtDeviceOperation::FollowUp CtDeviceOperation::followUp() const
{
    return rowOf(m_kind).followUp;
}

int CtDeviceOperation::shortestRepeatMs() const
{
    return rowOf(m_kind).shortestRepeatMs;
}

CtDeviceOperation::Result CtDeviceOperation::judge(const QString &reply) const
{
    const Row &row = rowOf(m_kind);
    const QStringList lines = reply.split(CtProtocol::lineEnd());
    Result result;
    result.kind = m_kind;
    result.verdict = CtReplyVerdict::judgeLastToFirst(lines);
    result.answer = row.answerTag != nullptr ? taggedAnswer(lines, row.answerTag())
                                             : ownLines(lines, command());
    return result;
}

// An IMEI has 15 digits (14 and a check digit); an IMEISV 16. The answer's tag ("+DIMEI:")
// may differ between firmware releases, the number does not.
QString CtDeviceOperation::imeiOf(const Result &result)
{
    if (result.kind != ImeiQuery || !result.succeeded()) {
        return QString();
    }
    static const QRegularExpression number(QStringLiteral("(?<![0-9])([0-9]{14,16})(?![0-9])"));
    for (const QString &line : result.answer) {
        const QRegularExpressionMatch match = number.match(line);
        if (match.hasMatch()) {
            return match.captured(1);
        }
    }
    return QString();
}
