#include "CtReplyCollector.h"

#include <QIODevice>
#include <QStringList>

#include "CtProtocol.h"
#include "CtReplyVerdict.h"
#include "CtTranscriptMask.h"

namespace {
// Silent polls after which a reply is given up.
const int silencePollLimit = 100;
const QString lineEnd = CtProtocol::lineEnd();
} // namespace

CtReplyCollector::CtReplyCollector(const QString &expectedEnding, const Limits &limits,
                                   CtTranscriptMask &mask)
    : mask(mask), expectedEnding(expectedEnding), limits(limits)
{
}

QString CtReplyCollector::takePoll(const QByteArray &bytes, qint64 elapsedMs)
{
    QString shown;
    if (bytes.isEmpty()) {
        if (endsWithExpectedLine()) {
            end = ExpectedLine;
        } else if (++silentPolls > silencePollLimit) {
            end = Silence;
        }
    } else {
        silentPolls = 0;
        receivedBytes += bytes.size();
        const QString text = framing.decode(bytes);
        receivedText += text;
        const QStringList lines = framing.takeCompleteLines(text);
        end = endAfter(lines);
        const QString completed = lines.join(QString());
        completeLength += completed.size();
        shown = mask.maskContinuation(completed);
        if (sink) {
            passCompleteLinesToSink();
        }
    }
    if (end == Collecting && limits.deadlineMs > 0 && elapsedMs >= limits.deadlineMs) {
        end = Overdue;
    }
    return shown;
}

QString CtReplyCollector::takeRest()
{
    return mask.maskContinuation(framing.takeRest());
}

void CtReplyCollector::finishSink()
{
    if (!sink) {
        return;
    }
    QString rest = received();
    if (!rest.isEmpty() && !rest.endsWith(lineEnd)) {
        rest += lineEnd;
    }
    sink->write(rest.toUtf8());
    sink = nullptr;
}

// All complete lines of the reply but the last go out: the end tests look at the last line
// only, and what follows the verdict line is no part of the reply.
void CtReplyCollector::passCompleteLinesToSink()
{
    const int replyEnd = replyLength < 0 ? completeLength : replyLength;
    const int lastLineStart =
        replyEnd < 2 * lineEnd.size() ? -1 : receivedText.lastIndexOf(lineEnd, replyEnd - 3);
    if (lastLineStart < 0) {
        return;
    }
    const int passed = lastLineStart + lineEnd.size();
    sink->write(QStringView(receivedText).left(passed).toUtf8());
    receivedText.remove(0, passed);
    completeLength -= passed;
    if (replyLength >= 0) {
        replyLength -= passed;
    }
}

QString CtReplyCollector::received() const
{
    return replyLength < 0 ? receivedText : receivedText.left(replyLength);
}

QString CtReplyCollector::trailing() const
{
    return replyLength < 0 ? QString() : receivedText.mid(replyLength);
}

// The expected ending counts only as the whole last line: a value "CMNET.OK" is no "OK", and a
// status line is no empty line.
bool CtReplyCollector::endsWithExpectedLine() const
{
    const int start = receivedText.size() - expectedEnding.size();
    return receivedText.endsWith(expectedEnding) &&
           (start == 0 || QStringView(receivedText).left(start).endsWith(lineEnd));
}

CtReplyCollector::Ending CtReplyCollector::endAfter(const QStringList &completeLines)
{
    const int endingLine = CtReplyVerdict::endingLine(completeLines, limits.errorLinesEnd);
    if (endingLine >= 0) {
        replyLength = completeLength;
        for (int line = 0; line <= endingLine; ++line) {
            replyLength += completeLines.at(line).size();
        }
        return VerdictLine;
    }
    if (limits.byteLimit > 0 && receivedBytes > limits.byteLimit) {
        return TooLong;
    }
    return Collecting;
}
