#include "CtListingValues.h"

#include "CtParameterListing.h"
#include "CtProtocol.h"

QVector<CtListingValues::Entry> CtListingValues::entries(const QString &listing)
{
    return entries(listing.split(CtProtocol::lineEnd()));
}

QVector<CtListingValues::Entry> CtListingValues::entries(const QStringList &lines)
{
    QVector<Entry> found;
    for (const QString &line : lines) {
        QString label;
        QString value;
        if (CtParameterListing::splitLine(line, &label, &value)) {
            found.append({label, value.trimmed()});
        }
    }
    return found;
}
