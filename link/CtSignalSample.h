#ifndef CTSIGNALSAMPLE_H
#define CTSIGNALSAMPLE_H

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include "CtSignalReading.h"

// One sample of a signal watch: when the answer came and what it said. Written the same way
// wherever it is kept, a line of the meter's CSV file or an object of the command line's JSON.
struct CtSignalSample
{
    QDateTime time;
    CtSignalReading reading;

    // The time in ISO 8601 with its offset from UTC, to the millisecond:
    // "2024-07-03T09:05:07.250+02:00".
    QString timeText() const;
    // "time,rssi,ber,dbm", the header of csvLine().
    static QString csvHeader();
    // The sample as a CSV line without its line end; an unknown value is left empty.
    QString csvLine() const;
};

Q_DECLARE_METATYPE(CtSignalSample)

#endif // CTSIGNALSAMPLE_H
