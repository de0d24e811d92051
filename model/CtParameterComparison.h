#ifndef CTPARAMETERCOMPARISON_H
#define CTPARAMETERCOMPARISON_H

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtParameterCatalogue.h"

// How two listings differ (a unit's and a file's, or two files'), parameter by parameter, for
// the window's comparison and the command line's diff alike. Each side holds what its model
// has: a parameter counts on a side when it counts for that side's device type and the side
// lists it. Values are compared as a setting line would carry them.
class CtParameterComparison
{
public:
    struct Row
    {
        // Null for the row of the device type.
        const CtParameterCatalogue::Parameter *parameter;
        QString left;
        QString right;
        // Whether the side holds the parameter at all; a side that does not shows no value.
        bool onLeft;
        bool onRight;
    };

    // The device type first when it differs, then every parameter that differs, in catalogue
    // order; none for two listings of the same values.
    static QVector<Row> compare(const QStringList &leftLines, const QStringList &rightLines);

    // The file's lines with every parameter outside the chosen keys given the unit's line, so
    // that an import of them (CtImportSelection::differingLines) sends the chosen ones only.
    static QStringList chosenLines(const QStringList &fileLines, const QStringList &unitLines,
                                   const QSet<QString> &chosenKeys);
};

#endif // CTPARAMETERCOMPARISON_H
