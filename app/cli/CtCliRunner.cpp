#include "CtCliRunner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#include "CtCliInterrupt.h"
#include "CtCliProgress.h"
#include "CtCliSummary.h"
#include "CtCliUnitJob.h"

namespace {
// How often the run looks for Ctrl-C.
const int interruptWatchMs = 100;

void writeTo(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void printLine(FILE *stream, const QString &line)
{
    writeTo(stream, (line + QLatin1Char('\n')).toLocal8Bit());
}

bool makeFolder(const QString &path, const QString &what, QString *problem)
{
    if (QDir().mkpath(path)) {
        return true;
    }
    *problem = CtCliRunner::tr("the %1 folder %2 cannot be created")
                   .arg(what, QDir::toNativeSeparators(path));
    return false;
}
} // namespace

CtCliRunner::CtCliRunner(const CtCliOptions &options, QObject *parent)
    : QObject(parent), options(options)
{
}

int CtCliRunner::run()
{
    QString problem;
    if (!prepare(&problem)) {
        printLine(stderr, QStringLiteral("rx3xx-cli: ") + problem);
        return InvalidInput;
    }
    startUnits();
    QTimer interruptWatch;
    connect(&interruptWatch, &QTimer::timeout, this, &CtCliRunner::onInterruptWatch);
    interruptWatch.start(interruptWatchMs);
    loop.exec();
    for (QThread *thread : qAsConst(threads)) {
        thread->wait();
        delete thread;
    }
    progress->finish();
    for (int unit = 0; unit < jobs.size(); ++unit) {
        printOutput(unit);
    }
    printResults();
    int failed = 0;
    for (const CtCliUnitJob *job : qAsConst(jobs)) {
        failed += job->outcome().result == CtCliUnitJob::Succeeded ? 0 : 1;
    }
    return qMin(failed, MostFailures);
}

bool CtCliRunner::prepare(QString *problem)
{
    const bool filesPerUnit =
        options.command == CtCliOptions::Backup || options.command == CtCliOptions::Log;
    if (filesPerUnit && options.pathIsFolder() &&
        !makeFolder(options.path, tr("output"), problem)) {
        return false;
    }
    return options.transcriptDir.isEmpty() ||
           makeFolder(options.transcriptDir, tr("transcript"), problem);
}

void CtCliRunner::startUnits()
{
    progressRedrawn = isatty(STDERR_FILENO) != 0;
    progress = new CtCliProgress(options.ports, progressRedrawn, this);
    for (int unit = 0; unit < options.ports.size(); ++unit) {
        auto *job = new CtCliUnitJob(options, unit, this);
        connect(job, &CtCliUnitJob::sigStage, progress, &CtCliProgress::onStage);
        connect(job, &CtCliUnitJob::sigListingBytes, progress, &CtCliProgress::onListingBytes);
        connect(job, &CtCliUnitJob::sigOutput, this, &CtCliRunner::onOutput);
        connect(job, &CtCliUnitJob::sigFinished, this, &CtCliRunner::onFinished);
        jobs << job;
        outputs << QStringList();
    }
    for (CtCliUnitJob *job : qAsConst(jobs)) {
        QThread *thread = QThread::create([job] { job->run(); });
        threads << thread;
        thread->start();
    }
}

// One unit's lines go out as they come; with several units each unit's lines go out together
// once it is done, each with its port, so that units never mix inside a block. Below progress
// lines that are redrawn in place they all wait for the end.
void CtCliRunner::onOutput(int unit, const QString &line)
{
    if (jobs.size() == 1 && !progressRedrawn) {
        printLine(stdout, line);
    } else {
        outputs[unit] << (jobs.size() == 1 ? line : jobs.at(unit)->port() + ": " + line);
    }
}

void CtCliRunner::onFinished(int unit)
{
    if (!progressRedrawn) {
        printOutput(unit);
    }
    if (++finished == jobs.size()) {
        loop.quit();
    }
}

void CtCliRunner::onInterruptWatch()
{
    if (interruptForwarded || !CtCliInterrupt::requested()) {
        return;
    }
    interruptForwarded = true;
    for (CtCliUnitJob *job : qAsConst(jobs)) {
        job->interrupt();
    }
}

void CtCliRunner::printOutput(int unit)
{
    for (const QString &line : qAsConst(outputs[unit])) {
        printLine(stdout, line);
    }
    outputs[unit].clear();
}

// The errors, one line each with its port, then the summary; show --json prints its objects.
void CtCliRunner::printResults()
{
    QJsonArray objects;
    QVector<CtCliSummary::Row> rows;
    for (const CtCliUnitJob *job : qAsConst(jobs)) {
        for (const QString &error : job->outcome().errors) {
            printLine(stderr, job->port() + QStringLiteral(": ") + error);
        }
        if (!job->outcome().json.isEmpty()) {
            objects.append(job->outcome().json);
        }
        rows << CtCliSummary::Row{job->port(), job->outcome()};
    }
    if (options.json && !objects.isEmpty()) {
        const QJsonDocument document =
            jobs.size() == 1 ? QJsonDocument(objects.first().toObject()) : QJsonDocument(objects);
        writeTo(stdout, document.toJson(QJsonDocument::Indented));
    }
    writeTo(stderr, CtCliSummary::table(rows).toLocal8Bit());
}
