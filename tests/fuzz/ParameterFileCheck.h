#ifndef PARAMETERFILECHECK_H
#define PARAMETERFILECHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtParameterFile.h"

// Reads arbitrary bytes as a ".cfg" file, and writes and reads back lines made of them, checking
// that a backup reads back as the lines that were saved.
namespace ParameterFileCheck {

inline bool holdsLineEnd(const QString &line)
{
    return line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
}

// The input's text cut at every CR and LF, empty parts kept: lines as a listing may hold them.
inline QStringList linesWithoutLineEnds(const QByteArray &input)
{
    if (input.isEmpty()) {
        return QStringList();
    }
    return QString::fromUtf8(input)
        .replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .split(QLatin1Char('\n'));
}

// Empty when the lines, written and read again, come back as they were, otherwise what failed.
// No lines make an empty file; a NUL character makes a file that is no text.
inline QString roundTripFailure(const QStringList &lines)
{
    QStringList read;
    const CtParameterFile::ReadResult result =
        CtParameterFile::parse(CtParameterFile::format(lines), &read);
    const bool holdsNul = lines.join(QString()).contains(QChar(QChar::Null));
    const CtParameterFile::ReadResult expected = lines.isEmpty() ? CtParameterFile::Empty
                                                 : holdsNul      ? CtParameterFile::NotText
                                                                 : CtParameterFile::Read;
    if (result != expected) {
        return QStringLiteral("%1 lines written read back as result %2, not %3")
            .arg(lines.size())
            .arg(result)
            .arg(expected);
    }
    if (result == CtParameterFile::Read && read != lines) {
        return QStringLiteral("lines \"%1\" read back as \"%2\"")
            .arg(lines.join(QLatin1Char('|')), read.join(QLatin1Char('|')));
    }
    return QString();
}

// Empty when every property holds, otherwise what failed.
inline QString failureOf(const QByteArray &input)
{
    QStringList lines;
    const CtParameterFile::ReadResult result = CtParameterFile::parse(input, &lines);
    if ((result == CtParameterFile::Empty) != input.isEmpty()) {
        return QStringLiteral("%1 bytes read as result %2").arg(input.size()).arg(result);
    }
    if (input.contains('\0') && result != CtParameterFile::NotText) {
        return QStringLiteral("bytes holding NUL read as result %1").arg(result);
    }
    if (result == CtParameterFile::Read) {
        for (const QString &line : lines) {
            if (holdsLineEnd(line)) {
                return QStringLiteral("line read holds a CR or LF");
            }
        }
        const QString failure = roundTripFailure(lines);
        if (!failure.isEmpty()) {
            return QStringLiteral("file read, written again: ") + failure;
        }
    }
    return roundTripFailure(linesWithoutLineEnds(input));
}

} // namespace ParameterFileCheck

#endif // PARAMETERFILECHECK_H
