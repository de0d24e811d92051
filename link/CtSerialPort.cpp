#include "CtSerialPort.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QThread>

#include <limits>
#include <utility>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

#include "CtPortOpenFailure.h"
#include "CtProtocol.h"
#include "CtReplyVerdict.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();

// The listing may run far longer than the lines it configures (units list reserved items);
// every other answer is a few lines. Whatever grows past these is no answer.
const int listingByteLimit = 1024 * 1024;
const int commandByteLimit = 64 * 1024;
// A reply runs at most for the time its byte limit takes on the line at its baud rate (10 bits
// a character), with this margin, and never less than the floor: only a unit that trickles on
// without end meets it, and a listing at 300 baud, 80 s and more on the wire, is read whole.
// The floors are twice the silence bound of the listing and three times that of the other
// commands, for a fast line, where the unit's own pace counts more than the wire's.
const int deadlineMarginPercent = 150;
const int listingDeadlineFloorMs = 60000;
const int commandDeadlineFloorMs = 20000;
const int bitsPerCharacter = 10;
// The unit's log streams to its file and has no size bound of its own; a line of it longer
// than any answer is noise (a unit at another baud rate), and no end of line ever comes.
const int deviceLogLineLimit = commandByteLimit;

// A wait for the unit's bytes ends the moment they arrive; it is made in slices of at most
// waitSliceMs, so that a cancel or a unit that hung up is noticed soon however long the wait.
const int waitSliceMs = 20;
// The line is quiet after quietMs without a byte, or after cutReplyQuietMs while the rest of a
// reply given up in the middle is still awaited (its verdict line ends the wait at once); a unit
// still sending after cleanStartBoundMs gets no request.
const int quietMs = 150;
const int cutReplyQuietMs = 2000;
const int cleanStartBoundMs = 5000;
// What of the text set aside by a clean start is handed on, at most.
const int discardedTextKept = 64 * 1024;
// How long bytes the unit does not take may wait to go out, looked at in steps.
const int writeBoundMs = 2000;
const int writeRetryMs = 20;
// A reply streamed to a file shows this many of its first and last lines, and between them a
// progress line at this interval.
const int summaryHeadLines = 5;
const int summaryTailLines = 5;
const int progressIntervalMs = 5000;

QSerialPort::Parity toSerialParity(int parity)
{
    switch (parity) {
    case SerialPortParameters::OddParity:
        return QSerialPort::OddParity;
    case SerialPortParameters::EvenParity:
        return QSerialPort::EvenParity;
    default:
        return QSerialPort::NoParity;
    }
}

// A polling read does not notice a terminal whose far end has closed; ask the system.
bool hasHungUp(qintptr handle)
{
#ifdef Q_OS_UNIX
    pollfd descriptor{static_cast<int>(handle), POLLIN, 0};
    return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    Q_UNUSED(handle)
    return false;
#endif
}

QSerialPort::StopBits toSerialStopBits(int stopBits)
{
    return stopBits == SerialPortParameters::TwoStop ? QSerialPort::TwoStop : QSerialPort::OneStop;
}
} // namespace

CtSerialPort::CtSerialPort(std::atomic_bool &cancelFlag, QObject *parent)
    : QObject(parent), m_serialPort(new QSerialPort(this)), m_cancel(cancelFlag)
{
    qRegisterMetaType<SerialPortParameters>("SerialPortParameters");
    connect(m_serialPort, &QSerialPort::errorOccurred, this, &CtSerialPort::onSerialPortError);
}

bool CtSerialPort::openSerialPort(const SerialPortParameters &params)
{
    m_receivedMask.reset();
    m_replyCut = false;
    if (m_serialPort->isOpen()) {
        m_serialPort->close();
        return true;
    }
    m_serialPort->setPortName(params.portName);
    if (!m_serialPort->open(QIODevice::ReadWrite)) {
        m_openFailure = CtPortOpenFailure::describe(params.portName, m_serialPort->error(),
                                                    m_serialPort->errorString());
        m_serialPort->clearError();
        return false;
    }
    m_serialPort->setBaudRate(params.baudRate);
    m_baudRate = params.baudRate;
    m_serialPort->setDataBits(static_cast<QSerialPort::DataBits>(params.dataBits));
    m_serialPort->setParity(toSerialParity(params.parity));
    m_serialPort->setStopBits(toSerialStopBits(params.stopBits));
    m_serialPort->setFlowControl(static_cast<QSerialPort::FlowControl>(params.flowControl));
    return true;
}

bool CtSerialPort::isOpen() const
{
    return m_serialPort->isOpen();
}

