/*
 * Each pass removes the complete piece at the front of the buffer, so one read can yield several
 * pieces while an unfinished one waits for more bytes.
 */
#include "ReceivedLineSplitter.h"

namespace {
const QByteArray escape = "+++";
// A line that never ends is cut here, so that a flood cannot grow the buffer without bound.
constexpr int longestLine = 1 << 20;
} // namespace

QList<QByteArray> ReceivedLineSplitter::take(QByteArray *buffer)
{
    QList<QByteArray> pieces;
    for (int length = completeLength(*buffer); length > 0; length = completeLength(*buffer)) {
        pieces.append(buffer->left(length));
        buffer->remove(0, length);
    }
    return pieces;
}

int ReceivedLineSplitter::completeLength(const QByteArray &buffer)
{
    if (buffer.isEmpty())
        return 0;
    if (buffer.startsWith(escape))
        return escape.size();
    // "+" or "++" may still grow into the escape, so it waits.
    if (escape.startsWith(buffer))
        return 0;
    // A run ends where the buffer does: "ss" goes out at once, without a line end.
    if (buffer.startsWith('s')) {
        int length = 1;
        while (length < buffer.size() && buffer.at(length) == 's')
            ++length;
        return length;
    }
    const int lineEnd = buffer.indexOf('\n');
    if (lineEnd >= 0)
        return lineEnd + 1;
    return buffer.size() >= longestLine ? buffer.size() : 0;
}
