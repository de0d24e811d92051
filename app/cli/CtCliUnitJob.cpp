#include "CtCliUnitJob.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include "CtCliChangeSet.h"
#include "CtCliParameterReport.h"
#include "CtCliSignalLine.h"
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
    return QDir(folder).filePath(QFileInfo(m_portName).fileName() + suffix);
}

bool CtCliUnitJob::readAssignments()
{
    for (const QString &argument : m_options.assignments) {
        CtCliChangeSet::Assignment assignment;
        QString problem;
        if (!CtCliChangeSet::parseAssignment(argument, &assignment, &problem)) {
            return fail(problem);
        }
        m_assignments << assignment;
    }
    return true;
}

void CtCliUnitJob::run()
{
    QElapsedTimer clock;
    clock.start();
    CtUnitSession unitSession(m_cancel);
    m_session = &unitSession;
    connect(m_session->serialPort(), &CtSerialPort::sigWriteLog, this, &CtCliUnitJob::onTranscript,
            Qt::DirectConnection);
    if (readAssignments() && openTranscript() && goOn() && openPort() && enterConfiguration() &&
        goOn()) {
        perform();
        leaveConfiguration();
    }
    m_session = nullptr;
    m_transcript.close();
    m_result.elapsedMs = clock.elapsed();
    stage(m_result.result == Failed ? tr("failed") : tr("done"));
    emit sigFinished(m_unit);
}

void CtCliUnitJob::interrupt()
{
    m_interrupted = true;
    m_cancel = true;
}

// The transcript is masked as the exchange writes it; the file is the owner's alone all the same,
// as a backup is.
bool CtCliUnitJob::openTranscript()
{
    if (m_options.transcriptDir.isEmpty()) {
        return true;
    }
    m_transcript.setFileName(portFile(m_options.transcriptDir, QStringLiteral(".transcript.log")));
    if (!m_transcript.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !m_transcript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return fail(tr("transcript %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(m_transcript.fileName()),
                             m_transcript.errorString()));
    }
    return true;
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
    switch (m_session->login()) {
    case CtReplyVerdict::Verdict::Success:
        return true;
    case CtReplyVerdict::Verdict::Error:
        return fail(tr("the unit refused +++, it did not enter its configuration mode"));
    default:
        return fail(m_session->serialPort()->isOpen() ? tr("the unit is silent: no answer to +++")
                                                      : tr("the serial port was lost"));
    }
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
    if (!m_session->quit()) {
        fail(tr("the unit did not confirm AT+QUIT"));
    }
}