void CtSerialPort::sendAtCommand(const QString &command)
{
    writeBytes(command.toUtf8());
}

QString CtSerialPort::readReturn()
{
    return QString::fromUtf8(takeArrivedBytes());
}

void CtSerialPort::showReceived(const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    writeLog(m_receivedMask.maskContinuation(text));
    followCutReply(text);
}

void CtSerialPort::writeLogLine(const QString &line)
{
    writeLog(m_transcriptAtLineStart ? line : QStringLiteral("\n") + line);
}

QString CtSerialPort::sendAtCommandThenReadReturn(const QString &command,
                                                  const QString &expectedEnding, int pollIntervalMs,
                                                  QFileDevice *replyFile)
{
    m_lastEnding = CtReplyCollector::Collecting;
    // A lost unit is not polled: every wait on a closed port would return at once.
    if (!m_serialPort->isOpen()) {
        return QString();
    }
    m_cancel = false;
    m_portLost = false;
    if (!startClean()) {
        return QString();
    }
    const QString sendTime = timeStamp();
    // In the encoding the unit lists its values in, so that a value is written back as read.
    writeBytes(command.toUtf8());
    writeLogLine(sendTime + tr("Send:%1").arg(CtTranscriptMask::maskCommand(command)));
    // A command without a line end ("+++") still ends its transcript line.
    if (!m_transcriptAtLineStart) {
        writeLog(QStringLiteral("\n"));
    }

    const CtReplyCollector::Limits limits = replyLimits(command, m_baudRate);
    CtReplyCollector reply(expectedEnding, limits, m_receivedMask);
    reply.setSink(replyFile);
    m_streamedTo = replyFile;
    m_summary = CtReplySummary(summaryHeadLines, summaryTailLines);
    QElapsedTimer clock;
    clock.start();
    m_progressClock.start();
    // A poll is silent when nothing arrives for a whole poll interval after the last arrival
    // or the last silent poll; every arrival is judged at once.
    QElapsedTimer silence;
    silence.start();
    bool acceptWritten = false;
    bool cancelled = false;
    while (!reply.isFinished()) {
        const QByteArray bytes = waitForArrivedBytes(pollIntervalMs - silence.elapsed());
        if (!bytes.isEmpty() && !acceptWritten) {
            writeLogLine(timeStamp() + tr("Accept:") + QStringLiteral("\n"));
            acceptWritten = true;
        }
        if (!bytes.isEmpty() || silence.elapsed() >= pollIntervalMs) {
            showReply(reply.takePoll(bytes, clock.elapsed()), reply);
            silence.restart();
        }
        if (m_portLost) {
            break;
        }
        // A reply that is whole by now is taken as it is.
        if (m_cancel && !reply.isFinished()) {
            m_cancel = false;
            cancelled = true;
            break;
        }
    }

    showReplyEnd(reply.takeRest(), reply);
    reply.finishSink();
    m_streamedTo = nullptr;
    const QString received = reply.received();
    // A request cancelled before its answer came is answered all the same: that answer, too,
    // is awaited and set aside before the next request.
    m_lastEnding = reply.ending();
    m_replyCut = cancelled || m_lastEnding == CtReplyCollector::TooLong ||
                 m_lastEnding == CtReplyCollector::LineTooLong ||
                 m_lastEnding == CtReplyCollector::Overdue;
    if (m_replyCut) {
        // Its unfinished last line, so that a verdict line cut in two is still found whole.
        const int lastLineEnd = received.lastIndexOf(lineEnd);
        m_restOfCutReply = CtReplyFraming();
        m_restOfCutReply.takeCompleteLines(
            received.mid(lastLineEnd < 0 ? 0 : lastLineEnd + lineEnd.size()));
    }
    // A lost unit has been reported as lost; a cancel is the user's own.
    if (!cancelled && !m_portLost) {
        writeClosingLine(reply, limits);
    }
    // What came after the verdict line was shown with the reply but is set aside, as what a
    // clean start finds: the boot text of a unit that restarts is answered at once.
    if (!reply.trailing().isEmpty()) {
        emit sigInputDiscarded(reply.trailing());
    }
    return received;
}

QString CtSerialPort::timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "));
}

qint64 CtSerialPort::wireTimeMs(qint64 byteCount, qint32 baudRate)
{
    return byteCount * bitsPerCharacter * 1000 / qMax(baudRate, 1);
}

