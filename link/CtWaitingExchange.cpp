#include "CtWaitingExchange.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>

#include <memory>

#include "CtSerialPortThread.h"

namespace {
// Filled on the user-interface thread by the exchange's queued completion; it outlives a
// caller that stopped waiting because the application quits.
struct Outcome
{
    QStringList lines;
    bool done = false;
};
} // namespace

CtWaitingExchange *CtWaitingExchange::getInstance()
{
    static CtWaitingExchange *const instance = new CtWaitingExchange;
    return instance;
}

QStringList CtWaitingExchange::run(const QString &command)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    if (QThread::currentThread() == worker->thread()) {
        return worker->sendAtCommandThenReadLines(command);
    }
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    emit sigWaitStarted(command);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, command, outcome, waiting] {
            const QStringList lines = worker->sendAtCommandThenReadLines(command);
            QMetaObject::invokeMethod(
                this,
                [outcome, waiting, lines] {
                    outcome->lines = lines;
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
    return outcome->done ? outcome->lines : QStringList();
}
