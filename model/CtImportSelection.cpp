#include "CtImportSelection.h"

#include "CtParameterFile.h"
#include "CtParameterListing.h"
#include "CtParameterValues.h"
#include "CtProtocol.h"

CtImportSelection::Kind CtImportSelection::kindOf(const QStringList &fileLines,
                                                  const QStringList &unitLines)
{
    if (listedValue(fileLines, CtProtocol::deviceTypeLabel()) !=
        listedValue(unitLines, CtProtocol::deviceTypeLabel())) {
        return OtherDeviceType;
    }
    return fileLines.size() == unitLines.size() ? SameKind : OtherLineCount;
}

QString CtImportSelection::otherDeviceTypeText(const QStringList &fileLines,
                                               const QStringList &unitLines)
{
    return tr("the file is for %1, the unit is %2")
        .arg(listedValue(fileLines, CtProtocol::deviceTypeLabel()),
             listedValue(unitLines, CtProtocol::deviceTypeLabel()));
}

// The file's values go into the unit's values as edits would, so that what an import sends is
// what a write of the same edits sends, in the same order.
CtImportSelection::Selection CtImportSelection::differingLines(const QStringList &fileLines,
                                                               const QStringList &unitLines)
{
    Selection selection;
    CtParameterValues values;
    values.readListing(unitLines);
    for (int i = 0; i < fileLines.size() && i < unitLines.size(); ++i) {
        const QString &fileLine = fileLines.at(i);
        QString label;
        QString value;
        if (fileLine == unitLines.at(i) ||
            fileLine == CtParameterFile::savedForm(unitLines.at(i)) ||
            !CtParameterListing::splitLine(fileLine, &label, &value)) {
            continue;
        }
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
        if (parameter == nullptr) {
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
        if (CtParameterListing::splitLine(line, &label, &value) && label == wantedLabel) {
            return value.trimmed();
        }
    }
    return QString();
}
