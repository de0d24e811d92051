#include "CtSerialPortThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include "CtReplyCollector.h"
#include "CtReplyVerdict.h"
#include "CtSerialPort.h"
#include "CtTranscriptMask.h"
#include "PxUtility.h"

namespace {
const QString lineEnd = QStringLiteral("\r\n");
const QString okEnding = QStringLiteral("OK\r\n");
const QString readListingCommand = QStringLiteral("AT+SHOW\r\n");
const QString factoryCommand = QStringLiteral("AT+FACTORY\r\n");

const int loginPollMs = 50;
const int commandPollMs = 60;
const int listingPollMs = 300;

const QString bootBanner = QStringLiteral("Press 's' key continuously to enter configure program.");
const QString settingEntered = QStringLiteral("enter setting!\r\n");
const QString helpPrompt = QStringLiteral("Input \"AT+LIST<cr>\" For help.");
} // namespace

CtSerialPortThread *CtSerialPortThread::getInstance()
{
    static CtSerialPortThread *const instance = createInstance();
    return instance;
}

CtSerialPortThread *CtSerialPortThread::createInstance()
{
    auto *worker = new CtSerialPortThread;
    connect(worker, &CtSerialPortThread::sigStartTask, worker, &CtSerialPortThread::onStartTask);
    worker->workerThread = new QThread;
    worker->moveToThread(worker->workerThread);
    worker->workerThread->start(QThread::InheritPriority);
    // The serial device carries socket notifiers: it is born on the thread that uses it.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->serialPort = new CtSerialPort(worker->cancel, worker); },
        Qt::BlockingQueuedConnection);
    connect(worker->serialPort, &CtSerialPort::sigWriteLog, worker,
            &CtSerialPortThread::sigWriteLog);
    // Lines still queued for a unit that is gone would each wait out a silence bound on the
    // closed device, with the wait overlay over the closed port panel: they are dropped.
    connect(worker->serialPort, &CtSerialPort::sigSerialPortLost, worker, [worker] {
        worker->stop = true;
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
    worker->workerThread->quit();
    worker->workerThread->wait();
}

void CtSerialPortThread::addAtCommand(const QString &command)
{
    addAtCommands(QStringList{command});
}

void CtSerialPortThread::addAtCommands(const QStringList &commands)
{
    {
        QMutexLocker locker(&queueMutex);
        commandQueue << commands;
    }
    emit sigStartTask();
}

bool CtSerialPortThread::getCancel() const
{
    return cancel;
}

void CtSerialPortThread::setCancel(bool cancel)
{
    this->cancel = cancel;
}

QStringList CtSerialPortThread::sendAtCommandThenReadLines(const QString &command)
{
    const int pollMs = command == readListingCommand ? listingPollMs : commandPollMs;
    return exchange(command, okEnding, pollMs).split(lineEnd);
}

int CtSerialPortThread::judgeAtCommandReturn(const QStringList &lines)
{
    return CtReplyVerdict::judgeLastToFirst(lines);
}

int CtSerialPortThread::readBoundSeconds()
{
    return CtReplyCollector::longestWaitMs(listingPollMs) / 1000 + 1;
}

int CtSerialPortThread::commandBoundSeconds()
{
    return CtReplyCollector::longestWaitMs(commandPollMs) / 1000 + 1;
}

void CtSerialPortThread::onOpenSerialPort(const SerialPortParameters &params)
{
    bool result = false;
    QString failure;
    runOnWorkerThread([&] {
        result = serialPort->openSerialPort(params);
        failure = result ? QString() : serialPort->lastOpenFailure();
    });
    qDebug() << Q_FUNC_INFO << params.portName << result;
    if (!result) {
        emit sigOpenSerialPortFailed(failure);
    }
    emit sigOpenSerialPortResult(result);
}

void CtSerialPortThread::onLogin()
{
    const QString reply = exchange(QStringLiteral("+++"), okEnding, loginPollMs);
    const int verdict = CtSerialPort::judgeAtCommandReturn(reply.split(lineEnd));
    if (verdict != CtReplyVerdict::NoVerdict) {
        emit sigLoginResult(verdict == CtReplyVerdict::Success);
    }
}

void CtSerialPortThread::onReadParameters()
{
    const QString reply = exchange(readListingCommand, okEnding, listingPollMs);
    emit sigGetParamters(reply);
    emit sigReadResult(CtSerialPort::judgeAtCommandReturn(reply.split(lineEnd)) ==
                       CtReplyVerdict::Success);
}

void CtSerialPortThread::onExit()
{
    const QString reply = exchange(QStringLiteral("AT+QUIT\r\n"), okEnding, commandPollMs);
    emit sigExitResult(CtSerialPort::judgeAtCommandReturn(reply.split(lineEnd)) ==
                       CtReplyVerdict::Success);
}

void CtSerialPortThread::onReadLog()
{
    emit sigReadOn();
    QFile file(deviceLogFileName());
    if (file.exists()) {
        file.remove();
    }
    const bool opened = file.open(QIODevice::ReadWrite | QIODevice::Text);
    const QStringList lines =
        exchange(QStringLiteral("AT+READFILELOG\r\n"), okEnding, commandPollMs).split(lineEnd);
    // Error words inside the unit's log are part of the log: its last verdict line counts.
    const bool success = opened && writeDeviceLog(file, lines) &&
                         judgeAtCommandReturn(lines) == CtReplyVerdict::Success;
    // The file is named in full, so that the user finds what was read.
    emit sigWriteLog((success ? tr("Read Log Success") + QStringLiteral(": ") +
                                    QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())
                              : tr("Read Log Error")) +
                     QStringLiteral("\n"));
    emit sigReadOff();
}

