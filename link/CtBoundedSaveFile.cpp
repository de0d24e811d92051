/*
 * Stops a file from growing past a byte limit and raises the caller's cancel flag, which must
 * outlive this object.
 */
#include "CtBoundedSaveFile.h"

CtBoundedSaveFile::CtBoundedSaveFile(const QString &name, qint64 limitBytes,
                                     std::atomic_bool &cancel)
    : QSaveFile(name), m_limitBytes(limitBytes), m_cancel(cancel)
{
}

qint64 CtBoundedSaveFile::writeData(const char *data, qint64 length)
{
    // The refusal is final: after one block was turned away, a smaller one that would fit must not
    // follow it.
    if (m_overLimit || m_written + length > m_limitBytes) {
        m_overLimit = true;
        m_cancel = true;
        setErrorString(tr("larger than %1 MiB, the bound for this file").arg(m_limitBytes >> 20));
        return -1;
    }
    const qint64 written = QSaveFile::writeData(data, length);
    m_written += qMax<qint64>(written, 0);
    return written;
}
