/*
 * Holds a parameter file as text lines, as the bytes of each line and as values, and lets edits
 * touch the values only. lines() and bytes() lay the changed values over copies of the stored
 * lines whenever they are asked, and saveAs() writes that result and then makes it the stored
 * state. Entry n of m_lines and of m_lineBytes is the same line, so the two must be replaced
 * together.
 */
#include "CtParameterDocument.h"

#include "CtCommandValue.h"
#include "CtImportSelection.h"
#include "CtParameterFile.h"
#include "CtParameterListing.h"

bool CtParameterDocument::open(const QString &fileName, QString *problem)
{
    QStringList lines;
    QByteArray bytes;
    if (!CtImportSelection::readFile(fileName, &lines, problem, &bytes)) {
        return false;
    }
    QByteArray rest;
    const QVector<CtParameterFile::LineBytes> lineBytes =
        CtParameterFile::splitLineBytes(bytes, &rest);
    // Text and bytes are split by separate code, and bytes() uses an index found in m_lines on
    // m_lineBytes, so unequal counts cannot be accepted.
    if (lineBytes.size() != lines.size()) {
        *problem = CtParameterFile::problemText(CtParameterFile::NotText, QString());
        return false;
    }
    // No member is touched before this point, so a failure above leaves the earlier document
    // whole.
    m_fileName = fileName;
    m_lines = lines;
    m_lineBytes = lineBytes;
    m_rest = rest;
    m_values.readListing(lines);
    return true;
}

QStringList CtParameterDocument::lines() const
{
    QStringList lines = m_lines;
    for (const CtParameterCatalogue::Parameter *parameter : editedParameters()) {
        // Never -1 here: editedParameters() takes its parameters from these same lines by the same
        // label lookup.
        const int index = lineOf(*parameter);
        lines[index] = editedLine(index, *parameter);
    }
    return lines;
}

QByteArray CtParameterDocument::bytes() const
{
    QVector<CtParameterFile::LineBytes> lineBytes = m_lineBytes;
    for (const CtParameterCatalogue::Parameter *parameter : editedParameters()) {
        const int index = lineOf(*parameter);
        // replaced() keeps the line's own line end and a leading byte-order mark, so only the text
        // between them changes.
        lineBytes[index] = m_lineBytes.at(index).replaced(editedLine(index, *parameter));
    }
    QByteArray bytes;
    for (const CtParameterFile::LineBytes &line : qAsConst(lineBytes)) {
        bytes += line.joined();
    }
    return bytes + m_rest;
}

QVector<const CtParameterCatalogue::Parameter *> CtParameterDocument::editedParameters() const
{
    QVector<const CtParameterCatalogue::Parameter *> edited;
    // Walking the lines, not the catalogue, gives the file's order and passes over edits of
    // parameters the file does not list.
    for (const QString &line : m_lines) {
        QString label;
        QString value;
        if (!CtParameterListing::splitLine(line, &label, &value)) {
            continue;
        }
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
        if (parameter != nullptr && m_values.isChanged(*parameter)) {
            edited << parameter;
        }
    }
    return edited;
}

QVector<const CtParameterCatalogue::Parameter *> CtParameterDocument::refusedEdits() const
{
    QVector<const CtParameterCatalogue::Parameter *> refused;
    for (const CtParameterCatalogue::Parameter *parameter : editedParameters()) {
        if (!CtCommandValue::isSendable(m_values.current(parameter->key))) {
            refused << parameter;
        }
    }
    return refused;
}

QStringList CtParameterDocument::valuesNotSendable() const
{
    QStringList labels;
    for (const QString &line : m_lines) {
        QString label;
        QString value;
        // Tests the text in the file, not the current value, so an unsaved edit does not alter the
        // answer.
        if (CtParameterListing::splitLine(line, &label, &value) &&
            CtParameterCatalogue::findByLabel(label) != nullptr &&
            !CtCommandValue::isSendable(value)) {
            labels << label;
        }
    }
    return labels;
}

bool CtParameterDocument::hasUnendedText(QString *label) const
{
    const QString rest = QString::fromUtf8(m_rest);
    QString value;
    if (!CtParameterListing::splitLine(rest, label, &value)) {
        // Emptied so that the caller does not show a label for a tail that has none.
        label->clear();
    }
    return !rest.trimmed().isEmpty();
}

bool CtParameterDocument::save(QString *problem)
{
    return saveAs(m_fileName, problem);
}

bool CtParameterDocument::saveAs(const QString &fileName, QString *problem)
{
    // Checked before the disk is touched; one refused edit stops the whole save, and the first one
    // is named.
    const QVector<const CtParameterCatalogue::Parameter *> refused = refusedEdits();
    if (!refused.isEmpty()) {
        *problem = CtCommandValue::refusalText(CtParameterCatalogue::screenText(*refused.first()));
        return false;
    }
    const QByteArray saved = bytes();
    if (!CtParameterFile::saveBytes(fileName, saved, problem)) {
        return false;
    }
    // Taken before the values are read again: after that the edits no longer count as changed, and
    // lines() would give the old text.
    const QStringList savedLines = lines();
    m_lineBytes = CtParameterFile::splitLineBytes(saved, &m_rest);
    // Only the saved lines are taken again: the rest of the values stays as it is.
    for (int index = 0; index < savedLines.size(); ++index) {
        if (savedLines.at(index) != m_lines.at(index)) {
            m_values.readListing(QStringList{savedLines.at(index)});
        }
    }
    // Replaced after the loop, which finds the saved edits by comparing with the old lines.
    m_lines = savedLines;
    m_fileName = fileName;
    return true;
}

// Compares addresses, so the parameter must be the catalogue's own entry; a copy would give -1.
int CtParameterDocument::lineOf(const CtParameterCatalogue::Parameter &parameter) const
{
    for (int index = 0; index < m_lines.size(); ++index) {
        QString label;
        QString value;
        if (CtParameterListing::splitLine(m_lines.at(index), &label, &value) &&
            CtParameterCatalogue::findByLabel(label) == &parameter) {
            return index;
        }
    }
    return -1;
}

// The label stays as the file spells it, with the blanks that stood before its value; the value
// goes in as a setting line would carry it.
QString CtParameterDocument::editedLine(int index,
                                        const CtParameterCatalogue::Parameter &parameter) const
{
    const QString &line = m_lines.at(index);
    const int colon = line.indexOf(QLatin1Char(':'));
    // The first colon ends the label, so colons in the value do no harm. For "Debug Level:  3" and
    // a new value 5, the colon is at 11, the blanks move the start from 12 to 14, and the result
    // is "Debug Level:  5".
    int valueStart = colon + 1;
    while (valueStart < line.size() && line.at(valueStart) == QLatin1Char(' ')) {
        ++valueStart;
    }
    return line.left(valueStart) + m_values.current(parameter.key).trimmed();
}
