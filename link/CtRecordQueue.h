#ifndef CTRECORDQUEUE_H
#define CTRECORDQUEUE_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include "CtRecordEvent.h"

class QLockFile;

// The local file that keeps the events the database did not take, one JSON object a line,
// readable by its owner only, until the database answers again. Several processes of the
// station may share it: each access holds a lock file beside it.
class CtRecordQueue
{
    Q_DECLARE_TR_FUNCTIONS(CtRecordQueue)

public:
    explicit CtRecordQueue(const QString &fileName);

    QString fileName() const { return m_fileName; }

    // Appends the events; false with the reason when the file cannot take them.
    bool append(const QVector<CtRecordEvent> &events, QString *problem);

    // Hands every queued event to deliver, oldest first, and keeps in the file only those
    // that deliver refused and those after them; false when the file cannot be read or
    // rewritten. deliver returns whether the event reached the database.
    template <typename Deliver>
    bool drain(Deliver deliver, QString *problem);

    // Whether the file holds events.
    bool isEmpty() const;

private:
    bool lock(QString *problem);
    void unlock();
    bool readAll(QVector<CtRecordEvent> *events, QString *problem) const;
    bool rewrite(const QVector<CtRecordEvent> &events, QString *problem) const;

    QString m_fileName;
    QLockFile *m_lock = nullptr;
};

template <typename Deliver>
bool CtRecordQueue::drain(Deliver deliver, QString *problem)
{
    if (isEmpty()) {
        return true;
    }
    if (!lock(problem)) {
        return false;
    }
    QVector<CtRecordEvent> events;
    bool done = readAll(&events, problem);
    int delivered = 0;
    while (done && delivered < events.size() && deliver(events.at(delivered))) {
        ++delivered;
    }
    if (done && delivered > 0) {
        done = rewrite(events.mid(delivered), problem);
    }
    unlock();
    return done;
}

#endif // CTRECORDQUEUE_H
