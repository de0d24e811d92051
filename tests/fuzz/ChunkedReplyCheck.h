#ifndef CHUNKEDREPLYCHECK_H
#define CHUNKEDREPLYCHECK_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

#include "CtReplyCollector.h"
#include "CtReplyVerdict.h"
#include "CtTranscriptMask.h"

// Plays what a unit sends, cut into arbitrary polls and spread over a sequence of exchanges,
// through the exchange's reply collection (framing, verdict and transcript masking), and
// checks what the transcript shows: every character once, in order, and no password value,
// however the polls, the ends of exchanges, cancels and the automatic login's looks cut it.
//
// Input: one flags byte (bit 0: the device-log command, whose error lines do not end the
// reply; bit 1: "\r\n" as the expected ending instead of "OK\r\n"; bit 2: replies end as too
// long after 64 bytes), then records, each a length byte and that many received bytes, one
// poll. A length of 0 is a silent poll; 255 (no bytes follow) cancels the exchange under way;
// 254 (no bytes follow) has the next record taken by the automatic login's look between
// exchanges. A poll after an exchange has ended opens the next exchange. After the last
// record the unit stays silent.
namespace ChunkedReplyCheck {

const int cancelRecord = 255;
const int lookRecord = 254;
const int shortReplyLimit = 64;

struct Outcome
{
    QString received;
    QString transcript;
    // What each exchange or look took: its bytes and their text.
    QList<QPair<QByteArray, QString>> pieces;
};

class Player
{
public:
    explicit Player(char flags)
        : m_expectedEnding((flags & 2) ? QStringLiteral("\r\n") : QStringLiteral("OK\r\n"))
    {
        m_limits.errorLinesEnd = !(flags & 1);
        m_limits.byteLimit = (flags & 4) ? shortReplyLimit : 0;
    }

    void poll(const QByteArray &bytes)
    {
        if (m_reply && m_reply->isFinished()) {
            endExchange();
        }
        if (!m_reply) {
            m_reply = std::make_unique<CtReplyCollector>(m_expectedEnding, m_limits, m_mask);
        }
        m_consumed += bytes;
        outcome.transcript += m_reply->takePoll(bytes, 0);
    }

    void look(const QByteArray &bytes)
    {
        endExchange();
        const QString text = QString::fromUtf8(bytes.constData(), bytes.size());
        outcome.transcript += m_mask.maskContinuation(text);
        outcome.received += text;
        outcome.pieces << qMakePair(bytes, text);
    }

    void endExchange()
    {
        if (!m_reply) {
            return;
        }
        outcome.transcript += m_reply->takeRest();
        const QString text = m_reply->received() + m_reply->trailing();
        outcome.received += text;
        outcome.pieces << qMakePair(m_consumed, text);
        m_reply.reset();
        m_consumed.clear();
    }

    Outcome outcome;

private:
    QString m_expectedEnding;
    CtReplyCollector::Limits m_limits;
    CtTranscriptMask m_mask;
    std::unique_ptr<CtReplyCollector> m_reply;
    QByteArray m_consumed;
};

inline Outcome play(const QByteArray &input)
{
    Player player(input.isEmpty() ? 0 : input.at(0));
    bool looking = false;
    for (int at = 1; at < input.size();) {
        const int length = static_cast<unsigned char>(input.at(at++));
        if (length == cancelRecord) {
            player.endExchange();
        } else if (length == lookRecord) {
            looking = true;
        } else {
            const QByteArray bytes = input.mid(at, length);
            at += length;
            if (looking) {
                player.look(bytes);
            } else {
                player.poll(bytes);
            }
            looking = false;
        }
    }
    player.endExchange();
    return player.outcome;
}

// Where a password value (after its listing label, up to the line's "\r\n") shows unmasked.
inline QString leakOf(const Outcome &outcome)
{
    static const QStringList labels{QStringLiteral("PPP Authentication Password:"),
                                    QStringLiteral("DTU SMS configure password:")};
    const QString &received = outcome.received;
    for (const QString &label : labels) {
        for (int at = 0; at + label.size() <= received.size(); ++at) {
            if (QStringView(received).mid(at, label.size()).compare(label, Qt::CaseInsensitive) !=
                0) {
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
    for (const auto &piece : outcome.pieces) {
        const QStringList lines = piece.second.split(QStringLiteral("\r\n"));
        CtReplyVerdict::judgeLastToFirst(lines);
    }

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
    // Cutting an exchange's bytes into polls corrupts no valid character, and invalid bytes give
    // the replacement characters they give at once. Only an unfinished last character differs:
    // the decoder holds it back, where the text of the whole has replacement characters.
    const QChar replacement(QChar::ReplacementCharacter);
    for (const auto &piece : outcome.pieces) {
        const QString whole = QString::fromUtf8(piece.first.constData(), piece.first.size());
        if (QString(whole).remove(replacement) != QString(piece.second).remove(replacement)) {
            return QStringLiteral("polls changed the decoded text");
        }
    }
    return leakOf(outcome);
}

} // namespace ChunkedReplyCheck

#endif // CHUNKEDREPLYCHECK_H
