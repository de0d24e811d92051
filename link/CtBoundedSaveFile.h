#ifndef CTBOUNDEDSAVEFILE_H
#define CTBOUNDEDSAVEFILE_H

#include <QCoreApplication>
#include <QSaveFile>

#include <atomic>

// A file that a reply streams to (the unit's device log): it replaces the file named only once
// the whole reply is on disk, and takes at most limitBytes. Past the bound it takes nothing
// more, fails the write with that reason and raises the cancel flag of the exchange that
// streams into it, so that a unit sending without end fills neither the disk nor the memory.
class CtBoundedSaveFile : public QSaveFile
{
    Q_DECLARE_TR_FUNCTIONS(CtBoundedSaveFile)

public:
    // cancel is the flag of the serial port the reply comes from.
    CtBoundedSaveFile(const QString &name, qint64 limitBytes, std::atomic_bool &cancel);

    bool isOverLimit() const { return m_overLimit; }

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    const qint64 m_limitBytes;
    std::atomic_bool &m_cancel;
    qint64 m_written = 0;
    bool m_overLimit = false;
};

#endif // CTBOUNDEDSAVEFILE_H
