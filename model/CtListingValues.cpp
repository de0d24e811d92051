/*
 * Breaks a unit's listing into labels and trimmed values, and tells where a value holds
 * replacement characters. Lines that splitLine() refuses are skipped, and the rest keep their
 * order and their repeats.
 */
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

QVector<CtListingValues::Replaced> CtListingValues::replacedCharacters(const QStringList &lines)
{
    QVector<Replaced> found;
    for (const QString &line : lines) {
        QString label;
        QString value;
        const int replaced = line.indexOf(QChar(QChar::ReplacementCharacter));
        if (replaced >= 0 && CtParameterListing::splitLine(line, &label, &value)) {
            // Takes the value as the tail of the line. With 12 characters and a value of 5, index
            // 9 gives 9 - 7 + 1 = 3.
            const int position = replaced - (line.size() - value.size()) + 1;
            // Below 1 the character stands before the value.
            if (position >= 1) {
                found.append({label, position});
            }
        }
    }
    return found;
}
