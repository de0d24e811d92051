#ifndef CTCLICHANGESET_H
#define CTCLICHANGESET_H

#include <QCoreApplication>
#include <QJsonObject>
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
// their write order.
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
    // them; values that may not be sent go to refusals, one line each: a control character,
    // a parameter the model lacks, a list value none of its items carries (unless forced).
    static QVector<Change> differences(const QStringList &fileLines, const QStringList &unitLines,
                                       bool force, QStringList *refusals);
    // The assignments as changes for this unit; problems, one line each, for every one that may
    // not be written.
    static QVector<Change> assignments(const QVector<Assignment> &assignments,
                                       const QStringList &unitLines, bool force,
                                       QStringList *problems);

    // The value the change's line writes, as the unit lists it once written.
    static QString newValue(const Change &change);
    // "label: unit value -> new value", secrets masked unless showSecrets.
    static QString describe(const Change &change, bool showSecrets);
    // {"label", "prefix", "secret", "from", "to"}, secrets masked unless showSecrets.
    static QJsonObject json(const Change &change, bool showSecrets);

private:
    static QVector<Change> changesOf(const CtParameterValues &values);
    static QString problemOf(const CtParameterCatalogue::Parameter &parameter, const QString &value,
                             const CtParameterValues &values, bool force);
    // The list's items on the model, each as its value and, where it differs, its text:
    // "0 = Close, 1 = Level 1, 2 = Level 2".
    static QString allowedItems(const CtParameterCatalogue::Parameter &parameter,
                                int deviceTypeIndex);
    static QString itemValueOf(const CtParameterCatalogue::Parameter &parameter,
                               const QString &value, int deviceTypeIndex);
};

#endif // CTCLICHANGESET_H
