#include "CtCliChangeSet.h"

#include "CtCliParameterReport.h"
#include "CtCommandValue.h"
#include "CtDeviceModel.h"
#include "CtParameterFile.h"
#include "CtParameterListing.h"
#include "CtProtocol.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
const QString deviceTypeLabel = CtProtocol::deviceTypeLabel();
} // namespace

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
    const auto isParameter = [](const QString &label) {
        return label == deviceTypeLabel || CtParameterCatalogue::findByLabel(label) != nullptr;
    };
    QString detail;
    const CtParameterFile::ReadResult result =
        CtParameterFile::readFile(fileName, isParameter, lines, &detail);
    if (result != CtParameterFile::Read) {
        *problem =
            tr("%1 cannot be read: %2").arg(fileName, CtParameterFile::problemText(result, detail));
        return false;
    }
    return true;
}

bool CtCliChangeSet::sameKind(const QStringList &fileLines, const QStringList &unitLines,
                              QString *problem)
{
    const QString fileType = CtCliParameterReport::deviceType(fileLines);
    const QString unitType = CtCliParameterReport::deviceType(unitLines);
    if (fileType != unitType) {
        *problem = tr("the file is for %1, the unit is %2").arg(fileType, unitType);
        return false;
    }
    if (fileLines.size() != unitLines.size()) {
        *problem = tr("the file has %1 lines, the unit's listing %2")
                       .arg(fileLines.size())
                       .arg(unitLines.size());
        return false;
    }
    return true;
}

// Lines are compared by their place in the listing; a differing line is written back when
// its label belongs to a catalogued parameter and its value may be sent. A unit's value that a
// file cannot hold exactly reads back as its saved form: that is no change.
QVector<CtCliChangeSet::Change> CtCliChangeSet::differences(const QStringList &fileLines,
                                                            const QStringList &unitLines,
                                                            QStringList *refusals)
{
    QVector<Change> changes;
    for (int i = 0; i < fileLines.size() && i < unitLines.size(); ++i) {
        QString label;
        QString value;
        if (fileLines.at(i) == unitLines.at(i) ||
            fileLines.at(i) == CtParameterFile::savedForm(unitLines.at(i)) ||
            !CtParameterListing::splitLine(fileLines.at(i), &label, &value)) {
            continue;
        }
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
        if (parameter == nullptr) {
            continue;
        }
        if (CtCommandValue::isSendable(value)) {
            changes << changeOf(*parameter, unitLines, value);
        } else {
            *refusals << CtCommandValue::refusalText(CtParameterCatalogue::screenText(*parameter));
        }
    }
    return changes;
}

QVector<CtCliChangeSet::Change> CtCliChangeSet::assignments(const QVector<Assignment> &assignments,
                                                            const QStringList &unitLines,
                                                            bool force, QStringList *problems)
{
    const int model = CtDeviceModel::indexOf(CtCliParameterReport::deviceType(unitLines));
    QVector<Change> changes;
    for (const Assignment &assignment : assignments) {
        const QString problem = problemOf(assignment, model, force);
        if (problem.isEmpty()) {
            changes << changeOf(*assignment.parameter, unitLines, assignment.value);
        } else {
            *problems << problem;
        }
    }
    return changes;
}

QString CtCliChangeSet::describe(const Change &change, bool showSecrets)
{
    const CtParameterCatalogue::Parameter &parameter = *change.parameter;
    return QStringLiteral("%1: %2 -> %3")
        .arg(CtCliParameterReport::bareLabel(parameter),
             CtCliParameterReport::shownValue(parameter, change.unitValue, showSecrets),
             CtCliParameterReport::shownValue(parameter, change.newValue, showSecrets));
}

CtCliChangeSet::Change CtCliChangeSet::changeOf(const CtParameterCatalogue::Parameter &parameter,
                                                const QStringList &unitLines, const QString &value)
{
    const QString newValue = value.trimmed();
    return Change{&parameter, CtCliParameterReport::listedValue(unitLines, parameter), newValue,
                  parameter.commandPrefix + newValue + lineEnd};
}

// A model the tool does not know is offered everything, as the window offers it.
QString CtCliChangeSet::problemOf(const Assignment &assignment, int deviceTypeIndex, bool force)
{
    const CtParameterCatalogue::Parameter &parameter = *assignment.parameter;
    const QString label = CtCliParameterReport::bareLabel(parameter);
    if (CtDeviceModel::isKnown(deviceTypeIndex) && !parameter.countsFor(deviceTypeIndex)) {
        return tr("%1: the %2 has no such parameter")
            .arg(label, CtDeviceModel::name(deviceTypeIndex));
    }
    if (!CtCommandValue::isSendable(assignment.value)) {
        return CtCommandValue::refusalText(label);
    }
    const QStringList allowed = CtParameterCatalogue::allowedValues(parameter, deviceTypeIndex);
    if (parameter.kind == CtParameterCatalogue::ComboBox && !force &&
        !allowed.contains(assignment.value.trimmed())) {
        return tr("%1: \"%2\" is not one of its values (%3); --force writes it all the same")
            .arg(label, assignment.value, allowed.join(QStringLiteral(", ")));
    }
    return QString();
}