CtReplyCollector::Limits CtSerialPort::replyLimits(const QString &command, qint32 baudRate)
{
    CtReplyCollector::Limits limits;
    if (command == CtProtocol::deviceLogCommand()) {
        limits.errorLinesEnd = false;
        limits.lineLimit = deviceLogLineLimit;
        return limits;
    }
    const bool listing = command == CtProtocol::listingCommand();
    limits.byteLimit = listing ? listingByteLimit : commandByteLimit;
    const qint64 deadlineMs =
        wireTimeMs(qint64(limits.byteLimit) * deadlineMarginPercent, baudRate) / 100;
    const qint64 floorMs = listing ? listingDeadlineFloorMs : commandDeadlineFloorMs;
    const qint64 ceilingMs = std::numeric_limits<int>::max() / 2;
    limits.deadlineMs = int(qBound(floorMs, deadlineMs, ceilingMs));
    return limits;
}

int CtSerialPort::longestExchangeMs(const QString &command, int pollIntervalMs, qint32 baudRate)
{
    const int deadlineMs = replyLimits(command, baudRate).deadlineMs;
    // The deadline is looked at after each arrival and each silent poll.
    return deadlineMs > 0 ? cleanStartBoundMs + deadlineMs + pollIntervalMs : 0;
}

void CtSerialPort::onSerialPortError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError || !m_serialPort->isOpen()) {
        return;
    }
    // The serial library also calls a look at the port that found nothing, or a moment when
    // the unit takes no input, a resource error: only a device that hung up is gone.
    if (!hasHungUp(m_serialPort->handle())) {
        m_serialPort->clearError();
        return;
    }
    m_serialPort->close();
    m_receivedMask.reset();
    m_portLost = true;
    writeLogLine(timeStamp() + tr("Serial port lost") + QStringLiteral("\n"));
    emit sigSerialPortLost();
}

// What an earlier exchange left in the port, or is still sending (the rest of a cancelled
// listing at a low baud rate), would be taken for the reply to the next command: it is shown
// and set aside first, until the line has been quiet for a while; the rest of a reply given up
// in the middle is awaited longer, up to its verdict line. False when the request must not go
// out: cancelled meanwhile, the unit lost, or still sending at the bound.
bool CtSerialPort::startClean()
{
    QByteArray bytes = takeArrivedBytes();
    if (bytes.isEmpty() && !m_replyCut) {
        return true;
    }
    CtReplyFraming decoding;
    QString discarded;
    bool answered = false;
    QElapsedTimer total;
    QElapsedTimer quiet;
    total.start();
    quiet.start();
    forever
    {
        if (!bytes.isEmpty()) {
            const QString text = decoding.decode(bytes);
            showReceived(text);
            // Only the end of it is handed on: whatever floods the port, it is the text that
            // came last (a boot text, the end of a reply) that a receiver may answer.
            discarded = (discarded + text).right(discardedTextKept);
            quiet.restart();
        }
        if (m_cancel || m_portLost) {
            m_cancel = false;
            return false;
        }
        const bool overBound = total.elapsed() >= cleanStartBoundMs;
        if (quiet.elapsed() >= (m_replyCut && !overBound ? cutReplyQuietMs : quietMs)) {
            m_replyCut = false;
            const qint64 writtenBefore = m_bytesWritten;
            if (!discarded.isEmpty()) {
                emit sigInputDiscarded(std::exchange(discarded, QString()));
            }
            if (answered || m_bytesWritten == writtenBefore) {
                return true;
            }
            // The unit's answer to what was written is set aside as well, once.
            answered = true;
            total.restart();
            quiet.restart();
        } else if (overBound) {
            m_replyCut = true;
            writeLogLine(timeStamp() + tr("The unit keeps sending, request not sent") +
                         QStringLiteral("\n"));
            return false;
        }
        const int quietBoundMs = m_replyCut ? cutReplyQuietMs : quietMs;
        bytes = waitForArrivedBytes(
            int(qMin(quietBoundMs - quiet.elapsed(), cleanStartBoundMs - total.elapsed())));
    }
}

// The verdict line of a reply given up in the middle ends the wait for its rest, whichever
// look at the port it comes to.
void CtSerialPort::followCutReply(const QString &text)
{
    if (m_replyCut && CtReplyVerdict::endsReply(m_restOfCutReply.takeCompleteLines(text), true)) {
        m_replyCut = false;
    }
}

void CtSerialPort::writeClosingLine(const CtReplyCollector &reply,
                                    const CtReplyCollector::Limits &limits)
{
    QString line;
    switch (reply.ending()) {
    case CtReplyCollector::TooLong:
        line = tr("Reply over %1 bytes, stopped").arg(limits.byteLimit);
        break;
    case CtReplyCollector::LineTooLong:
        line = tr("A line of the reply over %1 characters, stopped").arg(limits.lineLimit);
        break;
    case CtReplyCollector::Overdue:
        line = tr("No whole reply within %1 s, stopped").arg(limits.deadlineMs / 1000);
        break;
    default:
        if (CtReplyVerdict::judgeLastToFirst(reply.received().split(lineEnd)) ==
            CtReplyVerdict::Verdict::NoVerdict) {
            line = tr("Timeout");
        }
        break;
    }
    if (!line.isEmpty()) {
        writeLogLine(timeStamp() + line + QStringLiteral("\n"));
    }
}

