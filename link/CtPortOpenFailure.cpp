#include "CtPortOpenFailure.h"

#include <QFileInfo>

QString CtPortOpenFailure::describe(const QString &portName, QSerialPort::SerialPortError error,
                                    const QString &systemReason)
{
    // The system gives its reason in English; Qt's own translations hold most of those texts.
    const QString localReason =
        QCoreApplication::translate("QIODevice", systemReason.toUtf8().constData());
    const QString reason = tr("The serial port %1 cannot be opened: %2").arg(portName, localReason);
    if (error != QSerialPort::PermissionError) {
        return reason;
    }
    return tr("%1. %2", "why a port cannot be opened, then how to get access")
        .arg(reason, accessHint(portName));
}

#ifdef Q_OS_WIN
QString CtPortOpenFailure::accessHint(const QString &portName)
{
    Q_UNUSED(portName);
    return tr("Another program may be using the port: close it and open the port again.");
}
#else
// Access to a serial device comes with membership of the group that owns it, and a new
// membership holds only for a new login; a device its group may not both read and write is
// its owner's alone.
QString CtPortOpenFailure::accessHint(const QString &portName)
{
    const QFileInfo device(deviceFile(portName));
    const QFileDevice::Permissions groupUse = QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    if (device.exists() && (device.permissions() & groupUse) != groupUse) {
        return tr("Only its owner, the user \"%1\", may use it: run the program as that user, or "
                  "have the device given to a group of yours that may read and write it (a udev "
                  "rule).")
            .arg(device.owner());
    }
    QString group = device.group();
    if (group.isEmpty()) {
        group = QStringLiteral("dialout");
    }
    return tr("Only members of the group \"%1\" may use it: add your user to that group (for "
              "example: sudo usermod -aG %1 $USER), then log out and log in again.")
        .arg(group);
}
#endif

QString CtPortOpenFailure::deviceFile(const QString &portName)
{
    if (portName.startsWith(QLatin1Char('/'))) {
        return portName;
    }
    return QStringLiteral("/dev/") + portName;
}
