#include "CtSerialPortThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include "CtProtocol.h"
#include "CtReplyCollector.h"
#include "CtReplyVerdict.h"
#include "CtSerialPort.h"
#include "CtUnitSession.h"
#include "PxLogCategories.h"
#include "PxPaths.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
} // namespace

CtSerialPortThread *CtSerialPortThread::getInstance()
{
    static CtSerialPortThread *const instance = createInstance();
    return instance;
}

CtSerialPortThread *CtSerialPortThread::createInstance()
{
    // Operations and their results travel between threads by queued connections.
    qRegisterMetaType<CtDeviceOperation>();
    qRegisterMetaType<CtDeviceOperation::Result>();
    qRegisterMetaType<CtSignalSample>();
    auto *worker = new CtSerialPortThread;
    connect(worker, &CtSerialPortThread::sigStartTask, worker, &CtSerialPortThread::onStartTask);
    worker->m_workerThread = new QThread;
    worker->moveToThread(worker->m_workerThread);
    worker->m_workerThread->start(QThread::InheritPriority);
    // The serial device carries socket notifiers: it is born on the thread that uses it.
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->m_session = new CtUnitSession(worker->m_cancel, worker);
            worker->m_serialPort = worker->m_session->serialPort();
            worker->m_watchTimer = new QTimer(worker);
            worker->m_watchTimer->setTimerType(Qt::PreciseTimer);
        },
        Qt::BlockingQueuedConnection);
    connect(worker->m_watchTimer, &QTimer::timeout, worker, &CtSerialPortThread::onWatchTick);
    connect(worker->m_serialPort, &CtSerialPort::sigWriteLog, worker,
            [worker](const QString &text) {
                if (!worker->m_transcriptMuted) {
                    emit worker->sigWriteLog(text);
                }
            });
    // The banner is answered inside the clean start; the configuration mode is reported, and
    // the read it asks for made, once the request under way is over.
    connect(worker->m_session, &CtUnitSession::sigConfigurationModeShown, worker,
            &CtSerialPortThread::reportConfigurationMode, Qt::QueuedConnection);
    // Lines still queued for a unit that is gone would each wait out a silence bound on the
    // closed device, with the wait overlay over the closed port panel: they are dropped.
    connect(worker->m_serialPort, &CtSerialPort::sigSerialPortLost, worker, [worker] {
        worker->m_stop = true;
        worker->endWatch(tr("Serial port lost"));
        emit worker->sigSerialPortLost();
        emit worker->sigOpenSerialPortResult(true);
    });
    qAddPostRoutine(&CtSerialPortThread::finishAtExit);
    return worker;
}

// Runs as the application object goes. An exchange still running then would go on using the
// program's static data while it is destroyed: it is cancelled and the thread finished first.
void CtSerialPortThread::finishAtExit()
{
    CtSerialPortThread *worker = getInstance();
    worker->onStopTask();
    worker->m_workerThread->quit();
    worker->m_workerThread->wait();
}

void CtSerialPortThread::addAtCommand(const QString &command)
{
    addAtCommands(QStringList{command});
}

void CtSerialPortThread::addAtCommands(const QStringList &commands)
{
    {
        QMutexLocker locker(&m_queueMutex);
        m_commandQueue << commands;
    }
    emit sigStartTask();
}

QStringList CtSerialPortThread::sendAtCommandThenReadLines(const QString &command)
{
    return exchange(command).split(lineEnd);
}

int CtSerialPortThread::readBoundSeconds()
{
    const QString listing = CtProtocol::listingCommand();
    const int boundMs = CtSerialPort::longestExchangeMs(
        listing, CtUnitSession::pollIntervalMs(listing), getInstance()->m_lineBaudRate);
    return (boundMs + 999) / 1000;
}

int CtSerialPortThread::commandBoundSeconds()
{
    const int boundMs = CtSerialPort::longestExchangeMs(
        QString(), CtUnitSession::pollIntervalMs(QString()), getInstance()->m_lineBaudRate);
    return (boundMs + 999) / 1000;
}

void CtSerialPortThread::onOpenSerialPort(const SerialPortParameters &params)
{
    bool result = false;
    QString failure;
    runOnWorkerThread([&] {
        m_imeiAsked = false;
        // The same call closes an open port: a watch of it is over.
        endWatch(m_serialPort->isOpen() ? tr("Serial port closed") : QString());
        result = m_serialPort->openSerialPort(params);
        if (result && m_serialPort->isOpen()) {
            m_lineBaudRate = params.baudRate;
        }
        failure = result ? QString() : m_serialPort->lastOpenFailure();
    });
    qCDebug(lcLink) << Q_FUNC_INFO << params.portName << result;
    if (!result) {
        emit sigOpenSerialPortFailed(failure);
    }
    emit sigOpenSerialPortResult(result);
}

void CtSerialPortThread::onLogin()
{
    CtReplyVerdict::Verdict verdict = CtReplyVerdict::Verdict::NoVerdict;
    onLink([&] { verdict = m_session->login(); });
    if (verdict != CtReplyVerdict::Verdict::NoVerdict) {
        emit sigLoginResult(verdict == CtReplyVerdict::Verdict::Success);
    }
    emit sigLoginFinished();
}

