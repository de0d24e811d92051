#include "CtSerialPort.h"

#include <QDateTime>
#include <QThread>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

#include "CtPortOpenFailure.h"
#include "CtReplyCollector.h"
#include "CtReplyVerdict.h"
#include "CtTranscriptMask.h"

namespace {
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
        openFailure = CtPortOpenFailure::describe(params.portName, serialPort->error(),
                                                  serialPort->errorString());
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

    CtReplyCollector reply(command, expectedEnding, command != readLogCommand);
    bool acceptWritten = false;
    bool cancelled = false;
    while (!reply.isFinished()) {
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
        if (!bytes.isEmpty() && !acceptWritten) {
            emit sigWriteLog(timeStamp() + tr("Accept:") + QStringLiteral("\n"));
            acceptWritten = true;
        }
        const QString shown = reply.takePoll(bytes);
        if (!shown.isEmpty()) {
            emit sigWriteLog(shown);
        }
    }

    const QString rest = reply.takeRest();
    if (!rest.isEmpty()) {
        emit sigWriteLog(rest);
    }
    const QString received = reply.received();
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
