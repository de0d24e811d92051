#ifndef CTPORTOPENFAILURE_H
#define CTPORTOPENFAILURE_H

#include <QCoreApplication>
#include <QSerialPort>
#include <QString>

// What the user is told when a serial port does not open: the port and the true reason, told
// apart as the system shows it: another program holds the port (with its process where the
// port's lock file names one), the user may not use it (with the group to join where that is
// the way), no such device, or the system's own reason.
class CtPortOpenFailure
{
    Q_DECLARE_TR_FUNCTIONS(CtPortOpenFailure)

public:
    // In the current language, the system's reason too where Qt's translations hold it;
    // portName as the user chose it, systemReason as the system gave it.
    static QString describe(const QString &portName, QSerialPort::SerialPortError error,
                            const QString &systemReason);
    // The process that the port's lock file names, 0 when no lock file of a running process
    // is found.
    static qint64 lockHolder(const QString &portName);

private:
    static QString permissionReason(const QString &portName, const QString &reason);
    static QString accessHint(const QString &portName);
    static QString inUseText(qint64 holder);
    // The device file a port name stands for, as the serial port opens it.
    static QString deviceFile(const QString &portName);
};

#endif // CTPORTOPENFAILURE_H