void CtSerialPortThread::onReadParameters()
{
    QString reply;
    onLink([&] { reply = m_session->readListing(); });
    const bool read = !reply.isEmpty();
    if (read) {
        emit sigGetParamters(reply);
        identifyUnit();
    }
    emit sigReadResult(read);
}

// Shown in the transcript like any exchange; a unit that does not answer is recorded as of
// unknown identity, and not asked again in this session.
void CtSerialPortThread::identifyUnit()
{
    if (!m_asksForImei || m_imeiAsked) {
        return;
    }
    m_imeiAsked = true;
    CtDeviceOperation::Result result;
    onLink(
        [&] { result = m_session->runOperation(CtDeviceOperation(CtDeviceOperation::ImeiQuery)); });
    emit sigUnitIdentified(CtDeviceOperation::imeiOf(result));
}

void CtSerialPortThread::onExit()
{
    bool confirmed = false;
    onLink([&] { confirmed = m_session->quit(); });
    emit sigExitResult(confirmed);
}

void CtSerialPortThread::onReadLog()
{
    emit sigReadOn();
    QFile file;
    QString reason;
    // The unit sends its log once per request: a folder that cannot take it is found first.
    if (!createDeviceLogFile(file, &reason)) {
        const QString directory =
            QDir::toNativeSeparators(PxPaths::getInstance()->getDeviceLogPath());
        writeLogLine(tr("Device log folder %1 cannot be written: %2").arg(directory, reason) +
                     QStringLiteral("\n"));
        writeLogLine(tr("Read Log Error") + QStringLiteral("\n"));
        emit sigDeviceLogFinished(false, reason);
        emit sigReadOff();
        return;
    }
    CtUnitSession::LogOutcome outcome = CtUnitSession::LogNotRead;
    m_logStopped = false;
    onLink([&] {
        m_serialPort->setStreamedReplyByteLimit(m_deviceLogByteLimit);
        outcome = m_session->readDeviceLog(file);
    });
    file.close();
    if (outcome == CtUnitSession::LogNotSaved) {
        writeLogLine(tr("Device log not saved to %1: %2")
                         .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()) +
                     QStringLiteral("\n"));
    }
    const bool success = outcome == CtUnitSession::LogRead;
    if (outcome == CtUnitSession::LogNotRead) {
        keepCutDeviceLog(file);
    }
    // The file is named in full, so that the user finds what was read.
    writeLogLine((success ? tr("Read Log Success") + QStringLiteral(": ") +
                                QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())
                          : tr("Read Log Error")) +
                 QStringLiteral("\n"));
    emit sigDeviceLogFinished(success,
                              success ? QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())
                                      : tr("the unit sent no complete device log"));
    emit sigReadOff();
}

// A file holding part of a log is never taken for the whole log, and an empty one never for an
// empty log.
void CtSerialPortThread::keepCutDeviceLog(QFile &file)
{
    const QString reason = deviceLogCutReason();
    const qint64 size = file.size();
    if (size == 0) {
        file.remove();
        writeLogLine(tr("Device log not kept: %1, and nothing of it was received").arg(reason) +
                     QStringLiteral("\n"));
        return;
    }
    const QString partialName = file.fileName() + QStringLiteral(".partial");
    const QString kept = file.rename(partialName) ? partialName : file.fileName();
    writeLogLine(tr("Device log cut short: %1. The %2 bytes received are kept in %3")
                     .arg(reason)
                     .arg(size)
                     .arg(QDir::toNativeSeparators(QFileInfo(kept).absoluteFilePath())) +
                 QStringLiteral("\n"));
}

QString CtSerialPortThread::deviceLogCutReason() const
{
    if (!m_serialPort->isOpen()) {
        return tr("the unit was lost");
    }
    switch (m_serialPort->lastEnding()) {
    case CtReplyCollector::TooLong:
        return tr("it grew past %1 MiB, the bound for a device log")
            .arg(m_deviceLogByteLimit >> 20);
    case CtReplyCollector::LineTooLong:
        return tr("a line of it grew past any line of a log");
    default:
        break;
    }
    return m_logStopped ? tr("it was cancelled") : tr("the unit stopped sending before its end");
}

// The mode is reported here, at once, rather than through the session's signal, which would
// let requests queued meanwhile go first.
void CtSerialPortThread::onAutoEnterDebug()
{
    CtUnitSession::BootText boot;
    onLink([&] { boot = m_session->lookForBootText(); });
    reportConfigurationMode(boot.settingEntered, boot.helpShown);
}

void CtSerialPortThread::reportConfigurationMode(bool settingEntered, bool helpShown)
{
    if (settingEntered) {
        emit sigLoginResult(true);
    }
    if (helpShown) {
        onReadParameters();
    }
}

