#ifndef CTSERIALPORT_H
#define CTSERIALPORT_H

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <atomic>

#include "SerialPortParameters.h"

// The one object that touches the serial device: opens and closes it, writes AT command
// lines and collects the unit's reply by polling, streaming a time-stamped transcript.
// It must be created and used on one thread only, the thread the device lives on.
class CtSerialPort : public QObject
{
    Q_OBJECT
public:
    // cancelFlag, owned by the caller, asks a running exchange to stop at its next poll.
    explicit CtSerialPort(std::atomic_bool &cancelFlag, QObject *parent = nullptr);

    // Closes an open device (result true); otherwise opens it and applies the line
    // settings (result false when the device cannot be opened).
    bool openSerialPort(const SerialPortParameters &params);
    // Why the last open failed, for the user, in the current language.
    QString lastOpenFailure() const { return openFailure; }
    bool isOpen() const;
    // Writes the command as it stands; nothing is logged or read.
    void sendAtCommand(const QString &command);
    // Whatever has arrived, decoded as UTF-8; not logged.
    QString readReturn();
    // Writes the command and collects the reply until a verdict line, the expected
    // ending after a silent poll (an echo of the command is not yet the answer), 101 silent
    // polls or a cancel. Returns all text received.
    QString sendAtCommandThenReadReturn(const QString &command, const QString &expectedEnding,
                                        int pollIntervalMs);
    // The first verdict line of the reply decides: 1 success, -1 error, 0 neither.
    static int judgeAtCommandReturn(const QStringList &lines);
    // The local time as each transcript line begins with it.
    static QString timeStamp();

signals:
    void sigWriteLog(const QString &ret);
    // The open device failed (unplugged, far end gone) and has been closed.
    void sigSerialPortLost();

private slots:
    void onSerialPortError(QSerialPort::SerialPortError error);

private:
    QByteArray takeArrivedBytes();
    void writeBytes(const QByteArray &bytes);

    QSerialPort *serialPort;
    std::atomic_bool &cancel;
    bool portLost = false;
    QString openFailure;
};

#endif // CTSERIALPORT_H
