#ifndef CTREPLYCOLLECTOR_H
#define CTREPLYCOLLECTOR_H

#include <QByteArray>
#include <QString>

class QIODevice;

#include "CtReplyFraming.h"

class CtTranscriptMask;

// Collects one reply of the unit, poll by poll: decodes it, gives the transcript its complete
// lines with the passwords masked, and decides when the reply is over. Every end test is made
// on whole lines: a verdict line ends the reply at once, the expected ending ends it when it is
// the whole last line and a poll finds nothing new; 101 silent polls, a reply longer than any
// answer and a total deadline end it as failed.
class CtReplyCollector
{
public:
    // How the reply ended, or that it goes on.
    enum Ending
    {
        Collecting,
        VerdictLine,
        ExpectedLine,
        Silence,
        TooLong,
        // A line longer than the reply's line limit: text without line breaks, such as the
        // noise of a unit at another baud rate.
        LineTooLong,
        Overdue
    };

    // What a reply may do besides its verdict; a bound of 0 is no bound.
    struct Limits
    {
        // Error lines end the reply; not so in the unit's log, which may hold them.
        bool errorLinesEnd = true;
        int byteLimit = 0;
        // The longest line in characters, its line end left out; it bounds what a reply streamed to
        // a sink keeps in memory.
        int lineLimit = 0;
        int deadlineMs = 0;
    };

    // The mask follows everything the unit sends, across replies: a line cut at the end of the
    // last reply is masked as the continuation it is.
    CtReplyCollector(const QString &expectedEnding, const Limits &limits, CtTranscriptMask &mask);

    // The reply's text goes to the sink, in UTF-8, as its lines complete, and is not kept: the
    // unit's log has no bound. received() then holds only its last complete line and what came
    // after it. finishSink() writes the rest once the reply is over.
    void setSink(QIODevice *device) { m_sink = device; }
    // Writes what of the reply the sink has not had, a last unfinished line with a line end.
    void finishSink();
    // Bytes received so far.
    qint64 receivedByteCount() const { return m_receivedBytes; }

    // Takes the bytes of one poll, none for a silent one, elapsedMs after the command went out;
    // returns the transcript text they complete, masked.
    QString takePoll(const QByteArray &bytes, qint64 elapsedMs);
    bool isFinished() const { return m_end != Collecting; }
    Ending ending() const { return m_end; }
    // The masked text after the last complete line; afterwards nothing is pending.
    QString takeRest();
    // The reply so far, unmasked: all text received, up to its verdict line once that came.
    QString received() const;
    // What came after the verdict line in the same poll: no part of the reply, but what the
    // unit sent next (a status line, its boot text after a restart).
    QString trailing() const;

private:
    bool endsWithExpectedLine() const;
    bool hasLineOverLimit(const QStringList &completeLines) const;
    void passCompleteLinesToSink();
    Ending endAfter(const QStringList &completeLines);

    CtReplyFraming m_framing;
    CtTranscriptMask &m_mask;
    QString m_expectedEnding;
    Limits m_limits;
    QString m_receivedText;
    // Characters of receivedText in the complete lines taken so far.
    int m_completeLength = 0;
    // Characters of receivedText that are the reply, once its verdict line came.
    int m_replyLength = -1;
    qint64 m_receivedBytes = 0;
    int m_silentPolls = 0;
    QIODevice *m_sink = nullptr;
    Ending m_end = Collecting;
};

#endif // CTREPLYCOLLECTOR_H
