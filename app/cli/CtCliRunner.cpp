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
    : QObject(parent), m_options(options)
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
    m_loop.exec();
    for (QThread *thread : qAsConst(m_threads)) {
        thread->wait();
        delete thread;
    }
    m_progress->finish();
    for (int unit = 0; unit < m_jobs.size(); ++unit) {
        printOutput(unit);
    }
    printResults();
    int failed = 0;
    for (const CtCliUnitJob *job : qAsConst(m_jobs)) {
        failed += job->outcome().result == CtCliUnitJob::Succeeded ? 0 : 1;
    }
    return qMin(failed, MostFailures);
}

bool CtCliRunner::prepare(QString *problem)
{
    const bool filesPerUnit =
        m_options.command == CtCliOptions::Backup || m_options.command == CtCliOptions::Log;
    if (filesPerUnit && m_options.pathIsFolder() &&
        !makeFolder(m_options.path, tr("output"), problem)) {
        return false;
    }
    return m_options.transcriptDir.isEmpty() ||
           makeFolder(m_options.transcriptDir, tr("transcript"), problem);
}

void CtCliRunner::startUnits()
{
    m_streamed = m_options.command == CtCliOptions::Operate && (m_options.watch || m_options.json);
    // Progress redrawn in place would overwrite the stream of samples.
    m_progressRedrawn = isatty(STDERR_FILENO) != 0 && !m_streamed;
    m_progress = new CtCliProgress(m_options.ports, m_progressRedrawn, this);
    for (int unit = 0; unit < m_options.ports.size(); ++unit) {
        auto *job = new CtCliUnitJob(m_options, unit, this);
        connect(job, &CtCliUnitJob::sigStage, m_progress, &CtCliProgress::onStage);
        connect(job, &CtCliUnitJob::sigListingBytes, m_progress, &CtCliProgress::onListingBytes);
        connect(job, &CtCliUnitJob::sigOutput, this, &CtCliRunner::onOutput);
        connect(job, &CtCliUnitJob::sigFinished, this, &CtCliRunner::onFinished);
        m_jobs << job;
        m_outputs << QStringList();
    }
    for (CtCliUnitJob *job : qAsConst(m_jobs)) {
        QThread *thread = QThread::create([job] { job->run(); });
        m_threads << thread;
        thread->start();
    }
}

// One unit's lines go out as they come; with several units each unit's lines go out together
// once it is done, each with its port, so that units never mix inside a block. Below progress
// lines that are redrawn in place they all wait for the end. Signal samples name their port
// themselves and are one stream of all units, as they come.
void CtCliRunner::onOutput(int unit, const QString &line)
{
    if (m_streamed || (m_jobs.size() == 1 && !m_progressRedrawn)) {
        printLine(stdout, line);
    } else {
        m_outputs[unit] << (m_jobs.size() == 1 ? line : m_jobs.at(unit)->port() + ": " + line);
    }
}

void CtCliRunner::onFinished(int unit)
{
    if (!m_progressRedrawn) {
        printOutput(unit);
    }
    if (++m_finished == m_jobs.size()) {
        m_loop.quit();
    }
}

void CtCliRunner::onInterruptWatch()
{
    if (m_interruptForwarded || !CtCliInterrupt::requested()) {
        return;
    }
    m_interruptForwarded = true;
    for (CtCliUnitJob *job : qAsConst(m_jobs)) {
        job->interrupt();
    }
}

void CtCliRunner::printOutput(int unit)
{
    for (const QString &line : qAsConst(m_outputs[unit])) {
        printLine(stdout, line);
    }
    m_outputs[unit].clear();
}

// The errors, one line each with its port, then the summary; show --json prints its objects.
void CtCliRunner::printResults()
{
    QJsonArray objects;
    QVector<CtCliSummary::Row> rows;
    for (const CtCliUnitJob *job : qAsConst(m_jobs)) {
        for (const QString &error : job->outcome().errors) {
            printLine(stderr, job->port() + QStringLiteral(": ") + error);
        }
        if (!job->outcome().json.isEmpty()) {
            objects.append(job->outcome().json);
        }
        rows << CtCliSummary::Row{job->port(), job->outcome()};
    }
    if (m_options.json && !objects.isEmpty()) {
        const QJsonDocument document =
            m_jobs.size() == 1 ? QJsonDocument(objects.first().toObject()) : QJsonDocument(objects);
        writeTo(stdout, document.toJson(QJsonDocument::Indented));
    }
    writeTo(stderr, CtCliSummary::table(rows).toLocal8Bit());
}
