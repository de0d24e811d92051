#include "CtCliRunner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include "CtCliInterrupt.h"
#include "CtCliOutput.h"
#include "CtCliProgress.h"
#include "CtCliSummary.h"
#include "CtCliUnitJob.h"
#include "CtProtocol.h"
#include "CtRecordWriter.h"
#include "CtUnitSession.h"

namespace {
// How often the run looks for a signal; each unit notices one itself before its next line.
const int interruptWatchMs = 50;
// The line in flight when a signal came is awaited this long, the longest poll of any
// exchange, for its verdict; then it is given up.
const int lineInFlightGraceMs = CtUnitSession::pollIntervalMs(CtProtocol::listingCommand());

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
        CtCliOutput::printErrorLine(QStringLiteral("rx3xx-cli: ") + problem);
        return InvalidInput;
    }
    startRecord();
    startUnits();
    QTimer interruptWatch;
    connect(&interruptWatch, &QTimer::timeout, this, &CtCliRunner::onInterruptWatch);
    interruptWatch.start(interruptWatchMs);
    m_loop.exec();
    for (QThread *thread : qAsConst(m_threads)) {
        thread->wait();
        delete thread;
    }
    if (m_record != nullptr) {
        m_record->finish();
    }
    if (m_progress != nullptr) {
        m_progress->finish();
    }
    for (int unit = 0; unit < m_jobs.size(); ++unit) {
        printOutput(unit);
    }
    printResults();
    int failed = 0;
    for (const CtCliUnitJob *job : qAsConst(m_jobs)) {
        failed += job->outcome().result == CtCliUnitJob::Succeeded ? 0 : 1;
    }
    // Output that did not reach its reader is a failure of the run, whatever the units did.
    if (CtCliOutput::reportOutputFailure()) {
        failed = qMax(failed, 1);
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
    m_progressRedrawn = !m_options.quiet && isatty(STDERR_FILENO) != 0 && !m_streamed;
    if (!m_options.quiet) {
        m_progress = new CtCliProgress(m_options.ports, m_progressRedrawn, this);
    }
    for (int unit = 0; unit < m_options.ports.size(); ++unit) {
        auto *job = new CtCliUnitJob(m_options, unit, this);
        job->setRecordWriter(m_record);
        if (m_progress != nullptr) {
            connect(job, &CtCliUnitJob::sigStage, m_progress, &CtCliProgress::onStage);
            connect(job, &CtCliUnitJob::sigListingBytes, m_progress,
                    &CtCliProgress::onListingBytes);
        }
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

void CtCliRunner::startRecord()
{
    if (!m_options.record) {
        return;
    }
    m_record = new CtRecordWriter(m_options.recordTarget, this);
    connect(
        m_record, &CtRecordWriter::sigProblem, this,
        [](const QString &message) {
            CtCliOutput::printErrorLine(QStringLiteral("rx3xx-cli: ") + message);
        },
        Qt::DirectConnection);
    m_record->start();
}

// One unit's lines go out as they come; with several units each unit's lines go out together
// once it is done, each with its port, so that units never mix inside a block. Below progress
// lines that are redrawn in place they all wait for the end. Signal samples name their port
// themselves and are one stream of all units, as they come.
void CtCliRunner::onOutput(int unit, const QString &line)
{
    if (m_streamed || (m_jobs.size() == 1 && !m_progressRedrawn)) {
        CtCliOutput::printLine(line);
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
    QTimer::singleShot(lineInFlightGraceMs, this, [this] {
        for (CtCliUnitJob *job : qAsConst(m_jobs)) {
            job->giveUpLineInFlight();
        }
    });
}

void CtCliRunner::printOutput(int unit)
{
    for (const QString &line : qAsConst(m_outputs[unit])) {
        CtCliOutput::printLine(line);
    }
    m_outputs[unit].clear();
}

// The errors, one line each with its port, then the summary; with --json each unit's object,
// a failed unit's with its errors.
void CtCliRunner::printResults()
{
    QJsonArray objects;
    QVector<CtCliSummary::Row> rows;
    for (const CtCliUnitJob *job : qAsConst(m_jobs)) {
        for (const QString &error : job->outcome().errors) {
            CtCliOutput::printErrorLine(job->port() + QStringLiteral(": ") + error);
        }
        objects.append(jsonOf(*job));
        rows << CtCliSummary::Row{job->port(), job->outcome()};
    }
    // Streamed samples are the JSON output themselves, one object a line.
    if (m_options.json && !m_streamed) {
        const QJsonDocument document =
            m_jobs.size() == 1 ? QJsonDocument(objects.first().toObject()) : QJsonDocument(objects);
        CtCliOutput::printBytes(document.toJson(QJsonDocument::Indented));
    }
    CtCliOutput::printError(CtCliSummary::table(rows));
}

QJsonObject CtCliRunner::jsonOf(const CtCliUnitJob &job)
{
    const CtCliUnitJob::Outcome &outcome = job.outcome();
    QJsonObject object = outcome.json;
    object.insert(QStringLiteral("port"), job.port());
    object.insert(QStringLiteral("ok"), outcome.result != CtCliUnitJob::Failed);
    if (!outcome.deviceType.isEmpty()) {
        object.insert(QStringLiteral("deviceType"), outcome.deviceType);
    }
    if (outcome.result == CtCliUnitJob::Failed) {
        object.insert(QStringLiteral("error"), outcome.errors.join(QStringLiteral("; ")));
        object.insert(QStringLiteral("errors"), QJsonArray::fromStringList(outcome.errors));
    }
    return object;
}
