#include "CliProcess.h"

#include <QElapsedTimer>
#include <QProcess>

CliProcess::Result CliProcess::run(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(RX3XX_CLI_PATH), arguments);
    Result result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.elapsedMs = clock.elapsed();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QStringList CliProcess::linesFor(const QString &text, const QString &port)
{
    QStringList lines;
    const QString prefix = port + QStringLiteral(": ");
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) {
            lines << line.mid(prefix.size());
        }
    }
    return lines;
}
