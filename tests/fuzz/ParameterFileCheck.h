#ifndef PARAMETERFILECHECK_H
#define PARAMETERFILECHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtParameterFile.h"

// Reads arbitrary bytes as a ".cfg" file, and writes and reads back lines made of them, checking
// that a backup reads back as the lines that were saved: exactly, lone CRs, LFs and NULs inside
// values included, but for a line that ends in a CR, whose saved form differs and is named.
namespace ParameterFileCheck {

inline QStringList savedForms(const QStringList &lines)
{
    QStringList forms;
    for (const QString &line : lines) {
        forms << CtParameterFile::savedForm(line);
    }
    return forms;
}

// The input's text cut where a listing is cut, at "\r\n", empty parts kept: lines as the unit's
// reply may hold them, with every other control character left in.
inline QStringList listingLinesOf(const QByteArray &input)
{
    if (input.isEmpty()) {
        return QStringList();
    }
    return QString::fromUtf8(input).split(QStringLiteral("\r\n"));
}

// Empty when the lines, written and read again, come back as their saved forms, and every line
// that does not end in a CR is its own saved form; otherwise what failed.
inline QString roundTripFailure(const QStringList &lines)
{
    QStringList read;
    const CtParameterFile::ReadResult result =
        CtParameterFile::parse(CtParameterFile::format(lines), &read);
    const CtParameterFile::ReadResult expected =
        lines.isEmpty() ? CtParameterFile::Empty : CtParameterFile::Read;
    if (result != expected) {
        return QStringLiteral("%1 lines written read back as result %2, not %3")
            .arg(lines.size())
            .arg(result)
            .arg(expected);
    }
    if (result == CtParameterFile::Read && read != savedForms(lines)) {
        return QStringLiteral("lines \"%1\" read back as \"%2\"")
            .arg(lines.join(QLatin1Char('|')), read.join(QLatin1Char('|')));
    }
    for (const QString &line : lines) {
        if (!line.endsWith(QLatin1Char('\r')) && CtParameterFile::savedForm(line) != line) {
            return QStringLiteral("line \"%1\" is not saved as it is").arg(line);
        }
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
    if (result == CtParameterFile::Read) {
        const QString failure = roundTripFailure(lines);
        if (!failure.isEmpty()) {
            return QStringLiteral("file read, written again: ") + failure;
        }
    }
    return roundTripFailure(listingLinesOf(input));
}

} // namespace ParameterFileCheck

#endif // PARAMETERFILECHECK_H
