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
    : m_mask(mask), m_expectedEnding(expectedEnding), m_limits(limits)
{
}

QString CtReplyCollector::takePoll(const QByteArray &bytes, qint64 elapsedMs)
{
    QString shown;
    if (bytes.isEmpty()) {
        if (endsWithExpectedLine()) {
            m_end = ExpectedLine;
        } else if (++m_silentPolls > silencePollLimit) {
            m_end = Silence;
        }
    } else {
        m_silentPolls = 0;
        m_receivedBytes += bytes.size();
        const QString text = m_framing.decode(bytes);
        m_receivedText += text;
        const QStringList lines = m_framing.takeCompleteLines(text);
        m_end = endAfter(lines);
        const QString completed = lines.join(QString());
        m_completeLength += completed.size();
        shown = m_mask.maskContinuation(completed);
        if (m_sink) {
            passCompleteLinesToSink();
        }
    }
    if (m_end == Collecting && m_limits.deadlineMs > 0 && elapsedMs >= m_limits.deadlineMs) {
        m_end = Overdue;
    }
    return shown;
}

QString CtReplyCollector::takeRest()
{
    return m_mask.maskContinuation(m_framing.takeRest());
}

void CtReplyCollector::finishSink()
{
    if (!m_sink) {
        return;
    }
    QString rest = received();
    if (!rest.isEmpty() && !rest.endsWith(lineEnd)) {
        rest += lineEnd;
    }
    m_sink->write(rest.toUtf8());
    m_sink = nullptr;
}

// All complete lines of the reply but the last go out: the end tests look at the last line
// only, and what follows the verdict line is no part of the reply.
void CtReplyCollector::passCompleteLinesToSink()
{
    const int replyEnd = m_replyLength < 0 ? m_completeLength : m_replyLength;
    const int lastLineStart =
        replyEnd < 2 * lineEnd.size() ? -1 : m_receivedText.lastIndexOf(lineEnd, replyEnd - 3);
    if (lastLineStart < 0) {
        return;
    }
    const int passed = lastLineStart + lineEnd.size();
    m_sink->write(QStringView(m_receivedText).left(passed).toUtf8());
    m_receivedText.remove(0, passed);
    m_completeLength -= passed;
    if (m_replyLength >= 0) {
        m_replyLength -= passed;
    }
}

QString CtReplyCollector::received() const
{
    return m_replyLength < 0 ? m_receivedText : m_receivedText.left(m_replyLength);
}

QString CtReplyCollector::trailing() const
{
    return m_replyLength < 0 ? QString() : m_receivedText.mid(m_replyLength);
}

// The expected ending counts only as the whole last line: a value "CMNET.OK" is no "OK", and a
// status line is no empty line.
bool CtReplyCollector::endsWithExpectedLine() const
{
    const int start = m_receivedText.size() - m_expectedEnding.size();
    return m_receivedText.endsWith(m_expectedEnding) &&
           (start == 0 || QStringView(m_receivedText).left(start).endsWith(lineEnd));
}

CtReplyCollector::Ending CtReplyCollector::endAfter(const QStringList &completeLines)
{
    const int endingLine = CtReplyVerdict::endingLine(completeLines, m_limits.errorLinesEnd);
    if (endingLine >= 0) {
        m_replyLength = m_completeLength;
        for (int line = 0; line <= endingLine; ++line) {
            m_replyLength += completeLines.at(line).size();
        }
        return VerdictLine;
    }
    if (m_limits.byteLimit > 0 && m_receivedBytes > m_limits.byteLimit) {
        return TooLong;
    }
    if (hasLineOverLimit(completeLines)) {
        return LineTooLong;
    }
    return Collecting;
}

// The unfinished last line counts as it grows, so that a line that never ends is stopped at
// the limit, not once it ends.
bool CtReplyCollector::hasLineOverLimit(const QStringList &completeLines) const
{
    if (m_limits.lineLimit <= 0) {
        return false;
    }
    const int maxLength = m_limits.lineLimit + lineEnd.size();
    int completed = 0;
    for (const QString &line : completeLines) {
        if (line.size() > maxLength) {
            return true;
        }
        completed += line.size();
    }
    return m_receivedText.size() - m_completeLength - completed > m_limits.lineLimit;
}
