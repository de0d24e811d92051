#ifndef CLIPROCESS_H
#define CLIPROCESS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the real rx3xx-cli of the build as a child process, its standard output and error
// collected apart (neither is a terminal, so progress comes as plain lines). A run whose
// arguments name no record (--record, --no-record) keeps the station's record in a file of
// the test process's own (recordFile()), removed when the process ends, so that no run leaves
// a record beside the build's program and later runs of the test see what earlier ones did.
class CliProcess
{
public:
    struct Result
    {
        int exitCode = -1;
        bool finished = false;
        QString standardOutput;
        QString standardError;
        qint64 elapsedMs = 0;
    };

    // environment: "NAME=value" each, added to the test's own.
    static Result run(const QStringList &arguments, int timeoutMs = 90000,
                      const QStringList &environment = QStringList());
    // The record file of the runs that name none.
    static QString recordFile();
    // The lines of standard error that name this port followed by ": ", the port left out.
    static QStringList linesFor(const QString &text, const QString &port);
};

#endif // CLIPROCESS_H