// A reply that goes to a file is shown as its first lines, a progress line now and then and,
// once it is over, its last lines; any other reply line by line.
void CtSerialPort::showReply(const QString &lines, const CtReplyCollector &reply)
{
    if (!m_streamedTo) {
        writeLog(lines);
        return;
    }
    writeLog(m_summary.takeLines(lines));
    if (m_summary.omittedLines() > 0 && m_progressClock.elapsed() >= progressIntervalMs) {
        writeLogLine(timeStamp() +
                     tr("Receiving: %1 bytes, saved to %2")
                         .arg(reply.receivedByteCount())
                         .arg(QDir::toNativeSeparators(m_streamedTo->fileName())) +
                     QStringLiteral("\n"));
        m_progressClock.restart();
    }
}

void CtSerialPort::showReplyEnd(const QString &rest, const CtReplyCollector &reply)
{
    if (!m_streamedTo) {
        writeLog(rest);
        return;
    }
    if (m_summary.omittedLines() > 0) {
        writeLogLine(timeStamp() +
                     tr("%1 bytes received, %2 lines not shown here, saved to %3")
                         .arg(reply.receivedByteCount())
                         .arg(m_summary.omittedLines())
                         .arg(QDir::toNativeSeparators(m_streamedTo->fileName())) +
                     QStringLiteral("\n"));
    }
    writeLog(m_summary.takeEnd(rest));
}

void CtSerialPort::writeLog(const QString &text)
{
    if (text.isEmpty()) {
        return;
    }
    m_transcriptAtLineStart = text.endsWith(QLatin1Char('\n'));
    emit sigWriteLog(text);
}

QByteArray CtSerialPort::takeArrivedBytes()
{
    if (!m_serialPort->isOpen()) {
        return QByteArray();
    }
    // Nothing arrived is reported as a time-out of the zero wait: no failure.
    if (!m_serialPort->waitForReadyRead(0)) {
        if (m_serialPort->error() == QSerialPort::TimeoutError) {
            m_serialPort->clearError();
        } else if (hasHungUp(m_serialPort->handle())) {
            onSerialPortError(QSerialPort::ResourceError);
        }
    }
    return m_serialPort->isOpen() ? m_serialPort->readAll() : QByteArray();
}

// Waits at most waitMs for bytes, returning as soon as some have arrived, the exchange is
// cancelled or the unit is lost; what has arrived by then, nothing when none did.
QByteArray CtSerialPort::waitForArrivedBytes(int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_serialPort->isOpen() && m_serialPort->bytesAvailable() == 0 && !m_cancel) {
        const qint64 leftMs = waitMs - clock.elapsed();
        if (leftMs <= 0) {
            break;
        }
        const int sliceMs = int(qMin<qint64>(leftMs, waitSliceMs));
        QElapsedTimer slice;
        slice.start();
        if (m_serialPort->waitForReadyRead(sliceMs)) {
            break;
        }
        // A time-out is no failure; a terminal whose far end has closed reports no error.
        if (m_serialPort->error() == QSerialPort::TimeoutError) {
            m_serialPort->clearError();
        }
        if (m_serialPort->isOpen() && hasHungUp(m_serialPort->handle())) {
            onSerialPortError(QSerialPort::ResourceError);
        } else if (slice.elapsed() < sliceMs) {
            // A wait that failed at once, for a reason that is no hang-up, is no reason to spin.
            QThread::msleep(static_cast<unsigned long>(sliceMs - slice.elapsed()));
        }
    }
    return takeArrivedBytes();
}

// A unit that takes no input for a moment leaves bytes in the output buffer: they go out once it
// takes them again, within a bound.
void CtSerialPort::writeBytes(const QByteArray &bytes)
{
    if (!m_serialPort->isOpen()) {
        return;
    }
    m_serialPort->write(bytes);
    m_serialPort->flush();
    m_bytesWritten += bytes.size();
    QElapsedTimer clock;
    clock.start();
    while (m_serialPort->isOpen() && m_serialPort->bytesToWrite() > 0 &&
           clock.elapsed() < writeBoundMs) {
        if (!m_serialPort->waitForBytesWritten(writeRetryMs)) {
            m_serialPort->clearError();
        }
    }
}
