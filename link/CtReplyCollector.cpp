#include "CtReplyCollector.h"

#include <QStringList>

#include "CtReplyVerdict.h"
#include "CtTranscriptMask.h"

namespace {
// Silent polls after which a reply is given up.
const int silencePollLimit = 100;
} // namespace

CtReplyCollector::CtReplyCollector(const QString &command, const QString &expectedEnding,
                                   bool errorLinesEnd)
    : command(command), expectedEnding(expectedEnding), errorLinesEnd(errorLinesEnd)
{
}

int CtReplyCollector::longestWaitMs(int pollIntervalMs)
{
    return (silencePollLimit + 1) * pollIntervalMs;
}

QString CtReplyCollector::takePoll(const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        finished = isAnswered() || ++silentPolls > silencePollLimit;
        return QString();
    }
    silentPolls = 0;
    const QString text = framing.decode(bytes);
    receivedText += text;
    const QStringList lines = framing.takeCompleteLines(text);
    finished = CtReplyVerdict::endsReply(lines, errorLinesEnd);
    return CtTranscriptMask::maskReceived(lines.join(QString()));
}

QString CtReplyCollector::takeRest()
{
    return CtTranscriptMask::maskReceived(framing.takeRest());
}

// A unit that echoes sends the command line back before it answers: its echo is no answer,
// however long the unit then takes.
bool CtReplyCollector::isAnswered() const
{
    const bool echoLast = !command.isEmpty() && receivedText.endsWith(command);
    return receivedText.endsWith(expectedEnding) && !echoLast;
}
