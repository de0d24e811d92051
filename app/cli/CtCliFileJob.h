#ifndef CTCLIFILEJOB_H
#define CTCLIFILEJOB_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "CtCliOptions.h"

// The commands on parameter files alone, with no unit: show FILE prints the file as show
// prints a unit, diff A B how two files differ, edit FILE KEY=VALUE... changes values as set
// checks them and writes the file whole or not at all, every other line as it stood.
class CtCliFileJob
{
    Q_DECLARE_TR_FUNCTIONS(CtCliFileJob)

public:
    explicit CtCliFileJob(const CtCliOptions &options);

    // The exit status: 0 done (no difference, for diff), 1 for files that differ, a refused
    // value or a file not written, CtCliRunner::InvalidInput for a file that cannot be read.
    int run();

private:
    int show();
    int diff();
    int edit();
    bool readLines(const QString &fileName, QStringList *lines);
    static void print(const QString &line);
    static void printError(const QString &line);

    const CtCliOptions &m_options;
};

#endif // CTCLIFILEJOB_H