// The read-back is queued rather than made here, so that a caller that waits for the operation
// under the window's overlay, bounded for one command line, stops waiting once the unit has
// confirmed the reset; the listing is then read, and bounded, as any read.
CtDeviceOperation::Result CtSerialPortThread::onRunOperation(const CtDeviceOperation &operation)
{
    CtDeviceOperation::Result result;
    onLink([&] { result = m_session->runOperation(operation); });
    if (result.succeeded() && operation.followUp() == CtDeviceOperation::ListingReadBack) {
        QMetaObject::invokeMethod(this, &CtSerialPortThread::onReadParameters,
                                  Qt::QueuedConnection);
    }
    emit sigOperationFinished(result);
    return result;
}

void CtSerialPortThread::onStartWatch(const CtDeviceOperation &operation, int intervalMs)
{
    runOnWorkerThread([&] {
        if (!operation.repeats() || m_watchRunning) {
            return;
        }
        m_watchOperation = operation;
        m_watchWanted = true;
        m_watchRunning = true;
        m_watchShownInFull = false;
        m_watchTimer->start(qMax(intervalMs, operation.shortestRepeatMs()));
        emit sigWatchRunning(true, QString());
        onWatchTick();
    });
}

void CtSerialPortThread::onSetWatchInterval(int intervalMs)
{
    runOnWorkerThread([&] {
        if (m_watchRunning) {
            m_watchTimer->setInterval(qMax(intervalMs, m_watchOperation.shortestRepeatMs()));
        }
    });
}

void CtSerialPortThread::onStopWatch()
{
    m_watchWanted = false;
    QMetaObject::invokeMethod(
        this, [this] { endWatch(QString()); }, Qt::QueuedConnection);
}

// Each sample is timed by the unit's answer; one that found no answer (a silent unit) still
// counts, as a gap. Later samples show in the transcript as one line each, so that a long watch
// does not bury the log pane.
void CtSerialPortThread::onWatchTick()
{
    if (!m_watchWanted || !m_watchRunning) {
        return;
    }
    m_transcriptMuted = m_watchShownInFull;
    CtDeviceOperation::Result result;
    onLink([&] { result = m_session->runOperation(m_watchOperation); });
    m_transcriptMuted = false;
    m_watchShownInFull = true;
    if (!m_watchRunning) {
        return;
    }
    const CtSignalSample sample{QDateTime::currentDateTime(), CtSignalReading::fromResult(result)};
    writeLogLine(sample.reading.summary() + QStringLiteral("\n"));
    emit sigWatchSample(sample);
}

void CtSerialPortThread::endWatch(const QString &reason)
{
    if (!m_watchRunning) {
        return;
    }
    m_watchWanted = false;
    m_watchRunning = false;
    m_watchTimer->stop();
    emit sigWatchRunning(false, reason);
}

void CtSerialPortThread::onStartTask()
{
    m_stop = false;
    forever
    {
        QString command;
        {
            QMutexLocker locker(&m_queueMutex);
            if (m_stop) {
                m_stop = false;
                m_commandQueue.clear();
            }
            if (m_commandQueue.isEmpty()) {
                emit sigCloseWaitWidget();
                return;
            }
            command = m_commandQueue.takeFirst();
        }
        if (command.isEmpty()) {
            continue;
        }
        // A line waits for its own verdict: a status line of the unit is no answer.
        const QString reply = exchange(command);
        const CtReplyVerdict::Verdict verdict =
            CtReplyVerdict::judgeLastToFirst(reply.split(lineEnd));
        if (verdict == CtReplyVerdict::Verdict::Success) {
            writeLogLine(tr("Success") + QStringLiteral("\n"));
            emit sigWriteSuccess(command);
        } else if (verdict == CtReplyVerdict::Verdict::Error) {
            emit sigWriteRefused(command);
        }
    }
}

void CtSerialPortThread::onStopTask()
{
    m_cancel = true;
    m_logStopped = true;
    // The queue is emptied here as well: the runner forgets a stop that comes before it has
    // started, which would otherwise send every line of a Write just stopped.
    QMutexLocker locker(&m_queueMutex);
    m_commandQueue.clear();
    m_stop = true;
}

QString CtSerialPortThread::exchange(const QString &command)
{
    QString reply;
    onLink([&] { reply = m_session->exchange(command); });
    return reply;
}

void CtSerialPortThread::writeLogLine(const QString &line)
{
    runOnWorkerThread([&] { m_serialPort->writeLogLine(line); });
}

// A log is named after the second it is read in; a name already taken, by a log of the same
// second or a file of the user's, gets a number: "-2", "-3"... No earlier file is touched.
bool CtSerialPortThread::createDeviceLogFile(QFile &file, QString *reason)
{
    const QString directory = PxPaths::getInstance()->getDeviceLogPath();
    if (!QDir().mkpath(directory)) {
        *reason = tr("it cannot be created");
        return false;
    }
    const QString stem =
        directory + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    for (int copy = 1;; ++copy) {
        const QString suffix = copy == 1 ? QString() : QStringLiteral("-%1").arg(copy);
        file.setFileName(stem + suffix + QStringLiteral(".log"));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            break;
        }
        if (!file.exists()) {
            *reason = file.errorString();
            return false;
        }
    }
    // Set before anything is written: the unit's log may hold its settings.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *reason = file.errorString();
        file.remove();
        return false;
    }
    return true;
}
