#ifndef CTPORTOPENFAILURE_H
#define CTPORTOPENFAILURE_H

#include <QCoreApplication>
#include <QSerialPort>
#include <QString>

// What the user is told when a serial port does not open: the port, the system's reason and,
// when the system refused access, how to get it.
class CtPortOpenFailure
{
    Q_DECLARE_TR_FUNCTIONS(CtPortOpenFailure)

public:
    // In the current language, the system's reason too where Qt's translations hold it;
    // portName as the user chose it, systemReason as the system gave it.
    static QString describe(const QString &portName, QSerialPort::SerialPortError error,
                            const QString &systemReason);

private:
    static QString accessHint(const QString &portName);
    // The device file a port name stands for, as the serial port opens it.
    static QString deviceFile(const QString &portName);
};

#endif // CTPORTOPENFAILURE_H
