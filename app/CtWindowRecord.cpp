#include "CtWindowRecord.h"

#include <QDir>
#include <QFileInfo>

#include "CtParameterValues.h"
#include "CtParametersManager.h"
#include "CtProtocol.h"
#include "CtRecordWriter.h"
#include "CtSerialPortThread.h"
#include "CtSettingLine.h"
#include "CtTranscriptMask.h"
#include "CtWriteTally.h"

namespace {
struct CommandLineChoice
{
    QString target;
    bool off = false;
};

CommandLineChoice &commandLineChoice()
{
    static CommandLineChoice choice;
    return choice;
}
} // namespace

void CtWindowRecord::chooseOnCommandLine(const QString &target, bool off)
{
    commandLineChoice() = CommandLineChoice{target, off};
}

CtWindowRecord::CtWindowRecord(QObject *parent)
    : QObject(parent), m_imei(CtRecordEvent::unknownImei())
{
    bool on = false;
    const CommandLineChoice &given = commandLineChoice();
    if (!CtRecordTarget::choose(given.target, given.off, &on, &m_target, &m_setupProblem) || !on) {
        return;
    }
    m_writer = new CtRecordWriter(m_target, this);
    connect(m_writer, &CtRecordWriter::sigProblem, this, &CtWindowRecord::sigProblem,
            Qt::QueuedConnection);
    m_writer->start();
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    worker->setAsksForImei(true);
    connect(worker, &CtSerialPortThread::sigOpenSerialPortResult, this,
            &CtWindowRecord::onPortOpened);
    connect(worker, &CtSerialPortThread::sigGetParamters, this, &CtWindowRecord::onListing);
    connect(worker, &CtSerialPortThread::sigReadResult, this, &CtWindowRecord::onReadResult);
    connect(worker, &CtSerialPortThread::sigUnitIdentified, this,
            &CtWindowRecord::onUnitIdentified);
    connect(worker, &CtSerialPortThread::sigOperationFinished, this,
            &CtWindowRecord::onOperationFinished);
    connect(worker, &CtSerialPortThread::sigDeviceLogFinished, this,
            &CtWindowRecord::onDeviceLogFinished);
}

// What is still waiting is written, or queued in the file, before the window goes.
CtWindowRecord::~CtWindowRecord()
{
    if (m_writer != nullptr) {
        CtSerialPortThread::getInstance()->setAsksForImei(false);
        m_writer->finish();
    }
}

// Another port may hold another unit: nothing is known of it until it is read.
void CtWindowRecord::onPortOpened(bool opened)
{
    if (opened) {
        m_imei = CtRecordEvent::unknownImei();
        m_unitListing.clear();
    }
}

void CtWindowRecord::onListing(const QString &reply)
{
    m_readListing = reply.split(CtProtocol::lineEnd());
    m_unitListing = m_readListing;
}

void CtWindowRecord::onReadResult(bool read)
{
    CtRecordEvent event = newEvent(CtRecordEvent::readKind());
    if (read) {
        event.setListing(m_readListing);
        event.finish();
    } else {
        event.finish(tr("no complete listing"));
    }
    m_readListing.clear();
    record(event);
}

void CtWindowRecord::onUnitIdentified(const QString &imei)
{
    m_imei = imei.isEmpty() ? CtRecordEvent::unknownImei() : imei;
}

void CtWindowRecord::onOperationFinished(const CtDeviceOperation::Result &result)
{
    const QString imei = CtDeviceOperation::imeiOf(result);
    if (!imei.isEmpty()) {
        m_imei = imei;
    }
    CtRecordEvent event = newEvent(CtRecordEvent::operationKind());
    const QString command = CtDeviceOperation(result.kind).command().trimmed();
    event.detail = (QStringList{command} + result.answer).join(QStringLiteral(" | "));
    switch (result.verdict) {
    case CtReplyVerdict::Verdict::Success:
        event.finish();
        break;
    case CtReplyVerdict::Verdict::Error:
        event.finish(tr("the unit refused %1").arg(command));
        break;
    default:
        event.finish(tr("the unit is silent: no answer to %1").arg(command));
        break;
    }
    record(event);
}

void CtWindowRecord::onDeviceLogFinished(bool saved, const QString &fileOrReason)
{
    CtRecordEvent event = newEvent(CtRecordEvent::deviceLogKind());
    if (saved) {
        event.detail = fileOrReason;
        event.finish();
    } else {
        event.finish(fileOrReason);
    }
    record(event);
}

void CtWindowRecord::beginWrite(const QString &kind, const QStringList &lines,
                                const QString &detail)
{
    m_write = newEvent(kind);
    m_write.detail = detail;
    m_pending.clear();
    const CtParameterValues *values = CtParameterValues::getInstance();
    for (const QString &line : lines) {
        const CtParameterCatalogue::Parameter *parameter = CtParameterValues::parameterOfLine(line);
        if (parameter != nullptr) {
            m_pending << PendingChange{line, parameter, values->old(parameter->key)};
        }
    }
}

// Refused lines make the event refused; lines that got no answer, failed.
void CtWindowRecord::finishWrite(const CtWriteTally &tally)
{
    if (m_write.uid.isEmpty()) {
        return;
    }
    CtRecordEvent event = m_write;
    m_write = CtRecordEvent();
    for (const PendingChange &change : qAsConst(m_pending)) {
        if (tally.confirmedLines().contains(change.line)) {
            event.addChange(*change.parameter, change.before,
                            CtSettingLine::valueOf(change.parameter->commandPrefix, change.line));
        }
    }
    const auto masked = [](const QStringList &lines) {
        QStringList shown;
        for (const QString &line : lines) {
            shown << CtTranscriptMask::maskCommand(line).trimmed();
        }
        return shown.join(QStringLiteral("; "));
    };
    if (!tally.unansweredLines().isEmpty()) {
        event.finish(tr("no answer to %1").arg(masked(tally.unansweredLines())));
    } else {
        event.finish();
    }
    if (!tally.refusedLines().isEmpty()) {
        event.result = CtRecordEvent::refusedResult();
        event.reason = masked(tally.refusedLines());
    }
    record(event);
}

void CtWindowRecord::recordBackup(const QStringList &lines, const QString &fileName,
                                  const QString &error)
{
    CtRecordEvent event = newEvent(CtRecordEvent::backupKind());
    event.detail = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    if (!lines.isEmpty()) {
        event.setListing(lines);
        m_unitListing = lines;
    }
    event.finish(error);
    record(event);
}

CtRecordEvent CtWindowRecord::newEvent(const QString &kind) const
{
    CtRecordEvent event = CtRecordEvent::begin(CtRecordEvent::windowFace(), kind,
                                               CtParametersManager::getInstance()->getPortName());
    event.setImei(m_imei == CtRecordEvent::unknownImei() ? QString() : m_imei);
    event.deviceType = CtRecordEvent::deviceTypeOf(m_unitListing);
    return event;
}

void CtWindowRecord::record(CtRecordEvent event)
{
    if (m_writer != nullptr) {
        m_writer->record(event);
    }
}
