#ifndef LISTINGREADCHECK_H
#define LISTINGREADCHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QHash>

#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"
#include "CtReplyFraming.h"

// Right after a read of any listing nothing counts as changed: a Write would send nothing and
// refuse nothing, and every parameter the listing names holds the value it last listed. The
// listing is taken apart here on its own, line by line at the first colon, so that a fault in
// the values' own reading of it shows.
namespace ListingReadCheck {

// Each catalogue parameter the listing names, with the value its last line gives it.
inline QHash<QString, QString> listedValues(const QString &listing)
{
    QHash<QString, QString> listed;
    for (const QString &line : listing.split(QStringLiteral("\r\n"))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            continue;
        }
        if (const CtParameterCatalogue::Parameter *parameter =
                CtParameterCatalogue::findByLabel(line.left(colon))) {
            listed.insert(parameter->key, line.mid(colon + 1).trimmed());
        }
    }
    return listed;
}

// Empty when the read left nothing changed, otherwise what did change.
inline QString failureOf(const QByteArray &reply)
{
    CtReplyFraming framing;
    const QString listing = framing.decode(reply);
    CtParameterValues values;
    values.readListing(listing);
    const CtParameterValues::Changes changes = values.changes();
    if (!changes.lines.isEmpty() || !changes.refused.isEmpty()) {
        QStringList refused;
        for (const CtParameterCatalogue::Parameter *parameter : changes.refused) {
            refused << parameter->key;
        }
        return QStringLiteral("after the read a write would send \"%1\" and refuse \"%2\"")
            .arg(changes.lines.join(QLatin1Char('|')), refused.join(QLatin1Char('|')));
    }
    const QHash<QString, QString> listed = listedValues(listing);
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        if (values.old(it.key()) != it.value() || values.current(it.key()) != it.value()) {
            return QStringLiteral("%1 listed as \"%2\" holds \"%3\", shows \"%4\"")
                .arg(it.key(), it.value(), values.old(it.key()), values.current(it.key()));
        }
    }
    return QString();
}

} // namespace ListingReadCheck

#endif // LISTINGREADCHECK_H
