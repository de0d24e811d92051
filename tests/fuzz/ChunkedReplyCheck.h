#ifndef CHUNKEDREPLYCHECK_H
#define CHUNKEDREPLYCHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtReplyCollector.h"
#include "CtReplyVerdict.h"

// Plays one reply, cut into arbitrary polls, through the exchange's reply collection (framing,
// verdict and transcript masking), and checks what the transcript shows.
//
// Input: one flags byte (bit 0: the device-log command, whose error lines do not end the
// reply; bit 1: "\r\n" as the expected ending instead of "OK\r\n"), then polls, each a length
// byte and that many received bytes; a length of 0 is a silent poll. After the last poll the
// unit stays silent.
namespace ChunkedReplyCheck {

struct Outcome
{
    QString received;
    QString transcript;
    QByteArray consumedBytes;
};

inline QList<QByteArray> pollsOf(const QByteArray &input)
{
    QList<QByteArray> polls;
    for (int at = 1; at < input.size();) {
        const int length = static_cast<unsigned char>(input.at(at++));
        polls << input.mid(at, length);
        at += length;
    }
    return polls;
}

inline Outcome play(const QByteArray &input)
{
    const char flags = input.isEmpty() ? 0 : input.at(0);
    const bool errorLinesEnd = !(flags & 1);
    const QString expectedEnding = (flags & 2) ? QStringLiteral("\r\n") : QStringLiteral("OK\r\n");

    Outcome outcome;
    CtReplyCollector reply(QString(), expectedEnding, errorLinesEnd);
    const QList<QByteArray> polls = pollsOf(input);
    for (auto poll = polls.begin(); poll != polls.end() && !reply.isFinished(); ++poll) {
        outcome.consumedBytes += *poll;
        outcome.transcript += reply.takePoll(*poll);
    }
    outcome.transcript += reply.takeRest();
    outcome.received = reply.received();
    return outcome;
}

// Where a password value (after its listing label, up to the line's "\r\n") shows unmasked.
inline QString leakOf(const Outcome &outcome)
{
    static const QStringList labels{QStringLiteral("PPP Authentication Password:"),
                                    QStringLiteral("DTU SMS configure password:")};
    const QString &received = outcome.received;
    for (const QString &label : labels) {
        for (int at = 0; at + label.size() <= received.size(); ++at) {
            if (received.midRef(at, label.size()).compare(label, Qt::CaseInsensitive) != 0) {
                continue;
            }
            const int valueStart = at + label.size();
            int valueEnd = received.indexOf(QStringLiteral("\r\n"), valueStart);
            valueEnd = valueEnd < 0 ? received.size() : valueEnd;
            for (int position = valueStart; position < valueEnd; ++position) {
                if (outcome.transcript.at(position) != QLatin1Char('*')) {
                    return QStringLiteral("password value shown at %1 after \"%2\"")
                        .arg(position)
                        .arg(label);
                }
            }
        }
    }
    return QString();
}

// Empty when every property holds, otherwise what failed.
inline QString failureOf(const QByteArray &input)
{
    const Outcome outcome = play(input);
    const QStringList lines = outcome.received.split(QStringLiteral("\r\n"));
    CtReplyVerdict::judgeFirstToLast(lines);
    CtReplyVerdict::judgeLastToFirst(lines);

    // The transcript shows every received character once, in order, or masks it.
    if (outcome.transcript.size() != outcome.received.size()) {
        return QStringLiteral("transcript of %1 characters for %2 received")
            .arg(outcome.transcript.size())
            .arg(outcome.received.size());
    }
    for (int position = 0; position < outcome.received.size(); ++position) {
        if (outcome.transcript.at(position) != outcome.received.at(position) &&
            outcome.transcript.at(position) != QLatin1Char('*')) {
            return QStringLiteral("transcript differs from the reply at %1").arg(position);
        }
    }
    // Cutting the bytes into polls corrupts no valid character. Invalid bytes may differ in
    // how many replacement characters they give: the decoder drops a lead byte cut off by a
    // poll when the next poll does not continue it, and holds back an unfinished last one.
    const QChar replacement(QChar::ReplacementCharacter);
    const QString whole =
        QString::fromUtf8(outcome.consumedBytes.constData(), outcome.consumedBytes.size());
    if (QString(whole).remove(replacement) != QString(outcome.received).remove(replacement)) {
        return QStringLiteral("polls changed the decoded text");
    }
    return leakOf(outcome);
}

} // namespace ChunkedReplyCheck

#endif // CHUNKEDREPLYCHECK_H
