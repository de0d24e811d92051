#ifndef CTCLISIGNALLINE_H
#define CTCLISIGNALLINE_H

#include <QCoreApplication>
#include <QString>

#include "CtSignalSample.h"

// One sample of the signal as the command line prints it: a line for people, with a bar drawn
// in characters, or a JSON object on one line for scripts.
class CtCliSignalLine
{
    Q_DECLARE_TR_FUNCTIONS(CtCliSignalLine)

public:
    // "2024-07-03 09:05:07  /dev/ttyUSB0  -79 dBm  rssi 17  ber -  good  [#################....]"
    static QString plain(const QString &port, const CtSignalSample &sample);
    // {"port": ..., "time": ..., "rssi": 17, "ber": null, "dbm": -79, "band": "good"}; null for
    // an unknown value, and "error" saying why a sample has no reading.
    static QString json(const QString &port, const CtSignalSample &sample);

private:
    static QString bar(const CtSignalReading &reading);
};

#endif // CTCLISIGNALLINE_H
