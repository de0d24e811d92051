#include "CtImportSelection.h"

#include "CtParameterFile.h"
#include "CtParameterListing.h"
#include "CtParameterValues.h"
#include "CtProtocol.h"

#include <QSet>

// The device type is taken wherever its line stands, so that a listing with the command's echo
// before it, a stray line of the unit or a file without its final empty line is still the
// model's.
CtImportSelection::Kind CtImportSelection::kindOf(const QStringList &fileLines,
                                                  const QStringList &unitLines)
{
    const QString fileType = listedValue(fileLines, CtProtocol::deviceTypeLabel());
    if (fileType.isEmpty()) {
        return NoDeviceType;
    }
    return fileType == listedValue(unitLines, CtProtocol::deviceTypeLabel()) ? SameKind
                                                                             : OtherDeviceType;
}

QString CtImportSelection::otherDeviceTypeText(const QStringList &fileLines,
                                               const QStringList &unitLines)
{
    return tr("the file is for %1, the unit is %2")
        .arg(listedValue(fileLines, CtProtocol::deviceTypeLabel()),
             listedValue(unitLines, CtProtocol::deviceTypeLabel()));
}

QString CtImportSelection::noDeviceTypeText()
{
    return tr("the file names no device type");
}

// The file's values go into the unit's values as edits would, so that what an import sends is
// what a write of the same edits sends, in the same order. A line is matched with the unit's
// line of the same parameter, wherever either stands.
CtImportSelection::Selection CtImportSelection::differingLines(const QStringList &fileLines,
                                                               const QStringList &unitLines)
{
    Selection selection;
    CtParameterValues values;
    values.readListing(unitLines);
    const QHash<QString, QString> unitLineOf = linesByKey(unitLines);
    // As in the listing, the first line of a parameter the file holds twice is its value.
    QSet<QString> taken;
    for (const QString &fileLine : fileLines) {
        QString label;
        QString value;
        if (!CtParameterListing::splitLine(fileLine, &label, &value)) {
            continue;
        }
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
        if (parameter == nullptr || !unitLineOf.contains(parameter->key) ||
            taken.contains(parameter->key)) {
            continue;
        }
        taken.insert(parameter->key);
        const QString unitLine = unitLineOf.value(parameter->key);
        if (fileLine == unitLine || fileLine == CtParameterFile::savedForm(unitLine)) {
            continue;
        }
        if (CtParameterValues::isSendable(value)) {
            values.setCurrent(parameter->key, value);
        } else {
            selection.refused.append(parameter);
        }
    }
    for (const QString &line : values.changes().lines) {
        const CtParameterCatalogue::Parameter *parameter = CtParameterValues::parameterOfLine(line);
        selection.changes.append({parameter, line, values.old(parameter->key)});
    }
    return selection;
}

// The listing's line of each catalogue parameter, by the parameter's key; the first line of a
// parameter listed twice.
QHash<QString, QString> CtImportSelection::linesByKey(const QStringList &lines)
{
    QHash<QString, QString> found;
    for (const QString &line : lines) {
        QString label;
        QString value;
        if (!CtParameterListing::splitLine(line, &label, &value)) {
            continue;
        }
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
        if (parameter != nullptr && !found.contains(parameter->key)) {
            found.insert(parameter->key, line);
        }
    }
    return found;
}

bool CtImportSelection::isImportableLabel(const QString &label)
{
    return label == CtProtocol::deviceTypeLabel() ||
           CtParameterCatalogue::findByLabel(label) != nullptr;
}

bool CtImportSelection::readFile(const QString &fileName, QStringList *lines, QString *problem,
                                 QByteArray *bytes)
{
    QString detail;
    const CtParameterFile::ReadResult result =
        CtParameterFile::readFile(fileName, &isImportableLabel, lines, &detail, bytes);
    if (result != CtParameterFile::Read) {
        *problem = CtParameterFile::problemText(result, detail);
    }
    return result == CtParameterFile::Read;
}

QString CtImportSelection::listedValue(const QStringList &lines, const QString &wantedLabel)
{
    for (const QString &line : lines) {
        QString label;
        QString value;
        if (CtParameterListing::splitLine(line, &label, &value) &&
            label.trimmed().compare(wantedLabel, Qt::CaseInsensitive) == 0) {
            return value.trimmed();
        }
    }
    return QString();
}
