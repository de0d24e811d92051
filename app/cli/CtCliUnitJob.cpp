#include "CtCliUnitJob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>
#include <QThread>

#include "CtBoundedSaveFile.h"
#include "CtCliChangeSet.h"
#include "CtCliInterrupt.h"
#include "CtCliParameterReport.h"
#include "CtCliSignalLine.h"
#include "CtCliUnitRecord.h"
#include "CtDeviceModel.h"
#include "CtImportSelection.h"
#include "CtParameterFile.h"
#include "CtProtocol.h"
#include "CtReplyVerdict.h"
#include "CtSerialPort.h"
#include "CtSignalSample.h"
#include "CtUnitSession.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
// A unit is powered on once the command runs: its boot text comes within this bound.
const int bootWaitMs = 60000;
const int bootPollMs = 50;
// How often a watch that waits for its next sample looks for an interrupt.
const int watchPollMs = 20;
// How long a restarted unit's boot text is taken into the transcript.
const int restartWatchMs = 2000;
} // namespace

CtCliUnitJob::CtCliUnitJob(const CtCliOptions &options, int unit, QObject *parent)
    : QObject(parent), m_options(options), m_unit(unit), m_portName(options.ports.at(unit))
{
}

QString CtCliUnitJob::targetFile(const QString &suffix) const
{
    if (!m_options.pathIsFolder()) {
        return m_options.path;
    }
    return portFile(m_options.path, suffix);
}

// Every file of a unit in a folder is named after its port; the suffixes keep a backup, a
// device log and a transcript apart when they share the folder.
QString CtCliUnitJob::portFile(const QString &folder, const QString &suffix) const
{
    return QDir(folder).filePath(CtCliOptions::fileStemOf(m_portName) + suffix);
}

void CtCliUnitJob::run()
{
    QElapsedTimer clock;
    clock.start();
    CtUnitSession unitSession(m_cancel);
    m_session = &unitSession;
    CtCliUnitRecord record(m_recordWriter, m_options.command, m_portName);
    m_record = &record;
    connect(m_session->serialPort(), &CtSerialPort::sigWriteLog, this, &CtCliUnitJob::onTranscript,
            Qt::DirectConnection);
    if (openTranscript() && goOn() && openPort() && enterConfiguration() && goOn()) {
        perform();
        leaveConfiguration();
    }
    record.finish(m_result.deviceType, m_result.errors);
    m_record = nullptr;
    m_session = nullptr;
    closeTranscript();
    m_result.elapsedMs = clock.elapsed();
    stage(m_result.result == Failed ? tr("failed") : tr("done"));
    emit sigFinished(m_unit);
}

void CtCliUnitJob::interrupt()
{
    m_interrupted = true;
}

void CtCliUnitJob::giveUpLineInFlight()
{
    QMutexLocker lock(&m_leavingLock);
    if (!m_leaving) {
        m_lineGivenUp = true;
        m_cancel = true;
    }
}

// The transcript is masked as the exchange writes it; the file is the owner's alone all the same,
// as a backup is. Each run appends its own part, under a line that names it.
bool CtCliUnitJob::openTranscript()
{
    if (m_options.transcriptDir.isEmpty()) {
        return true;
    }
    m_transcript.setFileName(portFile(m_options.transcriptDir, QStringLiteral(".transcript.log")));
    if (!m_transcript.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        !m_transcript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return fail(tr("transcript %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(m_transcript.fileName()),
                             m_transcript.errorString()));
    }
    // The arguments are not shown: a value given to set may be a password.
    writeTranscript(QStringLiteral("==== %1 %2 %3, port %4\n")
                        .arg(CtSerialPort::timeStamp().trimmed(),
                             QCoreApplication::applicationName(),
                             QCoreApplication::applicationVersion(), m_portName));
    return m_transcriptError.isEmpty();
}

