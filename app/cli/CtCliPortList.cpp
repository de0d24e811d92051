#include "CtCliPortList.h"

#include "CtCliTable.h"

#include <QSerialPortInfo>
#include <QStringList>
#include <QVector>

namespace {
QString usbIdentity(const QSerialPortInfo &port)
{
    if (!port.hasVendorIdentifier() || !port.hasProductIdentifier()) {
        return QStringLiteral("-");
    }
    return QStringLiteral("%1:%2")
        .arg(port.vendorIdentifier(), 4, 16, QLatin1Char('0'))
        .arg(port.productIdentifier(), 4, 16, QLatin1Char('0'));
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
    QVector<QStringList> cells{
        {tr("Port"), tr("Description"), tr("Maker"), tr("USB"), tr("Serial number")}};
    for (const QSerialPortInfo &port : ports) {
        cells << QStringList{port.systemLocation(), orDash(port.description()),
                             orDash(port.manufacturer()), usbIdentity(port),
                             orDash(port.serialNumber())};
    }
    return CtCliTable::format(cells);
}
