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

QString CtListingValues::deviceType(const QVector<Entry> &entries)
{
    QString type;
    for (const Entry &entry : entries) {
        if (entry.label == CtProtocol::deviceTypeLabel()) {
            type = entry.value;
        }
    }
    return type;
}
