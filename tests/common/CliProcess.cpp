/*
 * Runs the command line program to its end, or to a time limit, and returns its exit code, output
 * and duration. A run that doesn't choose its record gets a temporary one shared within the test
 * process, so tests stay out of the user's own.
 */
#include "CliProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>

// The folder is made on the first call and removed when the test process exits, so later runs see
// earlier events.
QString CliProcess::recordFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("record.sqlite"));
}

CliProcess::Result CliProcess::run(const QStringList &arguments, int timeoutMs,
                                   const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment) {
        // Splits at the first equals sign: A=b=c sets A to b=c, replacing an inherited A.
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(variables);
    QStringList given = arguments;
    const bool recordNamed = std::any_of(given.cbegin(), given.cend(), [](const QString &argument) {
        return argument == QLatin1String("--no-record") ||
               argument.startsWith(QLatin1String("--record"));
    });
    if (!recordNamed) {
        given << QStringLiteral("--record") << recordFile();
    }
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(RX3XX_CLI_PATH), given);
    Result result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        // Waits for the killed process to end, so its exit status and remaining output can be
        // read.
        process.waitForFinished();
    }
    result.elapsedMs = clock.elapsed();
    // A crashed or killed program has no exit code of its own and reports -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QStringList CliProcess::linesFor(const QString &text, const QString &port)
{
    QStringList lines;
    // The colon and space keep port COM1 from matching lines of COM10.
    const QString prefix = port + QStringLiteral(": ");
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) {
            lines << line.mid(prefix.size());
        }
    }
    return lines;
}
