#ifndef CTWAITINGEXCHANGE_H
#define CTWAITINGEXCHANGE_H

#include <QObject>
#include <QString>
#include <QStringList>

#include "CtDeviceOperation.h"

// The synchronous exchange as the window needs it: the exchange runs on the link worker's
// thread while the user-interface thread waits in a local event loop, so the window keeps
// painting; the start and end of every such wait are announced, so that the window can show
// its wait overlay, whose Cancel stops the exchange.
class CtWaitingExchange : public QObject
{
    Q_OBJECT
public:
    static CtWaitingExchange *getInstance();

    // Exchanges one line and returns the reply split at "\r\n", as the worker's
    // sendAtCommandThenReadLines does; empty when the application quits during the wait.
    QStringList run(const QString &command);
    // Runs the operation as the worker's onRunOperation does, which also starts what follows
    // it; a silent unit's result when the application quits during the wait.
    CtDeviceOperation::Result run(const CtDeviceOperation &operation);

signals:
    // The command line the wait is for.
    void sigWaitStarted(const QString &command);
    void sigWaitFinished();

private:
    CtWaitingExchange() = default;

    // Runs work on the worker's thread and waits for what it returns; unanswered when the
    // application quits during the wait.
    template <typename Value, typename Work>
    Value waitFor(const QString &command, const Value &unanswered, Work work);
};

#endif // CTWAITINGEXCHANGE_H