// The first failed write of the transcript fails the unit with the system's reason; nothing
// more is written to it.
void CtCliUnitJob::writeTranscript(const QString &text)
{
    if (!m_transcript.isOpen() || !m_transcriptError.isEmpty()) {
        return;
    }
    const QByteArray bytes = text.toUtf8();
    // A write cut short by a full disk or a size limit reports no error; the write of the
    // rest then fails with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 taken =
            m_transcript.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0) {
            m_transcriptError = m_transcript.errorString();
            fail(tr("transcript %1 not written: %2")
                     .arg(QDir::toNativeSeparators(m_transcript.fileName()), m_transcriptError));
            return;
        }
        written += taken;
    }
}

void CtCliUnitJob::closeTranscript()
{
    if (m_transcript.isOpen() && m_transcriptError.isEmpty() && !m_transcript.flush()) {
        fail(tr("transcript %1 not written: %2")
                 .arg(QDir::toNativeSeparators(m_transcript.fileName()),
                      m_transcript.errorString()));
    }
    m_transcript.close();
}

bool CtCliUnitJob::openPort()
{
    stage(tr("opening the port"));
    SerialPortParameters line = m_options.line;
    line.portName = m_portName;
    if (!m_session->serialPort()->openSerialPort(line)) {
        return fail(m_session->serialPort()->lastOpenFailure());
    }
    return true;
}

bool CtCliUnitJob::enterConfiguration()
{
    if (m_options.waitBoot) {
        return waitForBoot();
    }
    stage(tr("entering the configuration mode"));
    const QString reply = m_session->exchange(CtProtocol::loginCommand());
    switch (CtReplyVerdict::judgeLastToFirst(reply.split(lineEnd))) {
    case CtReplyVerdict::Verdict::Success:
        return true;
    case CtReplyVerdict::Verdict::Error:
        return fail(tr("the unit refused +++, it did not enter its configuration mode"));
    default:
        return fail(noAnswerText(reply, CtProtocol::loginCommand()));
    }
}

// A reply without a verdict is silence only when nothing came: a unit that sent more than any
// answer holds, or text that ends in no verdict, is told as such.
QString CtCliUnitJob::noAnswerText(const QString &reply, const QString &command) const
{
    const QString shown = command.trimmed();
    const CtSerialPort *port = m_session->serialPort();
    if (!port->isOpen()) {
        return tr("the serial port was lost");
    }
    if (port->lastEnding() == CtReplyCollector::TooLong) {
        return tr("the unit answered %1 with more than %2 bytes and no verdict, over the cap")
            .arg(shown)
            .arg(CtSerialPort::replyLimits(command, m_options.line.baudRate).byteLimit);
    }
    if (!reply.trimmed().isEmpty()) {
        return tr("the unit answered %1 with %2 bytes and no verdict")
            .arg(shown)
            .arg(reply.toUtf8().size());
    }
    return tr("the unit is silent: no answer to %1").arg(shown);
}

// As the window's automatic login: the banner is answered with key presses each time it shows,
// until the unit reports its configuration mode.
bool CtCliUnitJob::waitForBoot()
{
    stage(tr("waiting for the boot text"));
    CtSerialPort *port = m_session->serialPort();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < bootWaitMs && port->isOpen() && goOn()) {
        if (m_session->lookForBootText().settingEntered) {
            return true;
        }
        QThread::msleep(bootPollMs);
    }
    return fail(port->isOpen() ? tr("no boot text within %1 s").arg(bootWaitMs / 1000)
                               : tr("the serial port was lost"));
}

// A unit that restarted has left its configuration mode by itself; one that is gone cannot be
// asked.
void CtCliUnitJob::leaveConfiguration()
{
    if (m_options.stay || m_unitRestarted || !m_session->serialPort()->isOpen()) {
        return;
    }
    stage(tr("leaving the configuration mode"));
    bool lineGivenUp = false;
    {
        QMutexLocker lock(&m_leavingLock);
        m_leaving = true;
        lineGivenUp = m_lineGivenUp;
    }
    if (lineGivenUp) {
        quitAtOnce();
    } else if (!m_session->quit()) {
        fail(tr("the unit did not confirm AT+QUIT"));
    }
}

