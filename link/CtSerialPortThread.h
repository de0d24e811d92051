#ifndef CTSERIALPORTTHREAD_H
#define CTSERIALPORTTHREAD_H

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "CtDeviceOperation.h"
#include "CtSignalSample.h"
#include "SerialPortParameters.h"

class CtSerialPort;
class CtUnitSession;
class QFile;
class QTimer;

// The worker of the device link: lives on a thread of its own, owns the serial device
// and the mutex that serialises all traffic on it, runs the queue of command lines and
// answers the unit's boot text. Requests arrive by queued signals, through the queue,
// by the direct stop request, or as the one synchronous exchange; device operations arrive as
// values (CtDeviceOperation) and their results leave as values.
class CtSerialPortThread : public QObject
{
    Q_OBJECT
public:
    // Creates the worker and starts its thread on the first call, which must come
    // from the user-interface thread.
    static CtSerialPortThread *getInstance();

    // Queues one command line (ending in "\r\n") and starts the queue runner.
    void addAtCommand(const QString &command);
    // Queues the lines as one batch: the runner cannot find the queue empty, and report it
    // drained, before the last of them is queued.
    void addAtCommands(const QStringList &commands);
    // Exchanges one line and returns the reply split on "\r\n". Blocks the caller for
    // the whole exchange; from another thread it waits until the worker is free.
    QStringList sendAtCommandThenReadLines(const QString &command);
    // The longest a read of the listing can take once it runs on the line last opened, in
    // whole seconds: its clean start, its total deadline at the line's baud rate and its last
    // poll. A read always ends within it.
    static int readBoundSeconds();
    // The longest an exchange of any other line can take once it runs, in whole seconds, on
    // the line last opened.
    static int commandBoundSeconds();
    // The most bytes a device log may take; its read stops past them.
    void setDeviceLogByteLimit(qint64 bytes) { m_deviceLogByteLimit = bytes; }
    // Whether the unit is asked for its IMEI ("AT+DIMEI?"), once each time the port opens,
    // right after its first complete read; for the station's record. Off by default.
    void setAsksForImei(bool asks) { m_asksForImei = asks; }

public slots:
    void onOpenSerialPort(const SerialPortParameters &params);
    void onLogin();
    void onReadParameters();
    void onExit();
    void onReadLog();
    void onAutoEnterDebug();
    // Runs the operation on the link, on the worker thread, judges its reply through the table
    // of operations and starts what follows a confirmed one: a read-back of the listing is
    // queued behind the result, as a read of its own (sigGetParamters, sigReadResult); a unit
    // that restarts needs nothing here, the look for its boot text answers it. Reports the
    // result with sigOperationFinished and returns it; a caller on another thread waits, as
    // for sendAtCommandThenReadLines.
    CtDeviceOperation::Result onRunOperation(const CtDeviceOperation &operation);
    // Runs the operation again and again as a watch, a sample at once and then one every
    // intervalMs, each run queued behind whatever the worker is doing, until onStopWatch, a
    // close of the port or the unit's loss. The transcript shows the first sample's exchange in
    // full and then one line per sample. Only an operation that the table lets repeat is
    // watched, no faster than it allows. While a watch runs the window holds every other
    // request back, so no other exchange comes between its samples.
    void onStartWatch(const CtDeviceOperation &operation, int intervalMs);
    // The running watch takes its next sample this long after the last one started, and so on.
    void onSetWatchInterval(int intervalMs);
    // Callable from any thread: no sample starts after it; sigWatchRunning(false) follows once a
    // sample under way is over.
    void onStopWatch();
    void onStartTask();
    // A direct call from the user-interface thread: stops the running exchange and
    // drops the queued commands.
    void onStopTask();

signals:
    void sigStartTask();
    void sigOpenSerialPortResult(bool result);
    // Why the port did not open, for the user; sigOpenSerialPortResult(false) follows.
    void sigOpenSerialPortFailed(const QString &reason);
    void sigLoginResult(bool result);
    // The "+++" of a login is over, answered or not.
    void sigLoginFinished();
    void sigGetParamters(const QString &datas);
    void sigReadResult(bool result);
    void sigExitResult(bool result);
    void sigWriteSuccess(const QString &command);
    // The unit answered a queued line with an error: it was not written.
    void sigWriteRefused(const QString &command);
    void sigWriteLog(const QString &ret);
    void sigOperationFinished(const CtDeviceOperation::Result &result);
    // The answer to the IMEI query after the first complete read: the IMEI, empty when the
    // unit gave none. Emitted before that read's sigReadResult.
    void sigUnitIdentified(const QString &imei);
    // A device log read ended: where it was saved, or why it was not.
    void sigDeviceLogFinished(bool saved, const QString &fileOrReason);
    // A watch started or ended; when it ended of itself, reason says why (empty when asked).
    void sigWatchRunning(bool running, const QString &reason);
    void sigWatchSample(const CtSignalSample &sample);
    void sigCloseWaitWidget();
    void sigReadOn();
    void sigReadOff();
    // The device failed while open; sigOpenSerialPortResult follows, as for a close.
    void sigSerialPortLost();

private:
    CtSerialPortThread() = default;
    static CtSerialPortThread *createInstance();
    static void finishAtExit();

