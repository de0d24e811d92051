#include "CtSignalSample.h"

#include <QStringList>

// A local time carries no offset in its ISO text: it is given one explicitly, so that the text
// names the moment whatever the reader's zone.
QString CtSignalSample::timeText() const
{
    const QDateTime withOffset = time.toOffsetFromUtc(time.offsetFromUtc());
    QString text = withOffset.toString(Qt::ISODateWithMs);
    if (text.endsWith(QLatin1Char('Z'))) {
        text.chop(1);
        text += QStringLiteral("+00:00");
    }
    return text;
}

QString CtSignalSample::csvHeader()
{
    return QStringLiteral("time,rssi,ber,dbm");
}

QString CtSignalSample::csvLine() const
{
    const QString rssi = reading.hasRssi() ? QString::number(reading.rssi()) : QString();
    const QString ber = reading.hasBer() ? QString::number(reading.ber()) : QString();
    const QString dbm = reading.hasRssi() ? QString::number(reading.dbm()) : QString();
    return QStringList{timeText(), rssi, ber, dbm}.join(QLatin1Char(','));
}
