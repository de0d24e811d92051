#ifndef LISTINGPARSECHECK_H
#define LISTINGPARSECHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtParameterListing.h"
#include "CtReplyFraming.h"

// Decodes one whole reply the way the link does, splits it at "\r\n" and splits every line
// into label and value as the listing is read.
namespace ListingParseCheck {

inline QStringList linesOf(const QByteArray &reply)
{
    CtReplyFraming framing;
    return framing.decode(reply).split(QStringLiteral("\r\n"));
}

// Empty when the line splits as a listing line must, otherwise what failed.
inline QString failureOfLine(const QString &line)
{
    const QString untouched = QStringLiteral("untouched");
    QString label = untouched;
    QString value = untouched;
    const bool split = CtParameterListing::splitLine(line, &label, &value);
    const bool holdsColon = line.contains(QLatin1Char(':'));
    if (split != holdsColon) {
        return QStringLiteral("line \"%1\" %2")
            .arg(line, split ? "split, yet holds no colon" : "holds a colon, yet was not split");
    }
    if (!split) {
        return label == untouched && value == untouched
                   ? QString()
                   : QStringLiteral("line \"%1\" not split, yet label or value changed").arg(line);
    }
    if (label + QLatin1Char(':') + value != line) {
        return QStringLiteral("line \"%1\" split into \"%2\" and \"%3\"").arg(line, label, value);
    }
    if (label.contains(QLatin1Char(':'))) {
        return QStringLiteral("label \"%1\" holds a colon").arg(label);
    }
    return QString();
}

// Empty when every line of the reply splits as it must, otherwise the first failure.
inline QString failureOf(const QByteArray &reply)
{
    for (const QString &line : linesOf(reply)) {
        const QString failure = failureOfLine(line);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return QString();
}

} // namespace ListingParseCheck

#endif // LISTINGPARSECHECK_H