void CtCliUnitJob::perform()
{
    const bool readsListing =
        m_options.command != CtCliOptions::Log && m_options.command != CtCliOptions::Operate;
    const bool asksItself = m_options.command == CtCliOptions::Operate &&
                            m_options.operation == CtDeviceOperation::ImeiQuery;
    if (!readsListing && !asksItself && m_record->asksForImei()) {
        stage(tr("asking for the IMEI"));
        m_record->askForImei(*m_session);
    }
    bool done = false;
    switch (m_options.command) {
    case CtCliOptions::Show:
        done = show();
        break;
    case CtCliOptions::Backup:
        done = backUp();
        break;
    case CtCliOptions::Diff:
        done = diff();
        break;
    case CtCliOptions::Import:
        done = importFile();
        break;
    case CtCliOptions::Set:
        done = setValues();
        break;
    case CtCliOptions::Log:
        done = readDeviceLog();
        break;
    case CtCliOptions::Operate:
        done = operate();
        break;
    case CtCliOptions::Ports:
    case CtCliOptions::Edit:
        break;
    }
    // A failure on the way (a transcript that could not be written) outweighs the command.
    if (done && m_result.result == Failed && m_result.errors.isEmpty()) {
        m_result.result = Succeeded;
    }
}

QStringList CtCliUnitJob::readListing()
{
    if (!goOn()) {
        return QStringList();
    }
    stage(tr("reading the listing"));
    m_listingBytes = 0;
    m_countingListing = true;
    const QString reply = m_session->exchange(CtProtocol::listingCommand());
    m_countingListing = false;
    switch (CtReplyVerdict::judgeLastToFirst(reply.split(lineEnd))) {
    case CtReplyVerdict::Verdict::Success:
        break;
    case CtReplyVerdict::Verdict::Error:
        fail(tr("the unit refused to list its parameters (ERROR to %1)")
                 .arg(CtProtocol::listingCommand().trimmed()));
        return QStringList();
    default:
        fail(m_session->serialPort()->isOpen() ? tr("the unit sent no complete listing")
                                               : tr("the serial port was lost"));
        return QStringList();
    }
    const QStringList lines = reply.split(lineEnd);
    m_result.deviceType = CtCliParameterReport::deviceType(lines);
    if (m_record->asksForImei()) {
        stage(tr("asking for the IMEI"));
    }
    m_record->onListing(lines, *m_session);
    return lines;
}

