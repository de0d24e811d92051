#ifndef PXUTF8DECODER_H
#define PXUTF8DECODER_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#include <memory>
#endif

// Decodes UTF-8 that arrives in pieces. A character cut by the end of a piece is held back
// until the next one completes it, so that however the bytes are cut, the text is the text of
// all bytes at once: each invalid byte is one replacement character, and a byte-order mark is
// dropped only at the very start. Qt's own stateful decoders differ in how they continue a
// cut sequence that turns out invalid, so they only ever see pieces that end on a whole
// character.
class PxUtf8Decoder
{
public:
    PxUtf8Decoder();

    // The text of the next piece of the stream, without the unfinished character at its end.
    QString decode(const QByteArray &bytes);

    // The text of bytes that form a whole text, without a leading byte-order mark; false when
    // they are not valid UTF-8 or end inside a character.
    static bool decodeWhole(const QByteArray &bytes, QString *text);

private:
    // Where the unfinished characters at the end of bytes begin: each is a lead byte followed
    // by fewer continuation bytes than it announces.
    static int unfinishedTailStart(const QByteArray &bytes);

    QByteArray m_held;
    // No character has come out yet: a byte-order mark now is the stream's, not text.
    bool m_atStart = true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder m_decoder;
#else
    std::unique_ptr<QTextDecoder> m_decoder;
#endif
};

#endif // PXUTF8DECODER_H
