#ifndef CTCLILOGFILE_H
#define CTCLILOGFILE_H

#include <QCoreApplication>
#include <QSaveFile>

#include <atomic>

// The file a unit's device log streams to: it replaces the file named only once the whole log
// is on disk, and takes at most limitBytes. Past the bound it takes nothing more and asks the
// exchange to stop (the cancel flag of the unit's session), so that a unit sending without end
// fills neither the disk nor the memory.
class CtCliLogFile : public QSaveFile
{
    Q_DECLARE_TR_FUNCTIONS(CtCliLogFile)

public:
    CtCliLogFile(const QString &name, qint64 limitBytes, std::atomic_bool &cancel);

    bool isOverLimit() const { return m_overLimit; }

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    const qint64 m_limitBytes;
    std::atomic_bool &m_cancel;
    qint64 m_written = 0;
    bool m_overLimit = false;
};

#endif // CTCLILOGFILE_H
