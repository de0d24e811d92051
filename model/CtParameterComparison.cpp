/*
 * Finds where two listings differ and mixes two listings for a partial import. compare() reads
 * each side into its own CtParameterValues, but asks the lines which parameters are present, so an
 * absent parameter and a blank one stay apart. chosenLines() pairs lines by index instead of
 * label, so the file's and the unit's lists have to run in step.
 */
#include "CtParameterComparison.h"

#include "CtListingValues.h"
#include "CtParameterListing.h"
#include "CtParameterValues.h"

namespace {
// The keys of the parameters a listing holds for the model it names.
QSet<QString> heldKeys(const QStringList &lines, const CtParameterValues &values)
{
    QSet<QString> keys;
    for (const CtListingValues::Entry &entry : CtListingValues::entries(lines)) {
        const CtParameterCatalogue::Parameter *parameter =
            CtParameterCatalogue::findByLabel(entry.label);
        // The values must have read the same lines before this, as the device type they took
        // decides which labels count.
        if (parameter != nullptr && parameter->countsFor(values.deviceTypeIndex())) {
            keys.insert(parameter->key);
        }
    }
    return keys;
}
} // namespace

QVector<CtParameterComparison::Row> CtParameterComparison::compare(const QStringList &leftLines,
                                                                   const QStringList &rightLines)
{
    CtParameterValues left;
    left.readListing(leftLines);
    CtParameterValues right;
    right.readListing(rightLines);
    QVector<Row> rows;
    if (left.deviceType() != right.deviceType()) {
        rows << Row{nullptr, left.deviceType(), right.deviceType(), true, true};
    }
    const QSet<QString> leftKeys = heldKeys(leftLines, left);
    const QSet<QString> rightKeys = heldKeys(rightLines, right);
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        const bool onLeft = leftKeys.contains(parameter.key);
        const bool onRight = rightKeys.contains(parameter.key);
        const QString leftValue = onLeft ? left.current(parameter.key).trimmed() : QString();
        const QString rightValue = onRight ? right.current(parameter.key).trimmed() : QString();
        // Presence is compared as well as text: a blank value on the left and no such parameter on
        // the right still give a row, though both texts are empty.
        if ((onLeft || onRight) && (onLeft != onRight || leftValue != rightValue)) {
            rows << Row{&parameter, leftValue, rightValue, onLeft, onRight};
        }
    }
    return rows;
}

QStringList CtParameterComparison::chosenLines(const QStringList &fileLines,
                                               const QStringList &unitLines,
                                               const QSet<QString> &chosenKeys)
{
    QStringList lines = fileLines;
    // Stops at the end of the shorter list, so at() stays in range for both.
    for (int index = 0; index < lines.size() && index < unitLines.size(); ++index) {
        QString label;
        QString value;
        if (!CtParameterListing::splitLine(lines.at(index), &label, &value)) {
            continue;
        }
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
        // A line whose label the catalogue does not know stays the file's, whatever was chosen.
        if (parameter != nullptr && !chosenKeys.contains(parameter->key)) {
            lines[index] = unitLines.at(index);
        }
    }
    return lines;
}