void CtCliUnitJob::perform()
{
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
        break;
    }
    if (done && m_result.result == Failed) {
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
    const QString reply = m_session->readListing();
    m_countingListing = false;
    if (reply.isEmpty()) {
        fail(m_session->serialPort()->isOpen() ? tr("the unit sent no complete listing")
                                               : tr("the serial port was lost"));
        return QStringList();
    }
    const QStringList lines = reply.split(lineEnd);
    m_result.deviceType = CtCliParameterReport::deviceType(lines);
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

bool CtCliUnitJob::diff()
{
    QVector<CtCliChangeSet::Change> changes;
    if (!fileChanges(&changes)) {
        return false;
    }
    for (const CtCliChangeSet::Change &change : changes) {
        output(CtCliChangeSet::describe(change, m_options.showSecrets));
    }
    m_result.result = changes.isEmpty() ? Succeeded : Differs;
    return true;
}

bool CtCliUnitJob::importFile()
{
    QVector<CtCliChangeSet::Change> changes;
    return fileChanges(&changes) && applyChanges(changes);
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
        CtCliChangeSet::assignments(m_assignments, lines, m_options.force, &problems);
    for (const QString &problem : problems) {
        fail(problem);
    }
    return problems.isEmpty() && applyChanges(changes);
}

bool CtCliUnitJob::fileChanges(QVector<CtCliChangeSet::Change> *changes)
{
    QStringList fileLines;
    QString problem;
    if (!CtCliChangeSet::readFile(m_options.path, &fileLines, &problem)) {
        return fail(problem);
    }
    const QStringList unitLines = readListing();
    if (unitLines.isEmpty()) {
        return false;
    }
    switch (CtImportSelection::kindOf(fileLines, unitLines)) {
    case CtImportSelection::OtherDeviceType:
        return fail(tr("Device Type Mismatch: %1")
                        .arg(CtImportSelection::otherDeviceTypeText(fileLines, unitLines)));
    case CtImportSelection::OtherLineCount:
        return fail(tr("Device Type Mismatch: %1")
                        .arg(tr("the file has %1 lines, the unit's listing %2")
                                 .arg(fileLines.size())
                                 .arg(unitLines.size())));
    case CtImportSelection::SameKind:
        break;
    }
    QStringList refusals;
    *changes = CtCliChangeSet::differences(fileLines, unitLines, &refusals);
    for (const QString &refusal : refusals) {
        fail(refusal);
    }
    return refusals.isEmpty();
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
    for (int i = 0; i < changes.size(); ++i) {
        const CtCliChangeSet::Change &change = changes.at(i);
        if (!goOn()) {
            break;
        }
        stage(tr("writing %1 of %2").arg(i + 1).arg(changes.size()));
        const QStringList reply = m_session->exchange(change.line).split(lineEnd);
        const CtReplyVerdict::Verdict verdict = CtReplyVerdict::judgeLastToFirst(reply);
        const QString shown = change.parameter->commandPrefix +
                              CtCliParameterReport::shownValue(
                                  *change.parameter, CtCliChangeSet::newValue(change), false);
        if (verdict == CtReplyVerdict::Verdict::Success) {
            output(tr("%1  OK").arg(shown));
            written << change;
        } else {
            output(verdict == CtReplyVerdict::Verdict::Error ? tr("%1  refused").arg(shown)
                                                             : tr("%1  no answer").arg(shown));
            fail(tr("%1 was not written").arg(shown));
        }
    }
    return verifyReadBack(written) && written.size() == changes.size();
}

bool CtCliUnitJob::verifyReadBack(const QVector<CtCliChangeSet::Change> &written)
{
    if (written.isEmpty()) {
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
// flush that would still replace the earlier file.
bool CtCliUnitJob::readDeviceLog()
{
    const QString fileName = targetFile(QStringLiteral(".log"));
    QSaveFile file(fileName);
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
    if (outcome == CtUnitSession::LogRead && file.commit()) {
        output(tr("device log saved to %1").arg(QDir::toNativeSeparators(fileName)));
        return true;
    }
    file.cancelWriting();
    if (outcome == CtUnitSession::LogNotRead) {
        return fail(tr("the unit sent no complete device log"));
    }
    return fail(tr("device log not saved to %1: %2")
                    .arg(QDir::toNativeSeparators(fileName), file.errorString()));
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
    const CtDeviceOperation::Result result = m_session->runOperation(operation);
    for (const QString &line : result.answer) {
        output(line);
    }
    switch (result.verdict) {
    case CtReplyVerdict::Verdict::Success:
        break;
    case CtReplyVerdict::Verdict::Error:
        return fail(tr("the unit refused %1").arg(command));
    default:
        return fail(tr("the unit is silent: no answer to %1").arg(command));
    }
    switch (operation.followUp()) {
    case CtDeviceOperation::NothingFollows:
        return true;
    case CtDeviceOperation::UnitRestarts:
        m_unitRestarted = true;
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
        if (m_interrupted) {
            break;
        }
        printSample(result);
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
    m_interrupted = false;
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
    while (!m_interrupted && clock.elapsed() < timeMs) {
        QThread::msleep(static_cast<unsigned long>(
            qBound(qint64(1), timeMs - clock.elapsed(), qint64(watchPollMs))));
    }
    return !m_interrupted;
}

void CtCliUnitJob::onTranscript(const QString &text)
{
    if (m_transcript.isOpen()) {
        m_transcript.write(text.toUtf8());
    }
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
    const QString shown = m_interrupted ? tr("interrupted") : reason;
    if (!m_result.errors.contains(shown)) {
        m_result.errors << shown;
    }
    return false;
}

bool CtCliUnitJob::goOn()
{
    return !m_interrupted || fail(QString());
}
