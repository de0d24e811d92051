#ifndef BENCHTABLE_H
#define BENCHTABLE_H

#include <QList>
#include <QString>
#include <QStringList>

// The one table the benchmark prints: every figure with its measurement, the floor it is
// held against and their ratio, or the target of an absolute figure. Printed as a Markdown
// table with aligned columns, readable in a terminal and ready for the README.
class BenchTable
{
public:
    // A duration held against the least time the link allows for the same work.
    void addRatio(const QString &figure, double measuredMs, double floorMs, double targetRatio);
    // A figure held against a bound of its own, shown in the target column.
    void addAbsolute(const QString &figure, const QString &measured, const QString &target,
                     bool met);
    // A figure that could not be measured, with the reason.
    void addFailure(const QString &figure, const QString &reason);

    bool hasFailures() const { return failures > 0; }
    QString toMarkdown() const;

    static QString formatMs(double ms);

private:
    QList<QStringList> rows;
    int failures = 0;
};

#endif // BENCHTABLE_H
