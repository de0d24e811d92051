#include "CtListingValues.h"

#include "CtParameterListing.h"
#include "CtProtocol.h"

#include <QStringList>

QVector<CtListingValues::Entry> CtListingValues::entries(const QString &listing)
{
    QVector<Entry> found;
    for (const QString &line : listing.split(CtProtocol::lineEnd(), Qt::SkipEmptyParts)) {
        QString label;
        QString value;
        if (CtParameterListing::splitLine(line, &label, &value)) {
            found.append({label, value.trimmed()});
        }
    }
    return found;
}
