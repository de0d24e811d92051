#include "CtImportSelection.h"

#include "CtParameterFile.h"
#include "CtParameterListing.h"
#include "CtProtocol.h"
#include "CtSettingLine.h"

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

CtImportSelection::Selection CtImportSelection::differingLines(const QStringList &fileLines,
                                                               const QStringList &unitLines)
{
    Selection selection;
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
        QString line;
        if (CtSettingLine::composeSendable(parameter->commandPrefix, value, &line)) {
            selection.changes.append({parameter, line, listedValue(unitLines, label)});
        } else {
            selection.refused.append(parameter);
        }
    }
    return selection;
}

bool CtImportSelection::isImportableLabel(const QString &label)
{
    return label == CtProtocol::deviceTypeLabel() ||
           CtParameterCatalogue::findByLabel(label) != nullptr;
}

bool CtImportSelection::readFile(const QString &fileName, QStringList *lines, QString *problem)
{
    QString detail;
    const CtParameterFile::ReadResult result =
        CtParameterFile::readFile(fileName, &isImportableLabel, lines, &detail);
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