// The same file as the window's Backup: written only from a listing the unit confirmed, whole
// or not at all, readable by its owner only.
bool CtCliUnitJob::backUp()
{
    const QStringList lines = readListing();
    if (lines.isEmpty()) {
        return false;
    }
    const QString fileName = targetFile(QStringLiteral(".cfg"));
    QString error;
    if (!CtParameterFile::save(fileName, lines, &error)) {
        return fail(tr("backup %1 not saved: %2").arg(QDir::toNativeSeparators(fileName), error));
    }
    for (const QString &label : CtParameterFile::labelsNotSavedAsTheyAre(lines)) {
        output(tr("the value of %1 cannot be saved as it is").arg(label));
    }
    output(tr("saved to %1").arg(QDir::toNativeSeparators(fileName)));
    m_record->setDetail(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
    return true;
}

bool CtCliUnitJob::show()
{
    const QStringList lines = readListing();
    if (lines.isEmpty()) {
        return false;
    }
    if (m_options.json) {
        m_result.json = CtCliParameterReport::json(m_portName, lines, m_options.showSecrets);
        return true;
    }
    for (const QString &line : CtCliParameterReport::textLines(lines, m_options.showSecrets)) {
        output(line);
    }
    return true;
}

// The changes an import would make and the values it would refuse; a unit with a refusal
// fails, as its import would, also where nothing else would change.
bool CtCliUnitJob::diff()
{
    QVector<CtCliChangeSet::Change> changes;
    QStringList refusals;
    if (!fileChanges(&changes, &refusals)) {
        return false;
    }
    // With --json standard output holds the JSON document alone.
    QJsonArray shown;
    for (const CtCliChangeSet::Change &change : changes) {
        if (!m_options.json) {
            output(CtCliChangeSet::describe(change, m_options.showSecrets));
        }
        shown.append(CtCliChangeSet::json(change, m_options.showSecrets));
    }
    if (m_options.json) {
        m_result.json =
            QJsonObject{{QStringLiteral("changes"), shown},
                        {QStringLiteral("refused"), QJsonArray::fromStringList(refusals)}};
    }
    for (const QString &refusal : refusals) {
        fail(refusal);
    }
    if (!refusals.isEmpty()) {
        return false;
    }
    m_result.result = changes.isEmpty() ? Succeeded : Differs;
    return true;
}

// A file with one value that may not be sent sends none of them.
bool CtCliUnitJob::importFile()
{
    QVector<CtCliChangeSet::Change> changes;
    QStringList refusals;
    if (!fileChanges(&changes, &refusals)) {
        return false;
    }
    for (const QString &refusal : refusals) {
        fail(refusal);
    }
    if (!refusals.isEmpty()) {
        return fail(tr("nothing written: the file holds values the unit may not be sent"));
    }
    return applyChanges(changes);
}

// Every value is checked against this unit's model before the first one goes out.
bool CtCliUnitJob::setValues()
{
    const QStringList lines = readListing();
    if (lines.isEmpty()) {
        return false;
    }
    QStringList problems;
    const QVector<CtCliChangeSet::Change> changes =
        CtCliChangeSet::assignments(m_options.assignments, lines, m_options.force, &problems);
    for (const QString &problem : problems) {
        fail(problem);
    }
    return problems.isEmpty() && applyChanges(changes);
}

bool CtCliUnitJob::fileChanges(QVector<CtCliChangeSet::Change> *changes, QStringList *refusals)
{
    const QStringList &fileLines = m_options.fileLines;
    const QStringList unitLines = readListing();
    if (unitLines.isEmpty()) {
        return false;
    }
    switch (CtImportSelection::kindOf(fileLines, unitLines)) {
    case CtImportSelection::OtherDeviceType:
    case CtImportSelection::NoDeviceType:
        return fail(tr("Device Type Mismatch: %1").arg(otherDeviceTypeText(fileLines)));
    case CtImportSelection::SameKind:
        break;
    }
    *changes = CtCliChangeSet::differences(fileLines, unitLines, m_options.force, refusals);
    return true;
}

// What is missing is named: a file without a device type does not read "the file is for ,".
QString CtCliUnitJob::otherDeviceTypeText(const QStringList &fileLines) const
{
    const QString fileType = CtCliParameterReport::deviceType(fileLines);
    const QString unitType =
        m_result.deviceType.isEmpty() ? tr("(none named)") : m_result.deviceType;
    if (fileType.isEmpty()) {
        return tr("the file names no device type, the unit is %1").arg(unitType);
    }
    return tr("the file is for %1, the unit is %2").arg(fileType, unitType);
}

bool CtCliUnitJob::applyChanges(const QVector<CtCliChangeSet::Change> &changes)
{
    if (changes.isEmpty()) {
        output(tr("nothing to write: the unit holds these values"));
        return true;
    }
    if (m_options.dryRun) {
        for (const CtCliChangeSet::Change &change : changes) {
            output(tr("would write %1").arg(CtCliChangeSet::describe(change, false)));
        }
        return true;
    }
    QVector<CtCliChangeSet::Change> written;
    const CtSerialPort *port = m_session->serialPort();
    for (int i = 0; i < changes.size(); ++i) {
        const CtCliChangeSet::Change &change = changes.at(i);
        if (!port->isOpen() || interrupted()) {
            reportNotSent(changes.mid(i));
            break;
        }
        stage(tr("writing %1 of %2").arg(i + 1).arg(changes.size()));
        const QStringList reply = m_session->exchange(change.line).split(lineEnd);
        const CtReplyVerdict::Verdict verdict = CtReplyVerdict::judgeLastToFirst(reply);
        const QString shown = shownLine(change);
        if (verdict == CtReplyVerdict::Verdict::Success) {
            output(tr("%1  OK").arg(shown));
            written << change;
            m_record->onWritten(change);
        } else if (!port->isOpen()) {
            output(tr("%1  the serial port was lost").arg(shown));
            fail(tr("the serial port was lost"));
        } else {
            output(verdict == CtReplyVerdict::Verdict::Error ? tr("%1  refused").arg(shown)
                                                             : tr("%1  no answer").arg(shown));
            fail(tr("%1 was not written").arg(shown));
            m_record->onRefused(shown);
        }
    }
    return verifyReadBack(written) && written.size() == changes.size();
}

QString CtCliUnitJob::shownLine(const CtCliChangeSet::Change &change)
{
    return change.parameter->commandPrefix +
           CtCliParameterReport::shownValue(*change.parameter, CtCliChangeSet::newValue(change),
                                            false);
}

// Lines left when the unit was lost or the run interrupted: none of them went out.
void CtCliUnitJob::reportNotSent(const QVector<CtCliChangeSet::Change> &left)
{
    for (const CtCliChangeSet::Change &change : left) {
        output(tr("%1  not sent").arg(shownLine(change)));
    }
    fail(m_session->serialPort()->isOpen() ? QString() : tr("the serial port was lost"));
}

bool CtCliUnitJob::verifyReadBack(const QVector<CtCliChangeSet::Change> &written)
{
    if (written.isEmpty() || !m_session->serialPort()->isOpen()) {
        return false;
    }
    const QStringList lines = readListing();
    if (lines.isEmpty()) {
        return false;
    }
    bool same = true;
    for (const CtCliChangeSet::Change &change : written) {
        const QString now = CtCliParameterReport::listedValue(lines, *change.parameter);
        const QString wanted = CtCliChangeSet::newValue(change);
        if (now != wanted) {
            same =
                fail(tr("%1 reads back \"%2\", not \"%3\"")
                         .arg(CtCliParameterReport::bareLabel(*change.parameter),
                              CtCliParameterReport::shownValue(*change.parameter, now, false),
                              CtCliParameterReport::shownValue(*change.parameter, wanted, false)));
        }
    }
    if (same) {
        output(tr("read back: the unit holds every value written"));
    }
    return same;
}

// The named file is replaced only by a whole log, like a backup: a read that fails leaves an
// earlier file as it was. Unbuffered, a full disk fails the write that meets it, not a late
// flush that would still replace the earlier file; the failure is told with the system's
// reason, taken before the file is given up.
bool CtCliUnitJob::readDeviceLog()
{
    const QString fileName = targetFile(QStringLiteral(".log"));
    CtBoundedSaveFile file(fileName, m_options.logLimitBytes, m_cancel);
    // Set before anything is written: the unit's log may hold its settings.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return fail(tr("device log %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    if (!goOn()) {
        file.cancelWriting();
        return false;
    }
    stage(tr("reading the device log"));
    const CtUnitSession::LogOutcome outcome = m_session->readDeviceLog(file);
    if (outcome == CtUnitSession::LogRead && !file.isOverLimit() && file.commit()) {
        output(tr("device log saved to %1").arg(QDir::toNativeSeparators(fileName)));
        m_record->setDetail(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
        return true;
    }
    const QString reason = file.errorString();
    const bool saved = outcome != CtUnitSession::LogNotSaved && !file.isOverLimit();
    file.cancelWriting();
    if (saved && outcome == CtUnitSession::LogNotRead) {
        return fail(deviceLogNotReadText());
    }
    return fail(
        tr("device log not saved to %1: %2").arg(QDir::toNativeSeparators(fileName), reason));
}

// Why a log that was written whole is no log: the unit, the line it sent or the port.
QString CtCliUnitJob::deviceLogNotReadText() const
{
    const CtSerialPort *port = m_session->serialPort();
    if (!port->isOpen()) {
        return tr("the serial port was lost");
    }
    if (port->lastEnding() == CtReplyCollector::LineTooLong) {
        return tr("the device log has a line longer than %1 characters (noise, or another baud "
                  "rate?): stopped")
            .arg(CtSerialPort::replyLimits(CtProtocol::deviceLogCommand(), m_options.line.baudRate)
                     .lineLimit);
    }
    return tr("the unit sent no complete device log");
}

// For an operation some models lack the listing tells the model first. The clock's setting is
// the only such operation (the window, too, shows Time set only where there is a clock), so the
// refusal names the clock.
bool CtCliUnitJob::modelHas(const CtDeviceOperation &operation)
{
    const QStringList lines = readListing();
    if (lines.isEmpty()) {
        return false;
    }
    if (!operation.isAvailableFor(CtDeviceModel::indexOf(m_result.deviceType))) {
        return fail(tr("the %1 has no clock to set").arg(m_result.deviceType));
    }
    return true;
}

// The answer is printed, then what follows the operation is done: a factory reset's restored
// values are read back and printed as show prints them.
bool CtCliUnitJob::operate()
{
    const CtDeviceOperation::Kind kind = m_options.operation;
    if (!CtDeviceOperation(kind).isOnEveryModel() && !modelHas(CtDeviceOperation(kind))) {
        return false;
    }
    const CtDeviceOperation operation(kind, QDateTime::currentDateTime());
    const QString command = operation.command().trimmed();
    if (!goOn()) {
        return false;
    }
    if (operation.repeats()) {
        return sampleSignal(operation);
    }
    stage(tr("sending %1").arg(command));
    // A unit restarted on purpose is let boot: its banner is not answered.
    m_session->setBannerAnswered(operation.followUp() != CtDeviceOperation::UnitRestarts);
    const QString reply = m_session->exchange(operation.command());
    const CtDeviceOperation::Result result = operation.judge(reply);
    m_record->onOperation(result);
    for (const QString &line : result.answer) {
        output(line);
    }
    m_record->setDetail((QStringList{command} + result.answer).join(QStringLiteral(" | ")));
    switch (result.verdict) {
    case CtReplyVerdict::Verdict::Success:
        break;
    case CtReplyVerdict::Verdict::Error:
        return fail(tr("the unit refused %1").arg(command));
    default:
        return fail(noAnswerText(reply, operation.command()));
    }
    switch (operation.followUp()) {
    case CtDeviceOperation::NothingFollows:
        return true;
    case CtDeviceOperation::UnitRestarts:
        m_unitRestarted = true;
        watchRestart();
        return true;
    case CtDeviceOperation::ListingReadBack:
        return show();
    }
    return true;
}

// The samples are timed from the first one, so that a slow answer does not push every later
// sample back. A watch ends by its count or by an interrupt, which is its ordinary end and no
// failure; a unit that is gone ends it as a failure.
bool CtCliUnitJob::sampleSignal(const CtDeviceOperation &operation)
{
    const int samples = m_options.watch ? m_options.count : 1;
    stage(m_options.watch ? tr("watching the signal")
                          : tr("sending %1").arg(operation.command().trimmed()));
    QElapsedTimer clock;
    clock.start();
    for (int sample = 0; samples == 0 || sample < samples; ++sample) {
        if (!waitUntil(clock, qint64(sample) * m_options.intervalMs)) {
            break;
        }
        const CtDeviceOperation::Result result = m_session->runOperation(operation);
        if (interrupted()) {
            break;
        }
        printSample(result);
        // The record keeps the last sample's answer and, for a watch, how many it took; in no
        // language, as the rest of a recorded detail.
        QStringList detail = QStringList{operation.command().trimmed()} + result.answer;
        if (m_options.watch) {
            detail << QStringLiteral("samples: %1").arg(sample + 1);
        }
        m_record->setDetail(detail.join(QStringLiteral(" | ")));
        if (!m_session->serialPort()->isOpen()) {
            return fail(tr("the serial port was lost"));
        }
        if (!m_options.watch && !result.succeeded()) {
            return fail(
                result.verdict == CtReplyVerdict::Verdict::Error
                    ? tr("the unit refused %1").arg(operation.command().trimmed())
                    : tr("the unit is silent: no answer to %1").arg(operation.command().trimmed()));
        }
    }
    // The interrupt has done its work: the watch is over, the unit still leaves its mode.
    return true;
}

// A single sample without --json still shows the unit's own answer above its reading.
void CtCliUnitJob::printSample(const CtDeviceOperation::Result &result)
{
    const CtSignalSample sample{QDateTime::currentDateTime(), CtSignalReading::fromResult(result)};
    if (m_options.json) {
        output(CtCliSignalLine::json(m_portName, sample));
        return;
    }
    if (!m_options.watch) {
        for (const QString &line : result.answer) {
            output(line);
        }
    }
    output(CtCliSignalLine::plain(m_portName, sample));
}

bool CtCliUnitJob::waitUntil(const QElapsedTimer &clock, qint64 timeMs)
{
    while (!interrupted() && clock.elapsed() < timeMs) {
        QThread::msleep(static_cast<unsigned long>(
            qBound(qint64(1), timeMs - clock.elapsed(), qint64(watchPollMs))));
    }
    return !interrupted();
}

// Nothing more is sent to a unit that restarts; what it prints as it boots goes to the
// transcript for a while.
void CtCliUnitJob::watchRestart()
{
    stage(tr("the unit restarts"));
    CtSerialPort *port = m_session->serialPort();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < restartWatchMs && port->isOpen() && !interrupted()) {
        port->showReceived(port->readReturn());
        QThread::msleep(bootPollMs);
    }
    output(tr("the unit restarted"));
}

