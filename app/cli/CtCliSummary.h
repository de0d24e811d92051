#ifndef CTCLISUMMARY_H
#define CTCLISUMMARY_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include "CtCliUnitJob.h"

// The table printed once every unit is done: port, device type, result and time, one row each.
class CtCliSummary
{
    Q_DECLARE_TR_FUNCTIONS(CtCliSummary)

public:
    struct Row
    {
        QString port;
        CtCliUnitJob::Outcome outcome;
    };

    static QString table(const QVector<Row> &rows);

private:
    static QString resultText(CtCliUnitJob::Result result);
};

#endif // CTCLISUMMARY_H
