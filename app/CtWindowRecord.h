#ifndef CTWINDOWRECORD_H
#define CTWINDOWRECORD_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtDeviceOperation.h"
#include "CtRecordEvent.h"
#include "CtRecordTarget.h"

class CtRecordWriter;
class CtWriteTally;

// The window's part in the station's record: follows the link worker's reads, operations and
// device logs, and the window's writes, imports and backups, and hands each as an event to
// the record's writer, off the window's and the link's paths. With the record on (the
// settings' Record/On, not "false") the worker asks each unit for its IMEI after its first
// complete read; the events are kept under it.
class CtWindowRecord : public QObject
{
    Q_OBJECT
public:
    explicit CtWindowRecord(QObject *parent = nullptr);

    // What the program's command line chose (--record, --no-record), for every window made
    // after; the settings decide what it leaves open.
    static void chooseOnCommandLine(const QString &target, bool off);
    ~CtWindowRecord() override;

    bool isOn() const { return m_writer != nullptr; }
    const CtRecordTarget &target() const { return m_target; }
    // Why the record could not be kept as the settings ask; empty when it is.
    QString setupProblem() const { return m_setupProblem; }
    // The connected unit's IMEI; unknown until it answered.
    QString imei() const { return m_imei; }
    // The connected unit's last complete listing, as it was read.
    QStringList unitListing() const { return m_unitListing; }

    // A Write (writeKind) or an Import (importKind, detail its file) of these lines begins: the
    // unit's values they replace are taken now.
    void beginWrite(const QString &kind, const QStringList &lines, const QString &detail);
    // The queue has drained: the lines the unit took go in with their values before and
    // after.
    void finishWrite(const CtWriteTally &tally);
    // A backup of the listing into the file; failed with the error when it is not empty.
    void recordBackup(const QStringList &lines, const QString &fileName, const QString &error);

signals:
    // The database failed; for the log pane.
    void sigProblem(const QString &message);

private:
    void onPortOpened(bool opened);
    void onListing(const QString &reply);
    void onReadResult(bool read);
    void onUnitIdentified(const QString &imei);
    void onOperationFinished(const CtDeviceOperation::Result &result);
    void onDeviceLogFinished(bool saved, const QString &fileOrReason);
    CtRecordEvent newEvent(const QString &kind) const;
    void record(CtRecordEvent event);

    struct PendingChange
    {
        QString line;
        const CtParameterCatalogue::Parameter *parameter;
        QString before;
    };

    CtRecordTarget m_target;
    CtRecordWriter *m_writer = nullptr;
    QString m_setupProblem;
    QString m_imei;
    QStringList m_unitListing;
    QStringList m_readListing;
    CtRecordEvent m_write;
    QVector<PendingChange> m_pending;
};

#endif // CTWINDOWRECORD_H
