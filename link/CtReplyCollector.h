#ifndef CTREPLYCOLLECTOR_H
#define CTREPLYCOLLECTOR_H

#include <QByteArray>
#include <QString>

#include "CtReplyFraming.h"

// Collects one reply of the unit, poll by poll: decodes it, gives the transcript its complete
// lines with the passwords masked (so a password split by a poll is masked whole), and decides
// when the reply is over: at a verdict line, at the expected ending after a silent poll (an
// echo of the command is not yet the answer), or after 101 silent polls.
class CtReplyCollector
{
public:
    // Error lines end the reply unless errorLinesEnd is false (the unit's log may hold them).
    CtReplyCollector(const QString &command, const QString &expectedEnding, bool errorLinesEnd);

    // How long a reply polled at this interval can go on before it is given up by silence.
    static int longestWaitMs(int pollIntervalMs);

    // Takes the bytes of one poll, none for a silent one; returns the transcript text they
    // complete, masked.
    QString takePoll(const QByteArray &bytes);
    bool isFinished() const { return finished; }
    // The masked text after the last complete line; afterwards nothing is pending.
    QString takeRest();
    // All text received so far, unmasked.
    QString received() const { return receivedText; }

private:
    bool isAnswered() const;

    CtReplyFraming framing;
    QString command;
    QString expectedEnding;
    bool errorLinesEnd;
    QString receivedText;
    int silentPolls = 0;
    bool finished = false;
};

#endif // CTREPLYCOLLECTOR_H
