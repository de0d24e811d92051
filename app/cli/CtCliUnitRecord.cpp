#include "CtCliUnitRecord.h"

#include "CtDeviceOperation.h"
#include "CtRecordWriter.h"
#include "CtUnitSession.h"

CtCliUnitRecord::CtCliUnitRecord(CtRecordWriter *writer, CtCliOptions::Command command,
                                 const QString &port)
    : m_writer(writer),
      m_event(CtRecordEvent::begin(CtRecordEvent::commandLineFace(), kindOf(command), port))
{
}

QString CtCliUnitRecord::kindOf(CtCliOptions::Command command)
{
    switch (command) {
    case CtCliOptions::Backup:
        return CtRecordEvent::backupKind();
    case CtCliOptions::Import:
        return CtRecordEvent::importKind();
    case CtCliOptions::Set:
        return CtRecordEvent::writeKind();
    case CtCliOptions::Log:
        return CtRecordEvent::deviceLogKind();
    case CtCliOptions::Operate:
        return CtRecordEvent::operationKind();
    default:
        return CtRecordEvent::readKind();
    }
}

// A read or a backup keeps its listing, an operation the one it reads back (a factory
// reset's); a write or an import keeps its values before and after instead.
void CtCliUnitRecord::onListing(const QStringList &lines, CtUnitSession &session)
{
    if (!isOn()) {
        return;
    }
    const QString kind = m_event.kind;
    if (kind == CtRecordEvent::readKind() || kind == CtRecordEvent::backupKind() ||
        kind == CtRecordEvent::operationKind()) {
        m_event.setListing(lines);
    } else {
        m_event.deviceType = CtRecordEvent::deviceTypeOf(lines);
    }
    askForImei(session);
}

void CtCliUnitRecord::askForImei(CtUnitSession &session)
{
    if (!asksForImei()) {
        return;
    }
    m_imeiAsked = true;
    const CtDeviceOperation query(CtDeviceOperation::ImeiQuery);
    m_event.setImei(CtDeviceOperation::imeiOf(session.runOperation(query)));
}

void CtCliUnitRecord::onOperation(const CtDeviceOperation::Result &result)
{
    if (result.kind == CtDeviceOperation::ImeiQuery && !m_imeiAsked) {
        m_imeiAsked = true;
        m_event.setImei(CtDeviceOperation::imeiOf(result));
    }
}

void CtCliUnitRecord::onWritten(const CtCliChangeSet::Change &change)
{
    m_event.addChange(*change.parameter, change.unitValue, CtCliChangeSet::newValue(change));
}

void CtCliUnitRecord::onRefused(const QString &shownLine)
{
    m_refused << shownLine;
}

void CtCliUnitRecord::setDetail(const QString &detail)
{
    m_event.detail = detail;
}

void CtCliUnitRecord::finish(const QString &deviceType, const QStringList &errors)
{
    if (!isOn()) {
        return;
    }
    if (m_event.deviceType.isEmpty()) {
        m_event.deviceType = deviceType;
    }
    m_event.finish(errors.join(QStringLiteral("; ")));
    if (!m_refused.isEmpty()) {
        m_event.result = CtRecordEvent::refusedResult();
        m_event.reason = m_refused.join(QStringLiteral("; "));
    }
    m_writer->record(m_event);
}
