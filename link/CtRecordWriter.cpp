#include "CtRecordWriter.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QThread>

#include "CtRecordQueue.h"
#include "CtRecordStore.h"

namespace {
// How long a failed database rests before it is tried again.
const int retryMs = 2000;
} // namespace

CtRecordWriter::CtRecordWriter(const CtRecordTarget &target, QObject *parent)
    : QObject(parent), m_target(target)
{
}

CtRecordWriter::~CtRecordWriter()
{
    finish();
}

void CtRecordWriter::start()
{
    if (m_thread != nullptr) {
        return;
    }
    m_thread = QThread::create([this] { writeLoop(); });
    m_thread->setObjectName(QStringLiteral("record writer"));
    m_thread->start(QThread::LowPriority);
}

void CtRecordWriter::record(const CtRecordEvent &event)
{
    QMutexLocker locker(&m_mutex);
    m_waiting << event;
    m_wake.wakeOne();
}

void CtRecordWriter::finish()
{
    if (m_thread == nullptr) {
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        m_finishing = true;
        m_wake.wakeOne();
    }
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

// The store lives and dies on this thread, as Qt SQL wants its connections.
void CtRecordWriter::writeLoop()
{
    CtRecordStore store;
    m_store = &store;
    // The database is opened, and what the queue holds written, while the units still work,
    // so that their events find it ready.
    deliver(QVector<CtRecordEvent>());
    bool finishing = false;
    while (!finishing) {
        QVector<CtRecordEvent> events;
        {
            QMutexLocker locker(&m_mutex);
            // While the record fails, what waits is tried again after a pause.
            if ((m_waiting.isEmpty() || m_failing) && !m_finishing) {
                m_wake.wait(&m_mutex, retryMs);
            }
            events.swap(m_waiting);
            finishing = m_finishing;
        }
        // At the end the database gets one more chance, whatever the pause.
        if (finishing) {
            m_nextAttemptMs = 0;
        }
        deliver(events);
    }
    m_store = nullptr;
}

void CtRecordWriter::deliver(QVector<CtRecordEvent> events)
{
    CtRecordQueue queue(m_target.queueFile());
    QString problem;
    if (ensureOpen()) {
        const auto writeOne = [&](const CtRecordEvent &event) {
            return m_store->write(event, &problem);
        };
        if (queue.drain(writeOne, &problem)) {
            int written = 0;
            while (written < events.size() && writeOne(events.at(written))) {
                ++written;
            }
            events.remove(0, written);
        }
        if (events.isEmpty() && problem.isEmpty()) {
            if (m_failing) {
                m_failing = false;
                emit sigRecovered();
            }
            return;
        }
        // A database that stopped answering is opened afresh next time.
        m_store->close();
        m_nextAttemptMs = QDateTime::currentMSecsSinceEpoch() + retryMs;
        reportProblem(problem);
    }
    QString queueProblem;
    if (!queue.append(events, &queueProblem)) {
        reportProblem(queueProblem);
        keepWaiting(events);
    }
}

// Neither the database nor the queue file took them: they wait in memory for the next
// attempt, before any newer event.
void CtRecordWriter::keepWaiting(const QVector<CtRecordEvent> &events)
{
    QMutexLocker locker(&m_mutex);
    m_waiting = events + m_waiting;
}

bool CtRecordWriter::ensureOpen()
{
    if (m_store->isOpen()) {
        return true;
    }
    if (QDateTime::currentMSecsSinceEpoch() < m_nextAttemptMs) {
        return false;
    }
    QString problem;
    if (m_store->open(m_target, &problem)) {
        return true;
    }
    m_nextAttemptMs = QDateTime::currentMSecsSinceEpoch() + retryMs;
    reportProblem(problem);
    return false;
}

void CtRecordWriter::reportProblem(const QString &reason)
{
    if (m_failing) {
        return;
    }
    m_failing = true;
    emit sigProblem(
        tr("The record %1 cannot be written (%2); its events are kept in %3 until "
           "it answers again.")
            .arg(m_target.shown(), reason, QDir::toNativeSeparators(m_target.queueFile())));
}