void CtSerialPortThread::onAutoEnterDebug()
{
    QString text;
    runOnWorkerThread([&] {
        QMutexLocker locker(&linkMutex);
        text = serialPort->readReturn();
    });
    if (text.isEmpty()) {
        return;
    }
    emit sigWriteLog(CtTranscriptMask::maskReceived(text));
    if (text.contains(settingEntered, Qt::CaseInsensitive)) {
        emit sigLoginResult(true);
    }
    if (text.contains(helpPrompt, Qt::CaseInsensitive)) {
        onReadParameters();
    }
    if (text.contains(bootBanner, Qt::CaseInsensitive)) {
        runOnWorkerThread([&] {
            QMutexLocker locker(&linkMutex);
            serialPort->sendAtCommand(QStringLiteral("sss"));
        });
    }
}

void CtSerialPortThread::onStartTask()
{
    stop = false;
    forever
    {
        QString command;
        {
            QMutexLocker locker(&queueMutex);
            if (stop) {
                stop = false;
                commandQueue.clear();
            }
            if (commandQueue.isEmpty()) {
                emit sigCloseWaitWidget();
                return;
            }
            command = commandQueue.takeFirst();
        }
        if (command.isEmpty()) {
            continue;
        }
        const QString reply = exchange(command, lineEnd, commandPollMs);
        // The restored factory values are read back before the reset is reported.
        if (command == factoryCommand) {
            onReadParameters();
        }
        const int verdict = judgeAtCommandReturn(reply.split(lineEnd));
        if (verdict == CtReplyVerdict::Success) {
            emit sigWriteLog(tr("Success") + QStringLiteral("\n"));
            emit sigWriteSuccess(command);
        } else if (verdict == CtReplyVerdict::Error) {
            emit sigWriteRefused(command);
        }
    }
}

void CtSerialPortThread::onStopTask()
{
    cancel = true;
    // The queue is emptied here as well: the runner forgets a stop that comes before it has
    // started, which would otherwise send every line of a Write just stopped.
    QMutexLocker locker(&queueMutex);
    commandQueue.clear();
    stop = true;
}

QString CtSerialPortThread::exchange(const QString &command, const QString &expectedEnding,
                                     int pollIntervalMs)
{
    QString reply;
    runOnWorkerThread([&] {
        QMutexLocker locker(&linkMutex);
        reply = serialPort->sendAtCommandThenReadReturn(command, expectedEnding, pollIntervalMs);
    });
    return reply;
}

QString CtSerialPortThread::deviceLogFileName()
{
    const QString directory =
        PxUtility::getInstance()->getPath(PxPaths::ApplicationDirectory) + QStringLiteral("log/");
    // Without this the log could never be read on a fresh installation.
    QDir().mkpath(directory);
    return directory + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
           QStringLiteral(".log");
}

bool CtSerialPortThread::writeDeviceLog(QFile &file, const QStringList &lines)
{
    bool written = true;
    for (const QString &line : lines) {
        const QByteArray bytes = line.toUtf8() + "\r\n";
        written = file.write(bytes) == bytes.size() && written;
    }
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