void CtCliUnitJob::onTranscript(const QString &text)
{
    writeTranscript(text);
    if (m_countingListing) {
        m_listingBytes += text.toUtf8().size();
        emit sigListingBytes(m_unit, m_listingBytes);
    }
}

void CtCliUnitJob::stage(const QString &text)
{
    emit sigStage(m_unit, text);
}

void CtCliUnitJob::output(const QString &line)
{
    emit sigOutput(m_unit, line);
}

// What an interrupted exchange leaves behind (no reply, a silent unit) is the interruption's
// doing: it is reported as that, once.
bool CtCliUnitJob::fail(const QString &reason)
{
    m_result.result = Failed;
    const QString shown = interrupted() ? tr("interrupted") : reason;
    if (!m_result.errors.contains(shown)) {
        m_result.errors << shown;
    }
    return false;
}

bool CtCliUnitJob::goOn()
{
    return !interrupted() || fail(QString());
}

// The signal is seen here as soon as it comes, not only once the runner has passed it on.
bool CtCliUnitJob::interrupted() const
{
    return m_interrupted || CtCliInterrupt::requested();
}

void CtCliUnitJob::quitAtOnce()
{
    CtSerialPort *port = m_session->serialPort();
    port->sendAtCommand(CtProtocol::quitCommand());
    port->writeLogLine(CtSerialPort::timeStamp() +
                       tr("Send:%1").arg(CtProtocol::quitCommand().trimmed()) +
                       QStringLiteral("\n"));
}
