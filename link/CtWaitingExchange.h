#ifndef CTWAITINGEXCHANGE_H
#define CTWAITINGEXCHANGE_H

#include <QObject>
#include <QString>
#include <QStringList>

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

signals:
    void sigWaitStarted(const QString &command);
    void sigWaitFinished();

private:
    CtWaitingExchange() = default;
};

#endif // CTWAITINGEXCHANGE_H
