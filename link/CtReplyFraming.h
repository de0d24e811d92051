#ifndef CTREPLYFRAMING_H
#define CTREPLYFRAMING_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "PxUtf8Decoder.h"

// Turns the chunks of one reply into text and complete lines. The UTF-8 decoder keeps
// its state between chunks, so a character split by a poll boundary arrives whole; a
// line is complete once its "\r\n" has arrived.
class CtReplyFraming
{
public:
    CtReplyFraming();

    // The text of one chunk of received bytes.
    QString decode(const QByteArray &bytes);
    // Adds decoded text; returns the lines it completes, each ending in "\r\n".
    QStringList takeCompleteLines(const QString &text);
    // The text after the last complete line; afterwards nothing is pending.
    QString takeRest();

private:
    PxUtf8Decoder m_decoder;
    QString m_pending;
};

#endif // CTREPLYFRAMING_H
