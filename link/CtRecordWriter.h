#ifndef CTRECORDWRITER_H
#define CTRECORDWRITER_H

#include <QCoreApplication>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include "CtRecordEvent.h"
#include "CtRecordTarget.h"

class CtRecordStore;
class QThread;

// Writes the station's record off the units' paths: record() only queues the event in memory
// and returns; a thread of the writer's own opens the database and writes. An event the
// database does not take (unreachable, locked, full) goes to the local queue file and is
// written, before any newer one, once the database answers again; finish() writes or queues
// what is left, so that nothing is lost. The trouble is named once (sigProblem) until the
// database works again. Events that neither the database nor the queue file take stay in
// memory and are tried again; only those still there when the writer finishes are lost, and
// that has been named.
class CtRecordWriter : public QObject
{
    Q_OBJECT
public:
    explicit CtRecordWriter(const CtRecordTarget &target, QObject *parent = nullptr);
    ~CtRecordWriter() override;

    // Starts the writing thread.
    void start();
    // From any thread; never waits for the database.
    void record(const CtRecordEvent &event);
    // Writes what is waiting, or queues it in the file, and ends the thread.
    void finish();

    const CtRecordTarget &target() const { return m_target; }

signals:
    // The database failed where it worked before (or at the first attempt); emitted on the
    // writing thread.
    void sigProblem(const QString &message);
    // The database took the events again after a problem.
    void sigRecovered();

private:
    void writeLoop();
    // Writes the queued file's events and the waiting ones; what fails goes to the file.
    void deliver(QVector<CtRecordEvent> events);
    bool ensureOpen();
    void keepWaiting(const QVector<CtRecordEvent> &events);
    void reportProblem(const QString &reason);

    const CtRecordTarget m_target;
    QThread *m_thread = nullptr;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QVector<CtRecordEvent> m_waiting;
    bool m_finishing = false;
    // Touched on the writing thread only.
    CtRecordStore *m_store = nullptr;
    bool m_failing = false;
    qint64 m_nextAttemptMs = 0;
};

#endif // CTRECORDWRITER_H