    // Runs work on the worker thread, directly when already there; the caller waits.
    template <typename Work>
    void runOnWorkerThread(Work work);
    // Runs work on the link under the link mutex, on the worker thread; the caller waits.
    template <typename Work>
    void onLink(Work work);
    // One exchange on the link, under the link mutex, on the worker thread.
    QString exchange(const QString &command);
    void reportConfigurationMode(bool settingEntered, bool helpShown);
    void onWatchTick();
    // Ends a running watch on the worker thread and reports it with its reason.
    void endWatch(const QString &reason);
    // A line of the worker's own in the transcript.
    void writeLogLine(const QString &line);
    // The IMEI query after the session's first complete read.
    void identifyUnit();
    // A new, empty log file in the log folder, readable by its owner only; false with the
    // reason when the folder cannot take one.
    static bool createDeviceLogFile(QFile &file, QString *reason);
    // Why the device log read just made did not end with the unit's verdict.
    QString deviceLogCutReason() const;
    // A cut log is renamed with a ".partial" mark, an empty one removed; the log pane says
    // which and why.
    void keepCutDeviceLog(QFile &file);

    std::atomic_bool m_cancel{false};
    std::atomic_bool m_stop{false};
    // A stop was asked for during the device log read under way.
    std::atomic_bool m_logStopped{false};
    std::atomic<qint64> m_deviceLogByteLimit{0};
    std::atomic_bool m_asksForImei{false};
    // Touched on the worker thread only: the session's unit has been asked for its IMEI.
    bool m_imeiAsked = false;
    QMutex m_linkMutex;
    QThread *m_workerThread = nullptr;
    CtUnitSession *m_session = nullptr;
    CtSerialPort *m_serialPort = nullptr;
    // The queue has a lock of its own: a Write queuing many lines from the user-interface
    // thread must not wait for each running exchange, or the window freezes until nearly all
    // lines are sent and its Cancel comes too late.
    QMutex m_queueMutex;
    QStringList m_commandQueue;
    // The watch: its operation and timer live on the worker thread; m_watchWanted is cleared
    // from any thread to stop it.
    QTimer *m_watchTimer = nullptr;
    CtDeviceOperation m_watchOperation;
    std::atomic_bool m_watchWanted{false};
    bool m_watchRunning = false;
    bool m_watchShownInFull = false;
    // The transcript of the exchange under way is kept out of the log pane.
    bool m_transcriptMuted = false;
    // The baud rate of the line last opened, which the bounds of its exchanges follow; read
    // from the user-interface thread.
    std::atomic<qint32> m_lineBaudRate{SerialPortParameters().baudRate};
};

template <typename Work>
void CtSerialPortThread::runOnWorkerThread(Work work)
{
    if (QThread::currentThread() == thread()) {
        work();
    } else {
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
    }
}

template <typename Work>
void CtSerialPortThread::onLink(Work work)
{
    runOnWorkerThread([&] {
        QMutexLocker locker(&m_linkMutex);
        work();
    });
}

#endif // CTSERIALPORTTHREAD_H
