#ifndef IMPORTCHOICECHECK_H
#define IMPORTCHOICECHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtImportSelection.h"
#include "CtParameterFile.h"
#include "CtParameterListing.h"
#include "CtSettingLine.h"

// The import's choice of lines for any file and listing pair sends nothing that is not in the
// file: each chosen line sets the parameter of a file line to that line's value, with one CR LF
// at its end; and a file compared with its own lines chooses nothing.
namespace ImportChoiceCheck {

// The file part and the unit's listing part of an input, split at its first "\n==\n"; the
// file is read as a saved file is, the listing cut at "\r\n" as the unit's reply is.
inline bool split(const QByteArray &input, QStringList *fileLines, QStringList *unitLines)
{
    const QByteArray separator("\n==\n");
    const int at = input.indexOf(separator);
    if (at < 0) {
        return false;
    }
    if (CtParameterFile::parse(input.left(at), fileLines) != CtParameterFile::Read) {
        return false;
    }
    *unitLines = QString::fromUtf8(input.mid(at + separator.size())).split(QStringLiteral("\r\n"));
    return true;
}

// Empty when the change sets what a file line holds, otherwise what is wrong.
inline QString changeFailure(const CtImportSelection::Change &change, const QStringList &fileLines)
{
    for (int i = 0; i < fileLines.size(); ++i) {
        QString label;
        QString value;
        if (!CtParameterListing::splitLine(fileLines.at(i), &label, &value) ||
            CtParameterCatalogue::findByLabel(label) != change.parameter) {
            continue;
        }
        const QString body = change.line.left(change.line.size() - 2);
        if (change.line.endsWith(QStringLiteral("\r\n")) && !body.contains(QLatin1Char('\r')) &&
            !body.contains(QLatin1Char('\n')) &&
            body == change.parameter->commandPrefix + value.trimmed()) {
            return QString();
        }
    }
    return QStringLiteral("chosen line \"%1\" sets no value of the file").arg(change.line);
}

inline QString failureOf(const QByteArray &input)
{
    QStringList fileLines;
    QStringList unitLines;
    if (!split(input, &fileLines, &unitLines)) {
        return QString();
    }
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines(fileLines, unitLines);
    for (const CtImportSelection::Change &change : selection.changes) {
        const QString failure = changeFailure(change, fileLines);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    // Against its own listing a file chooses nothing.
    const CtImportSelection::Selection same =
        CtImportSelection::differingLines(fileLines, fileLines);
    if (!same.changes.isEmpty() || !same.refused.isEmpty()) {
        return QStringLiteral("a file against its own lines chose \"%1\"")
            .arg(same.changes.value(0).line);
    }
    return QString();
}

} // namespace ImportChoiceCheck

#endif // IMPORTCHOICECHECK_H
