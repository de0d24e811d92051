#ifndef CTCLIUNITRECORD_H
#define CTCLIUNITRECORD_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "CtCliChangeSet.h"
#include "CtCliOptions.h"
#include "CtDeviceOperation.h"
#include "CtRecordEvent.h"

class CtRecordWriter;
class CtUnitSession;

// One unit's entry in the station's record for a command: built as the command goes, handed
// to the writer when the unit is done. With the record on, the unit is asked for its IMEI
// once, right after its first complete listing. Without a writer it does nothing.
class CtCliUnitRecord
{
    Q_DECLARE_TR_FUNCTIONS(CtCliUnitRecord)

public:
    CtCliUnitRecord(CtRecordWriter *writer, CtCliOptions::Command command, const QString &port);

    bool isOn() const { return m_writer != nullptr; }
    // Whether the next complete listing is followed by the question for the IMEI.
    bool asksForImei() const { return isOn() && !m_imeiAsked; }
    // After every complete listing; the unit's session asks for the IMEI the first time.
    void onListing(const QStringList &lines, CtUnitSession &session);
    // Asks the unit for its IMEI, once a session; a command that reads no listing (a device
    // log, most operations) asks before its work.
    void askForImei(CtUnitSession &session);
    // The IMEI query asked for by the user answers the record's question too.
    void onOperation(const CtDeviceOperation::Result &result);
    void onWritten(const CtCliChangeSet::Change &change);
    void onRefused(const QString &shownLine);
    // What the command was about: the file, the operation and its answer.
    void setDetail(const QString &detail);
    // Hands the event to the writer: done, refused (a line was refused) or failed with the
    // errors.
    void finish(const QString &deviceType, const QStringList &errors);

private:
    static QString kindOf(CtCliOptions::Command command);

    CtRecordWriter *m_writer;
    CtRecordEvent m_event;
    bool m_imeiAsked = false;
    QStringList m_refused;
};

#endif // CTCLIUNITRECORD_H
