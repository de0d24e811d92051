#ifndef CLIPROCESS_H
#define CLIPROCESS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the real rx3xx-cli of the build as a child process, its standard output and error
// collected apart (neither is a terminal, so progress comes as plain lines).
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

    static Result run(const QStringList &arguments, int timeoutMs = 90000);
    // The lines of standard error that name this port followed by ": ", the port left out.
    static QStringList linesFor(const QString &text, const QString &port);
};

#endif // CLIPROCESS_H
