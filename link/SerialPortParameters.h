#ifndef SERIALPORTPARAMETERS_H
#define SERIALPORTPARAMETERS_H

#include <QMetaType>
#include <QString>

// The line settings of one open request, filled by the serial port panel and handed
// by value to the link worker. Parity and stop bits keep the numbering the panel and
// the stored settings use; the exchange maps them to the serial device's own values.
struct SerialPortParameters
{
    enum Parity
    {
        NoParity = 0,
        OddParity = 1,
        EvenParity = 2
    };
    enum StopBits
    {
        OneStop = 0,
        TwoStop = 2
    };

    QString portName;
    qint32 baudRate = 9600;
    qint32 dataBits = 8;
    qint32 parity = NoParity;
    qint32 stopBits = OneStop;
    qint32 flowControl = 0;
};

Q_DECLARE_METATYPE(SerialPortParameters)

#endif // SERIALPORTPARAMETERS_H
