#ifndef LISTINGREADCHECK_H
#define LISTINGREADCHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtListingValues.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"
#include "CtReplyFraming.h"

// Right after a read of any listing nothing counts as changed: a Write would send nothing and
// refuse nothing, and every parameter the listing names holds the value it last listed.
namespace ListingReadCheck {

// Empty when the read left nothing changed, otherwise what did change.
inline QString failureOf(const QByteArray &reply)
{
    CtReplyFraming framing;
    const QString listing = framing.decode(reply);
    CtParameterValues values;
    values.readListing(listing);
    const CtParameterValues::Changes changes = values.changes();
    if (!changes.lines.isEmpty() || !changes.refusedKeys.isEmpty()) {
        return QStringLiteral("after the read a write would send \"%1\" and refuse \"%2\"")
            .arg(changes.lines.join(QLatin1Char('|')), changes.refusedKeys.join(QLatin1Char('|')));
    }
    QHash<QString, QString> listed;
    for (const CtListingValues::Entry &entry : CtListingValues::entries(listing)) {
        if (const CtParameterCatalogue::Parameter *parameter =
                CtParameterCatalogue::findByLabel(entry.label)) {
            listed.insert(parameter->key, entry.value);
        }
    }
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
