/*
 * Turns what a command line asks for, either KEY=VALUE arguments or a parameter file, into the
 * list of setting lines that differ from a unit's listing. Both ways end in problemOf, which
 * judges one value and answers with a message or an empty string; the messages gather in the
 * caller's list while the remaining values are still checked. A Change carries the catalogue
 * entry, the full line to send and the unit's present value, and describe and json render it for
 * people and for programs. Nothing here talks to a unit: the caller supplies the listing.
 */
#include "CtCliChangeSet.h"

#include "CtCliParameterReport.h"
#include "CtCommandValue.h"
#include "CtImportSelection.h"
#include "CtParameterValues.h"
#include "CtSettingLine.h"

// Writes either the assignment or the problem, depending on the result. The value is taken as
// typed; whether the parameter admits it is decided later, in assignments.
bool CtCliChangeSet::parseAssignment(const QString &argument, Assignment *assignment,
                                     QString *problem)
{
    // The command form is tried before the split at "=", so an argument recognised as a command
    // line keeps any "=" as part of its value.
    const CtParameterCatalogue::Parameter *byLine =
        CtParameterCatalogue::findByCommandLine(argument);
    if (byLine != nullptr) {
        *assignment = Assignment{byLine, argument.mid(byLine->commandPrefix.size())};
        return true;
    }
    // Only the first "=" separates: "A=b=c" gives key "A" and value "b=c", and "A=" gives an empty
    // value. The test below refuses both a missing sign (-1) and an empty key (0).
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

// The window's Import chooses the same lines; each of their values then passes the checks a
// value set by hand passes, so that a unit gets all of a file's values or none.
QVector<CtCliChangeSet::Change> CtCliChangeSet::differences(const QStringList &fileLines,
                                                            const QStringList &unitLines,
                                                            bool force, QStringList *refusals)
{
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines(fileLines, unitLines);
    for (const CtParameterCatalogue::Parameter *parameter : selection.refused) {
        *refusals << CtCommandValue::refusalText(CtCliParameterReport::bareLabel(*parameter));
    }
    CtParameterValues values;
    values.readListing(unitLines);
    // Here values keeps holding the unit's listing, so each file value is judged against the unit
    // and not against the file's other lines.
    for (const Change &change : selection.changes) {
        const QString problem = problemOf(*change.parameter, newValue(change), values, force);
        if (!problem.isEmpty()) {
            *refusals << problem;
        }
    }
    // The changes come back whole even when refusals were added, so the caller has to look at
    // refusals before sending any of them.
    return selection.changes;
}

// Assignments are worked through in the order given, on one set of values that starts as the
// unit's listing. The result is read from that set at the end, not collected along the way.
QVector<CtCliChangeSet::Change> CtCliChangeSet::assignments(const QVector<Assignment> &assignments,
                                                            const QStringList &unitLines,
                                                            bool force, QStringList *problems)
{
    CtParameterValues values;
    values.readListing(unitLines);
    for (const Assignment &assignment : assignments) {
        const CtParameterCatalogue::Parameter &parameter = *assignment.parameter;
        const QString value = itemValueOf(parameter, assignment.value, values.deviceTypeIndex());
        const QString problem = problemOf(parameter, value, values, force);
        if (problem.isEmpty()) {
            // An admitted value is stored at once, so later assignments are judged with it in
            // place; a refused one leaves the set as it was.
            values.setCurrent(parameter.key, value);
        } else {
            *problems << problem;
        }
    }
    return changesOf(values);
}

QString CtCliChangeSet::allowedItems(const CtParameterCatalogue::Parameter &parameter,
                                     int deviceTypeIndex)
{
    QStringList shown;
    for (const CtParameterCatalogue::Item &item :
         CtParameterCatalogue::items(parameter, deviceTypeIndex)) {
        const QString text = QString::fromUtf8(item.text);
        // An item whose text equals its value is shown once: "1" with text "Level 1" gives "1 =
        // Level 1", while "5" with text "5" gives just "5".
        shown << (text == item.value ? item.value
                                     : QStringLiteral("%1 = %2").arg(item.value, text));
    }
    return shown.join(QStringLiteral(", "));
}

// A list's item may be named by its English text as well as by its value: "Level 1" is "1".
QString CtCliChangeSet::itemValueOf(const CtParameterCatalogue::Parameter &parameter,
                                    const QString &value, int deviceTypeIndex)
{
    if (parameter.kind != CtParameterCatalogue::ComboBox) {
        return value;
    }
    // Values take precedence over texts, so an entry that is already an item's value is never
    // reinterpreted as another item's text.
    if (CtParameterCatalogue::itemOf(parameter, value.trimmed(), deviceTypeIndex)) {
        return value;
    }
    for (const CtParameterCatalogue::Item &item :
         CtParameterCatalogue::items(parameter, deviceTypeIndex)) {
        if (QString::fromUtf8(item.text).compare(value.trimmed(), Qt::CaseInsensitive) == 0) {
            return item.value;
        }
    }
    // An unmatched entry goes back unchanged, so that problemOf can quote it as typed, or let it
    // through under force.
    return value;
}

QString CtCliChangeSet::newValue(const Change &change)
{
    return CtSettingLine::valueOf(change.parameter->commandPrefix, change.line);
}

QString CtCliChangeSet::describe(const Change &change, bool showSecrets)
{
    const CtParameterCatalogue::Parameter &parameter = *change.parameter;
    // The three texts go into one arg() call, which substitutes them in a single pass; with
    // chained calls, a value containing "%3" would itself be filled in.
    return QStringLiteral("%1: %2 -> %3")
        .arg(CtCliParameterReport::bareLabel(parameter),
             CtCliParameterReport::shownValue(parameter, change.unitValue, showSecrets),
             CtCliParameterReport::shownValue(parameter, newValue(change), showSecrets));
}

// Both values pass through shownValue with showSecrets, as in describe, so the two outputs follow
// the same rule for secrets.
QJsonObject CtCliChangeSet::json(const Change &change, bool showSecrets)
{
    const CtParameterCatalogue::Parameter &parameter = *change.parameter;
    return QJsonObject{
        {QStringLiteral("label"), CtCliParameterReport::bareLabel(parameter)},
        {QStringLiteral("prefix"), parameter.commandPrefix},
        {QStringLiteral("secret"), parameter.secret},
        {QStringLiteral("from"),
         CtCliParameterReport::shownValue(parameter, change.unitValue, showSecrets)},
        {QStringLiteral("to"),
         CtCliParameterReport::shownValue(parameter, newValue(change), showSecrets)},
    };
}

// Every line that values reports must resolve to a catalogue parameter, since its key is used
// directly to look up the old value.
QVector<CtCliChangeSet::Change> CtCliChangeSet::changesOf(const CtParameterValues &values)
{
    QVector<Change> changes;
    for (const QString &line : values.changes().lines) {
        const CtParameterCatalogue::Parameter *parameter = CtParameterValues::parameterOfLine(line);
        changes << Change{parameter, line, values.old(parameter->key)};
    }
    return changes;
}

// An empty result means the value may be written. Force lifts only the NotAnItem refusal; a value
// that cannot be sent, or a parameter the model lacks, is refused regardless.
QString CtCliChangeSet::problemOf(const CtParameterCatalogue::Parameter &parameter,
                                  const QString &value, const CtParameterValues &values, bool force)
{
    const QString label = CtCliParameterReport::bareLabel(parameter);
    switch (values.admissionOf(parameter, value)) {
    case CtParameterValues::Admission::Admitted:
        break;
    case CtParameterValues::Admission::NotSendable:
        return CtCommandValue::refusalText(label);
    case CtParameterValues::Admission::NotOnModel:
        // A listing without a device type names no model to blame.
        if (values.deviceType().isEmpty()) {
            return tr("%1: only some models have it, and no device type is named").arg(label);
        }
        return tr("%1: the %2 has no such parameter").arg(label, values.deviceType());
    case CtParameterValues::Admission::NotAnItem:
        if (!force) {
            return tr("%1: \"%2\" is not one of its values (%3); --force writes it all the same")
                .arg(label, value, allowedItems(parameter, values.deviceTypeIndex()));
        }
        break;
    }
    return QString();
}
