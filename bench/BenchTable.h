#ifndef BENCHTABLE_H
#define BENCHTABLE_H

#include <QList>
#include <QString>
#include <QStringList>

// The one table the benchmark prints: every figure with its measurement and, for the work on
// the line, the wire time of its bytes and the time a plain peer program takes for the same
// exchanges, each with its ratio; then its target and whether it was met. Printed as a Markdown
// table with aligned columns, readable in a terminal and ready for the README.
class BenchTable
{
public:
    // A duration held against the wire time and the peer's time; a time of 0 or less is none,
    // and so is an empty target.
    void addTiming(const QString &figure, double measuredMs, double wireMs, double peerMs,
                   const QString &target, bool met);
    // A figure held against a bound of its own, shown in the target column.
    void addAbsolute(const QString &figure, const QString &measured, const QString &target,
                     bool met);
    // A figure that could not be measured, with the reason.
    void addFailure(const QString &figure, const QString &reason);

    bool hasFailures() const { return m_failures > 0; }
    QString toMarkdown() const;

    static QString formatMs(double ms);

private:
    QList<QStringList> m_rows;
    int m_failures = 0;
};

#endif // BENCHTABLE_H
