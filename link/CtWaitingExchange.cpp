#include "CtWaitingExchange.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>

#include <memory>

#include "CtSerialPortThread.h"

CtWaitingExchange *CtWaitingExchange::getInstance()
{
    static CtWaitingExchange *const instance = new CtWaitingExchange;
    return instance;
}

template <typename Value, typename Work>
Value CtWaitingExchange::waitFor(const QString &command, const Value &unanswered, Work work)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    if (QThread::currentThread() == worker->thread()) {
        return work();
    }
    // Filled on the user-interface thread by the work's queued completion; it outlives a
    // caller that stopped waiting because the application quits.
    struct Outcome
    {
        Value value;
        bool done = false;
    };
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    emit sigWaitStarted(command);
    QMetaObject::invokeMethod(
        worker,
        [this, work, outcome, waiting] {
            const Value value = work();
            QMetaObject::invokeMethod(
                this,
                [outcome, waiting, value] {
                    outcome->value = value;
                    outcome->done = true;
                    if (waiting) {
                        waiting->quit();
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // The completion is queued behind the exchange's transcript, so every line of it is in the
    // log pane before the caller adds its own note.
    if (!outcome->done) {
        loop.exec();
    }
    emit sigWaitFinished();
    return outcome->done ? outcome->value : unanswered;
}

QStringList CtWaitingExchange::run(const QString &command)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    return waitFor(command, QStringList(),
                   [worker, command] { return worker->sendAtCommandThenReadLines(command); });
}

// Nothing received is what a silent unit leaves: that is the result of a wait cut short.
CtDeviceOperation::Result CtWaitingExchange::run(const CtDeviceOperation &operation)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    return waitFor(operation.command(), operation.judge(QString()),
                   [worker, operation] { return worker->onRunOperation(operation); });
}
