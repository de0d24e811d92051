#include "CtSerialPort.h"

#include <QDateTime>
#include <QThread>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

#include "CtReplyFraming.h"
#include "CtReplyVerdict.h"
#include "CtTranscriptMask.h"

namespace {
// Silent polls after which a reply is given up.
const int silencePollLimit = 100;

const QString loginCommand = QStringLiteral("+++");
const QString readLogCommand = QStringLiteral("AT+READFILELOG\r\n");
const QString lineEnd = QStringLiteral("\r\n");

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

// A unit that echoes sends the command line back before it answers: its echo is no answer,
// however long the unit then takes.
bool endsWithEcho(const QString &received, const QString &command)
{
    return !command.isEmpty() && received.endsWith(command);
}
} // namespace

CtSerialPort::CtSerialPort(std::atomic_bool &cancelFlag, QObject *parent)
    : QObject(parent), serialPort(new QSerialPort(this)), cancel(cancelFlag)
{
    qRegisterMetaType<SerialPortParameters>("SerialPortParameters");
    connect(serialPort, &QSerialPort::errorOccurred, this, &CtSerialPort::onSerialPortError);
}

bool CtSerialPort::openSerialPort(const SerialPortParameters &params)
{
    if (serialPort->isOpen()) {
        serialPort->close();
        return true;
    }
    serialPort->setPortName(params.portName);
    if (!serialPort->open(QIODevice::ReadWrite)) {
        serialPort->clearError();
        return false;
    }
    serialPort->setBaudRate(params.baudRate);
    serialPort->setDataBits(static_cast<QSerialPort::DataBits>(params.dataBits));
    serialPort->setParity(toSerialParity(params.parity));
    serialPort->setStopBits(toSerialStopBits(params.stopBits));
    serialPort->setFlowControl(static_cast<QSerialPort::FlowControl>(params.flowControl));
    return true;
}

bool CtSerialPort::isOpen() const
{
    return serialPort->isOpen();
}

void CtSerialPort::sendAtCommand(const QString &command)
{
    writeBytes(command.toUtf8());
}

QString CtSerialPort::readReturn()
{
    return QString::fromUtf8(takeArrivedBytes());
}

QString CtSerialPort::sendAtCommandThenReadReturn(const QString &command,
                                                  const QString &expectedEnding, int pollIntervalMs)
{
    cancel = false;
    portLost = false;
    const QString sendTime = timeStamp();
    // In the encoding the unit lists its values in, so that a value is written back as read.
    writeBytes(command.toUtf8());
    emit sigWriteLog(sendTime + tr("Send:%1").arg(CtTranscriptMask::maskCommand(command)));
    if (command == loginCommand) {
        emit sigWriteLog(QStringLiteral("\n"));
    }

    const bool errorLinesEnd = command != readLogCommand;
    CtReplyFraming framing;
    QString received;
    int silentPolls = 0;
    bool acceptWritten = false;
    bool cancelled = false;
    forever
    {
        QThread::msleep(static_cast<unsigned long>(pollIntervalMs));
        const QByteArray bytes = takeArrivedBytes();
        if (cancel) {
            cancel = false;
            cancelled = true;
            break;
        }
        if (portLost) {
            break;
        }
        if (bytes.isEmpty()) {
            const bool answered =
                received.endsWith(expectedEnding) && !endsWithEcho(received, command);
            if (answered || ++silentPolls > silencePollLimit) {
                break;
            }
            continue;
        }
        if (!acceptWritten) {
            emit sigWriteLog(timeStamp() + tr("Accept:") + QStringLiteral("\n"));
            acceptWritten = true;
        }
        silentPolls = 0;
        const QString text = framing.decode(bytes);
        received += text;
        // Lines are shown once complete, so a password split by a poll is masked whole.
        const QStringList lines = framing.takeCompleteLines(text);
        if (!lines.isEmpty()) {
            emit sigWriteLog(CtTranscriptMask::maskReceived(lines.join(QString())));
        }
        if (CtReplyVerdict::endsReply(lines, errorLinesEnd)) {
            break;
        }
    }

    const QString rest = framing.takeRest();
    if (!rest.isEmpty()) {
        emit sigWriteLog(CtTranscriptMask::maskReceived(rest));
    }
    if (!cancelled && judgeAtCommandReturn(received.split(lineEnd)) == CtReplyVerdict::NoVerdict) {
        emit sigWriteLog(timeStamp() + tr("Timeout") + QStringLiteral("\n"));
    }
    return received;
}

int CtSerialPort::judgeAtCommandReturn(const QStringList &lines)
{
    return CtReplyVerdict::judgeFirstToLast(lines);
}

QString CtSerialPort::timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz "));
}

void CtSerialPort::onSerialPortError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError || !serialPort->isOpen()) {
        return;
    }
    serialPort->close();
    portLost = true;
    emit sigWriteLog(timeStamp() + tr("Serial port lost") + QStringLiteral("\n"));
    emit sigSerialPortLost();
}

QByteArray CtSerialPort::takeArrivedBytes()
{
    if (!serialPort->isOpen()) {
        return QByteArray();
    }
    // Nothing arrived is reported as a time-out of the zero wait: no failure.
    if (!serialPort->waitForReadyRead(0)) {
        if (serialPort->error() == QSerialPort::TimeoutError) {
            serialPort->clearError();
        } else if (hasHungUp(serialPort->handle())) {
            onSerialPortError(QSerialPort::ResourceError);
        }
    }
    return serialPort->isOpen() ? serialPort->readAll() : QByteArray();
}

void CtSerialPort::writeBytes(const QByteArray &bytes)
{
    if (serialPort->isOpen()) {
        serialPort->write(bytes);
        serialPort->flush();
    }
}
