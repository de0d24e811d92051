#include "CtCliChangeSet.h"

#include "CtCliParameterReport.h"
#include "CtCommandValue.h"
#include "CtImportSelection.h"
#include "CtParameterValues.h"
#include "CtSettingLine.h"

bool CtCliChangeSet::parseAssignment(const QString &argument, Assignment *assignment,
                                     QString *problem)
{
    const CtParameterCatalogue::Parameter *byLine =
        CtParameterCatalogue::findByCommandLine(argument);
    if (byLine != nullptr) {
        *assignment = Assignment{byLine, argument.mid(byLine->commandPrefix.size())};
        return true;
    }
    const int equals = argument.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        *problem =
            tr("\"%1\" is no KEY=VALUE: KEY is a listing label or a command prefix").arg(argument);
        return false;
    }
    const QString key = argument.left(equals);
    const CtParameterCatalogue::Parameter *byLabel = CtParameterCatalogue::findByLabel(key);
    if (byLabel == nullptr) {
        *problem =
            tr("unknown parameter \"%1\": no listing label or command prefix is named so").arg(key);
        return false;
    }
    *assignment = Assignment{byLabel, argument.mid(equals + 1)};
    return true;
}

bool CtCliChangeSet::readFile(const QString &fileName, QStringList *lines, QString *problem)
{
    QString reason;
    if (!CtImportSelection::readFile(fileName, lines, &reason)) {
        *problem = tr("%1 cannot be read: %2").arg(fileName, reason);
        return false;
    }
    return true;
}

// The window's Import chooses the same lines.
QVector<CtCliChangeSet::Change> CtCliChangeSet::differences(const QStringList &fileLines,
                                                            const QStringList &unitLines,
                                                            QStringList *refusals)
{
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines(fileLines, unitLines);
    for (const CtParameterCatalogue::Parameter *parameter : selection.refused) {
        *refusals << CtCommandValue::refusalText(CtParameterCatalogue::screenText(*parameter));
    }
    return selection.changes;
}

QVector<CtCliChangeSet::Change> CtCliChangeSet::assignments(const QVector<Assignment> &assignments,
                                                            const QStringList &unitLines,
                                                            bool force, QStringList *problems)
{
    CtParameterValues values;
    values.readListing(unitLines);
    for (const Assignment &assignment : assignments) {
        const QString problem = problemOf(assignment, values, force);
        if (problem.isEmpty()) {
            values.setCurrent(assignment.parameter->key, assignment.value);
        } else {
            *problems << problem;
        }
    }
    return changesOf(values);
}

QString CtCliChangeSet::newValue(const Change &change)
{
    return CtSettingLine::valueOf(change.parameter->commandPrefix, change.line);
}

QString CtCliChangeSet::describe(const Change &change, bool showSecrets)
{
    const CtParameterCatalogue::Parameter &parameter = *change.parameter;
    return QStringLiteral("%1: %2 -> %3")
        .arg(CtCliParameterReport::bareLabel(parameter),
             CtCliParameterReport::shownValue(parameter, change.unitValue, showSecrets),
             CtCliParameterReport::shownValue(parameter, newValue(change), showSecrets));
}

QVector<CtCliChangeSet::Change> CtCliChangeSet::changesOf(const CtParameterValues &values)
{
    QVector<Change> changes;
    for (const QString &line : values.changes().lines) {
        const CtParameterCatalogue::Parameter *parameter = CtParameterValues::parameterOfLine(line);
        changes << Change{parameter, line, values.old(parameter->key)};
    }
    return changes;
}

QString CtCliChangeSet::problemOf(const Assignment &assignment, const CtParameterValues &values,
                                  bool force)
{
    const CtParameterCatalogue::Parameter &parameter = *assignment.parameter;
    const QString label = CtCliParameterReport::bareLabel(parameter);
    if (!parameter.countsFor(values.deviceTypeIndex())) {
        return tr("%1: the %2 has no such parameter").arg(label, values.deviceType());
    }
    if (!CtCommandValue::isSendable(assignment.value)) {
        return CtCommandValue::refusalText(label);
    }
    if (!force && !values.isAllowed(parameter, assignment.value)) {
        const QStringList allowed =
            CtParameterCatalogue::allowedValues(parameter, values.deviceTypeIndex());
        return tr("%1: \"%2\" is not one of its values (%3); --force writes it all the same")
            .arg(label, assignment.value, allowed.join(QStringLiteral(", ")));
    }
    return QString();
}
