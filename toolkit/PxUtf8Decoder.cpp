#include "PxUtf8Decoder.h"

namespace {
bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// The length of the sequence that a lead byte announces; 1 for a byte that starts none
// (ASCII and bytes that are never valid as a lead).
int announcedLength(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0xc2 && value <= 0xdf) {
        return 2;
    }
    if (value >= 0xe0 && value <= 0xef) {
        return 3;
    }
    if (value >= 0xf0 && value <= 0xf4) {
        return 4;
    }
    return 1;
}
} // namespace

// Both keep every byte-order mark: which of them Qt drops after invalid bytes at the start
// differs between its versions and between cuts.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
PxUtf8Decoder::PxUtf8Decoder()
    : m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
{
}
#else
PxUtf8Decoder::PxUtf8Decoder()
    : m_decoder(QTextCodec::codecForName("UTF-8")->makeDecoder(QTextCodec::IgnoreHeader))
{
}
#endif

QString PxUtf8Decoder::decode(const QByteArray &bytes)
{
    m_held += bytes;
    const int whole = unfinishedTailStart(m_held);
    const QByteArray complete = m_held.left(whole);
    m_held.remove(0, whole);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QString text = m_decoder.decode(complete);
#else
    QString text = m_decoder->toUnicode(complete);
#endif
    if (m_atStart && !text.isEmpty()) {
        m_atStart = false;
        if (text.startsWith(QChar(QChar::ByteOrderMark))) {
            text.remove(0, 1);
        }
    }
    return text;
}

bool PxUtf8Decoder::decodeWhole(const QByteArray &bytes, QString *text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder wholeDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *text = wholeDecoder.decode(bytes);
    return !wholeDecoder.hasError();
#else
    QTextCodec::ConverterState state;
    *text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
#endif
}

// A lead byte is where the text starts over: a sequence before it that it interrupts is
// invalid whatever follows, so holding back from a lead byte on changes no decoded character.
int PxUtf8Decoder::unfinishedTailStart(const QByteArray &bytes)
{
    int end = bytes.size();
    for (;;) {
        int lead = end - 1;
        while (lead >= 0 && lead > end - 4 && isContinuation(bytes.at(lead))) {
            --lead;
        }
        if (lead < 0 || isContinuation(bytes.at(lead)) ||
            announcedLength(bytes.at(lead)) <= end - lead) {
            return end;
        }
        end = lead;
    }
}
