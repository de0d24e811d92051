/*
 * Collects rows of eight text cells and lays them out as a Markdown table. The values become text
 * as each row is added, so toMarkdown can take the column widths from the finished cells before it
 * pads them. The add methods fill their cells in the order of Header, and a new column has to be
 * added in all of them.
 */
#include "BenchTable.h"

#include <QtGlobal>

namespace {
const QStringList Header = {"Figure", "Measured", "Wire",   "x wire",
                            "Peer",   "x peer",   "Target", "Met"};
const QString None = QStringLiteral("-");

QString yesOrNo(bool met)
{
    return met ? QStringLiteral("yes") : QStringLiteral("no");
}

QString formatRatio(double ratio)
{
    return QString::number(ratio, 'f', 2);
}

// Needs a width for each cell: a row with more cells than widths would index past the end of the
// list.
QString formatRow(const QStringList &cells, const QList<int> &widths)
{
    QStringList padded;
    for (int column = 0; column < cells.size(); ++column) {
        padded << cells.at(column).leftJustified(widths.at(column));
    }
    return QStringLiteral("| ") + padded.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}
} // namespace

void BenchTable::addTiming(const QString &figure, double measuredMs, double wireMs, double peerMs,
                           const QString &target, bool met)
{
    // The same test guards the division, so a missing time gives a dash. 250 ms measured against a
    // wire time of 200 ms gives "250 ms", "200 ms" and "1.25".
    m_rows << QStringList{figure,
                          formatMs(measuredMs),
                          wireMs > 0 ? formatMs(wireMs) : None,
                          wireMs > 0 ? formatRatio(measuredMs / wireMs) : None,
                          peerMs > 0 ? formatMs(peerMs) : None,
                          peerMs > 0 ? formatRatio(measuredMs / peerMs) : None,
                          target.isEmpty() ? None : target,
                          target.isEmpty() ? None : yesOrNo(met)};
}

void BenchTable::addAbsolute(const QString &figure, const QString &measured, const QString &target,
                             bool met)
{
    m_rows << QStringList{figure, measured, None, None, None, None, target, yesOrNo(met)};
}

void BenchTable::addFailure(const QString &figure, const QString &reason)
{
    // Only this path raises the count; a figure that was measured but missed its target does not.
    ++m_failures;
    m_rows << QStringList{figure, QStringLiteral("not measured: ") + reason,
                          None,   None,
                          None,   None,
                          None,   QStringLiteral("no")};
}

QString BenchTable::toMarkdown() const
{
    QList<int> widths;
    for (const QString &title : Header) {
        // The titles set the least width, so a table without rows still lines up.
        widths << title.size();
    }
    for (const QStringList &row : m_rows) {
        for (int column = 0; column < row.size(); ++column) {
            widths[column] = qMax(widths.at(column), row.at(column).size());
        }
    }
    QStringList rule;
    for (int width : qAsConst(widths)) {
        rule << QString(width, QLatin1Char('-'));
    }
    QString text = formatRow(Header, widths) + formatRow(rule, widths);
    for (const QStringList &row : m_rows) {
        text += formatRow(row, widths);
    }
    return text;
}

QString BenchTable::formatMs(double ms)
{
    // 12.34 becomes "12.3 ms" and 123.4 becomes "123 ms".
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 100 ? 1 : 0);
}
