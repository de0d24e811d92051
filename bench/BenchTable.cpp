#include "BenchTable.h"

#include <QtGlobal>

namespace {
const QStringList Header = {"Figure", "Measured", "Floor", "Ratio", "Target", "Met"};
const QString None = QStringLiteral("-");

QString yesOrNo(bool met)
{
    return met ? QStringLiteral("yes") : QStringLiteral("no");
}

QString formatRow(const QStringList &cells, const QList<int> &widths)
{
    QStringList padded;
    for (int column = 0; column < cells.size(); ++column) {
        padded << cells.at(column).leftJustified(widths.at(column));
    }
    return QStringLiteral("| ") + padded.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}
} // namespace

void BenchTable::addRatio(const QString &figure, double measuredMs, double floorMs,
                          double targetRatio)
{
    const double ratio = measuredMs / floorMs;
    rows << QStringList{figure,
                        formatMs(measuredMs),
                        formatMs(floorMs),
                        QString::number(ratio, 'f', 2),
                        QStringLiteral("<= %1").arg(targetRatio, 0, 'f', 2),
                        yesOrNo(ratio <= targetRatio)};
}

void BenchTable::addAbsolute(const QString &figure, const QString &measured, const QString &target,
                             bool met)
{
    rows << QStringList{figure, measured, None, None, target, yesOrNo(met)};
}

void BenchTable::addFailure(const QString &figure, const QString &reason)
{
    ++failures;
    rows << QStringList{
        figure, QStringLiteral("not measured: ") + reason, None, None, None, QStringLiteral("no")};
}

QString BenchTable::toMarkdown() const
{
    QList<int> widths;
    for (const QString &title : Header) {
        widths << title.size();
    }
    for (const QStringList &row : rows) {
        for (int column = 0; column < row.size(); ++column) {
            widths[column] = qMax(widths.at(column), row.at(column).size());
        }
    }
    QStringList rule;
    for (int width : qAsConst(widths)) {
        rule << QString(width, QLatin1Char('-'));
    }
    QString text = formatRow(Header, widths) + formatRow(rule, widths);
    for (const QStringList &row : rows) {
        text += formatRow(row, widths);
    }
    return text;
}

QString BenchTable::formatMs(double ms)
{
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 100 ? 1 : 0);
}
