/*
 * Keeps events in a local file, one JSON object a line. append() adds lines under a lock file that
 * other processes respect too; readAll() parses the file back, and rewrite() replaces its content
 * with the events it is given. Those two take no lock themselves, so a caller that reads and then
 * rewrites must hold the lock across both, or an event appended in between is lost.
 */
#include "CtRecordQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>

namespace {
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A lock left by a process that died is taken over after this long.
const int staleLockMs = 30000;
const int lockWaitMs = 2000;

QByteArray linesOf(const QVector<CtRecordEvent> &events)
{
    QByteArray text;
    for (const CtRecordEvent &event : events) {
        // Compact JSON escapes line breaks inside strings, so each event fills exactly one line
        // and readAll() can split at the line ends.
        text += QJsonDocument(event.toJson()).toJson(QJsonDocument::Compact) + '\n';
    }
    return text;
}
} // namespace

CtRecordQueue::CtRecordQueue(const QString &fileName) : m_fileName(fileName) {}

bool CtRecordQueue::isEmpty() const
{
    // A file that does not exist has size 0 and so counts as empty; rewrite() removes the file
    // when no event is left.
    return QFileInfo(m_fileName).size() == 0;
}

bool CtRecordQueue::lock(QString *problem)
{
    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        *problem = tr("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    m_lock = new QLockFile(m_fileName + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(staleLockMs);
    if (m_lock->tryLock(lockWaitMs)) {
        return true;
    }
    *problem = tr("the queue file %1 is locked").arg(QDir::toNativeSeparators(m_fileName));
    delete m_lock;
    m_lock = nullptr;
    return false;
}

void CtRecordQueue::unlock()
{
    delete m_lock;
    m_lock = nullptr;
}

bool CtRecordQueue::append(const QVector<CtRecordEvent> &events, QString *problem)
{
    if (events.isEmpty()) {
        return true;
    }
    if (!lock(problem)) {
        return false;
    }
    QFile file(m_fileName);
    const QByteArray text = linesOf(events);
    // write() may only fill a buffer, so flush() is part of the test: a full disk can show up
    // there first.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append) &&
                         file.setPermissions(ownerOnly) && file.write(text) == text.size() &&
                         file.flush();
    if (!written) {
        *problem = tr("the queue file %1 cannot be written: %2")
                       .arg(QDir::toNativeSeparators(m_fileName), file.errorString());
    }
    file.close();
    unlock();
    return written;
}

bool CtRecordQueue::readAll(QVector<CtRecordEvent> *events, QString *problem) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = tr("the queue file %1 cannot be read: %2")
                       .arg(QDir::toNativeSeparators(m_fileName), file.errorString());
        return false;
    }
    // The piece after the last line end is empty, parses to no object and is skipped. Events are
    // added after those the caller's vector already holds.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        // A line cut by a full disk is no event; what is whole goes on.
        if (document.isObject()) {
            events->append(CtRecordEvent::fromJson(document.object()));
        }
    }
    return true;
}

bool CtRecordQueue::rewrite(const QVector<CtRecordEvent> &events, QString *problem) const
{
    if (events.isEmpty()) {
        QFile::remove(m_fileName);
        return true;
    }
    // The old queue stays in place until commit() swaps in the new file, so a failed write leaves
    // the queued events as they were.
    QSaveFile file(m_fileName);
    const QByteArray text = linesOf(events);
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(ownerOnly) &&
        file.write(text) == text.size() && file.commit()) {
        return true;
    }
    *problem = tr("the queue file %1 cannot be written: %2")
                   .arg(QDir::toNativeSeparators(m_fileName), file.errorString());
    return false;
}
