/*
 * Formats one signal sample, either as a line with aligned fields and a bar or as a compact JSON
 * object, and returns it without a line end. Both forms ask the reading which values are known:
 * ber can be missing while rssi is there, and dBm, band and bar all depend on rssi.
 */
#include "CtCliSignalLine.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QChar barFilled = QLatin1Char('#');
const QChar barEmpty = QLatin1Char('.');
const QString unknownValue = QStringLiteral("-");
// Wide enough for the longest band name, so that the bars line up.
const int bandWidth = 9;

QJsonValue known(bool isKnown, int value)
{
    return isKnown ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}
} // namespace

QString CtCliSignalLine::plain(const QString &port, const CtSignalSample &sample)
{
    const CtSignalReading &reading = sample.reading;
    const QString time = sample.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Without an rssi there is no bar to draw, as bar() needs a count from 0 to 31, so the
    // problem's text takes the place of all the signal fields.
    if (!reading.hasRssi()) {
        return QStringLiteral("%1  %2  %3").arg(time, port, reading.problem());
    }
    const QString ber = reading.hasBer() ? QString::number(reading.ber()) : unknownValue;
    return tr("%1  %2  %3 dBm  rssi %4  ber %5  %6  %7")
        .arg(time, port)
        .arg(reading.dbm(), 4)
        .arg(reading.rssi(), 2)
        .arg(ber)
        .arg(CtSignalReading::bandText(reading.band()), -bandWidth)
        .arg(bar(reading));
}

QString CtCliSignalLine::json(const QString &port, const CtSignalSample &sample)
{
    const CtSignalReading &reading = sample.reading;
    // QJsonObject sorts its keys, so the order here is not the order printed.
    QJsonObject object{
        {QStringLiteral("port"), port},
        {QStringLiteral("time"), sample.timeText()},
        {QStringLiteral("rssi"), known(reading.hasRssi(), reading.rssi())},
        {QStringLiteral("ber"), known(reading.hasBer(), reading.ber())},
        {QStringLiteral("dbm"), known(reading.hasRssi(), reading.dbm())},
        {QStringLiteral("band"), reading.hasRssi()
                                     ? QJsonValue(CtSignalReading::bandKey(reading.band()))
                                     : QJsonValue(QJsonValue::Null)},
    };
    // The status decides this, not the rssi: an answered sample whose rssi is unknown has nulls
    // and no error.
    if (reading.status() != CtSignalReading::Answered) {
        object.insert(QStringLiteral("error"), reading.problem());
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// One character a step of rssi, 0 to 31.
QString CtCliSignalLine::bar(const CtSignalReading &reading)
{
    // An rssi of 17 gives 17 filled and 31 - 17 = 14 empty characters.
    const int filled = reading.rssi();
    return QStringLiteral("[") + QString(filled, barFilled) +
           QString(CtSignalReading::HighestRssi - filled, barEmpty) + QStringLiteral("]");
}
