/*
 * Lays out the closing table from the units' outcomes, a heading and then one row a unit, and
 * leaves the alignment to CtCliTable.
 */
#include "CtCliSummary.h"

#include "CtCliTable.h"

QString CtCliSummary::table(const QVector<Row> &rows)
{
    QVector<QStringList> cells{
        {tr("Port"), tr("Device type"), tr("Result"), tr("Time")},
    };
    for (const Row &row : rows) {
        // The type is read off a listing, so a command that reads none, such as the device log,
        // shows a dash even when it succeeds. A time of 1234 ms shows as 1.23 s.
        cells << QStringList{row.port,
                             row.outcome.deviceType.isEmpty() ? QStringLiteral("-")
                                                              : row.outcome.deviceType,
                             resultText(row.outcome.result),
                             tr("%1 s").arg(row.outcome.elapsedMs / 1000.0, 0, 'f', 2)};
    }
    return CtCliTable::format(cells);
}

QString CtCliSummary::resultText(CtCliUnitJob::Result result)
{
    switch (result) {
    case CtCliUnitJob::Succeeded:
        return tr("OK");
    case CtCliUnitJob::Differs:
        return tr("differs");
    // Failed lands here, and so would a Result added later.
    default:
        return tr("failed");
    }
}
