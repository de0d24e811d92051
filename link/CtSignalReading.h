#ifndef CTSIGNALREADING_H
#define CTSIGNALREADING_H

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <QVector>

#include "CtDeviceOperation.h"

// What one answer to the signal query says: the received signal strength (rssi, 0 to 31) and
// the bit error rate (ber, 0 to 7), each possibly unknown, the strength in dBm and its quality
// band; or why there is no reading. The bands are defined here once, for the window's meter and
// the command line's watch alike.
class CtSignalReading
{
    Q_DECLARE_TR_FUNCTIONS(CtSignalReading)

public:
    enum Status
    {
        Answered,
        // A silent, lost or cancelled unit.
        NoAnswer,
        Refused,
        // Confirmed, but without a signal line that can be read.
        Unreadable
    };
    // In the order of strength; NoBand where the strength is unknown.
    enum Band
    {
        NoBand,
        Marginal,
        Fair,
        Good,
        Excellent
    };

    // The number with which the unit says that it does not know a value.
    static constexpr int UnknownValue = 99;
    static constexpr int HighestRssi = 31;
    static constexpr int HighestBer = 7;

    // No reading: a silent unit's.
    CtSignalReading() = default;
    // The reading of a signal query's result.
    static CtSignalReading fromResult(const CtDeviceOperation::Result &result);

    Status status() const { return m_status; }
    bool hasRssi() const { return m_rssi >= 0; }
    bool hasBer() const { return m_ber >= 0; }
    // Meaningful only when known.
    int rssi() const { return m_rssi; }
    int ber() const { return m_ber; }
    int dbm() const { return dbmOf(m_rssi); }
    Band band() const { return hasRssi() ? bandOf(m_rssi) : NoBand; }

    // -113 + 2 x rssi: 0 is -113 dBm or less, 31 is -51 dBm or more.
    static int dbmOf(int rssi);
    static Band bandOf(int rssi);
    // The bands, weakest first (NoBand not among them).
    static QVector<Band> bands();
    // The lowest and the highest rssi of the band; of NoBand, 0 both.
    static int lowestRssiOf(Band band);
    static int highestRssiOf(Band band);
    // The band's name for machines (JSON, scripts): "marginal", "fair", "good", "excellent";
    // "unknown" for NoBand.
    static QString bandKey(Band band);
    // The band's name for the user, in the current language.
    static QString bandText(Band band);
    // Why there is no strength, for the user; empty for a reading with one.
    QString problem() const;
    // The reading in one line of the transcript: "Signal -79 dBm (17, good)".
    QString summary() const;

private:
    CtSignalReading(Status status, int rssi, int ber);
    // The reading of the signal line's text after its tag, such as " 17,99".
    static CtSignalReading fromValues(const QString &values);

    Status m_status = NoAnswer;
    int m_rssi = -1;
    int m_ber = -1;
};

Q_DECLARE_METATYPE(CtSignalReading)

#endif // CTSIGNALREADING_H
