#ifndef CTCLICHANGESET_H
#define CTCLICHANGESET_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtImportSelection.h"
#include "CtParameterCatalogue.h"

class CtParameterValues;

// The values to write to one unit, from a parameter file (diff, import) or from KEY=VALUE
// arguments (set), each checked by the unit's values (CtParameterValues) before anything is
// sent: a value goes into one command line only, a list takes only its items (unless forced),
// and a parameter only goes to a model that has it. What changed is what the values say, in
// their write order; a parameter named twice is written once, with its last value.
class CtCliChangeSet
{
    Q_DECLARE_TR_FUNCTIONS(CtCliChangeSet)

public:
    // The setting line that writes the value, with the unit's value it replaces.
    using Change = CtImportSelection::Change;
    // One KEY=VALUE argument of set, its key found in the catalogue.
    struct Assignment
    {
        const CtParameterCatalogue::Parameter *parameter = nullptr;
        QString value;
    };

    // KEY is a command line as the unit takes it (the longest registered prefix decides) or a
    // listing label without its colon followed by "=" and the value; letter case ignored.
    static bool parseAssignment(const QString &argument, Assignment *assignment, QString *problem);

    // Reads a parameter file as the window's Import does; false with the reason.
    static bool readFile(const QString &fileName, QStringList *lines, QString *problem);
    // The file's values that differ from the unit's, chosen as the window's Import chooses
    // them; values that cannot be sent go to refusals, one line each.
    static QVector<Change> differences(const QStringList &fileLines, const QStringList &unitLines,
                                       QStringList *refusals);
    // The assignments as changes for this unit; problems, one line each, for every one that may
    // not be written.
    static QVector<Change> assignments(const QVector<Assignment> &assignments,
                                       const QStringList &unitLines, bool force,
                                       QStringList *problems);

    // The value the change's line writes, as the unit lists it once written.
    static QString newValue(const Change &change);
    // "label: unit value -> new value", secrets masked unless showSecrets.
    static QString describe(const Change &change, bool showSecrets);

private:
    static QVector<Change> changesOf(const CtParameterValues &values);
    static QString problemOf(const Assignment &assignment, const CtParameterValues &values,
                             bool force);
};

#endif // CTCLICHANGESET_H
