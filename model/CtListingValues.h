#ifndef CTLISTINGVALUES_H
#define CTLISTINGVALUES_H

#include <QString>
#include <QStringList>
#include <QVector>

// The values a read of the unit's listing yields, before anything takes them: the window's
// registry and the engine's CtParameterValues both read a listing through this.
class CtListingValues
{
public:
    struct Entry
    {
        QString label; // as listed, without its colon
        QString value; // trimmed
    };

    // The "label:value" lines of the listing in their order; a line without a colon is none.
    static QVector<Entry> entries(const QString &listing);
    // The same, of a listing already split at its line ends.
    static QVector<Entry> entries(const QStringList &lines);

    // A value that holds replacement characters, where bytes the unit sent were no UTF-8 text.
    struct Replaced
    {
        QString label;
        int position; // of the first one in the value as listed, from 1
    };
    static QVector<Replaced> replacedCharacters(const QStringList &lines);
};

#endif // CTLISTINGVALUES_H
