/*
 * Asks the system for its serial ports through QSerialPortInfo and renders them either as an
 * aligned text table or as an indented JSON array. Each call enumerates afresh and nothing is kept
 * in between. The two forms treat a missing value differently: the table puts a dash in its cell,
 * while the JSON leaves a text empty and sets an identifier to null.
 */
#include "CtCliPortList.h"

#include "CtCliTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QStringList>
#include <QVector>

namespace {
QString usbIdentity(const QSerialPortInfo &port)
{
    // One half alone identifies no device, so both must be known. Each is padded to four
    // hexadecimal digits: 0x403 and 0x6001 give 0403:6001.
    if (!port.hasVendorIdentifier() || !port.hasProductIdentifier()) {
        return QStringLiteral("-");
    }
    return QStringLiteral("%1:%2")
        .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
        .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
}

// The flag decides, not the value: a port without an identifier reports 0, which would otherwise
// print as a real 0000.
QJsonValue identifier(bool known, quint16 value)
{
    return known ? QJsonValue(QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')))
                 : QJsonValue(QJsonValue::Null);
}

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}
} // namespace

// Pseudo-terminals are not listed by the system; the note says so, since a simulated unit is
// on one.
QString CtCliPortList::table()
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty()) {
        return tr("No serial port found (pseudo-terminals are not listed).") + QLatin1Char('\n');
    }
    // The headings are a row like the others, so they count towards the column widths.
    QVector<QStringList> cells{
        {tr("Port"), tr("Description"), tr("Maker"), tr("USB"), tr("Serial number")}};
    for (const QSerialPortInfo &port : ports) {
        cells << QStringList{port.systemLocation(), orDash(port.description()),
                             orDash(port.manufacturer()), usbIdentity(port),
                             orDash(port.serialNumber())};
    }
    return CtCliTable::format(cells);
}

QString CtCliPortList::json()
{
    QJsonArray ports;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        ports.append(QJsonObject{
            {QStringLiteral("port"), port.systemLocation()},
            {QStringLiteral("description"), port.description()},
            {QStringLiteral("maker"), port.manufacturer()},
            {QStringLiteral("vendorId"),
             identifier(port.hasVendorIdentifier(), port.vendorIdentifier())},
            {QStringLiteral("productId"),
             identifier(port.hasProductIdentifier(), port.productIdentifier())},
            {QStringLiteral("serialNumber"), port.serialNumber()},
        });
    }
    return QString::fromUtf8(QJsonDocument(ports).toJson(QJsonDocument::Indented));
}
