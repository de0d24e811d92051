#include "CtPortOpenFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {
// Where serial port lock files are kept ("LCK..<device name>"), in the order the serial
// library looks.
const char *const LockFolders[] = {"/var/lock",         "/etc/locks", "/var/spool/locks",
                                   "/var/spool/uucp",   "/tmp",       "/var/tmp",
                                   "/var/lock/lockdev", "/run/lock"};

#ifdef Q_OS_UNIX
bool isRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool isMemberOf(gid_t group)
{
    if (::getegid() == group) {
        return true;
    }
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) {
        return false;
    }
    QVector<gid_t> groups(count);
    const int listed = ::getgroups(count, groups.data());
    return listed > 0 && groups.mid(0, listed).contains(group);
}
#endif
} // namespace

QString CtPortOpenFailure::describe(const QString &portName, QSerialPort::SerialPortError error,
                                    const QString &systemReason)
{
    // The system gives its reason in English; Qt's own translations hold most of those texts.
    const QString localReason =
        QCoreApplication::translate("QIODevice", systemReason.toUtf8().constData());
    const QString reason = tr("The serial port %1 cannot be opened: %2").arg(portName, localReason);
    const qint64 holder = lockHolder(portName);
    if (holder > 0) {
        return tr("%1. %2", "why a port cannot be opened, then how to get access")
            .arg(reason, inUseText(holder));
    }
    if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(deviceFile(portName))) {
        return tr("%1. %2", "why a port cannot be opened, then how to get access")
            .arg(reason, tr("There is no such device: check the name and that the unit's cable "
                            "is plugged in."));
    }
    if (error == QSerialPort::PermissionError) {
        return permissionReason(portName, reason);
    }
    return reason;
}

// A port the serial library refuses for its lock file is no matter of permission: the lock
// file names the process that holds it.
qint64 CtPortOpenFailure::lockHolder(const QString &portName)
{
#ifdef Q_OS_UNIX
    // Named as the serial library names it: the path below /dev, its slashes made "_".
    QString device = deviceFile(portName);
    if (device.startsWith(QLatin1String("/dev/"))) {
        device.remove(0, 5);
    }
    const QString lockName =
        QStringLiteral("LCK..") + device.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char *folder : LockFolders) {
        QFile lock(QDir(QString::fromLatin1(folder)).filePath(lockName));
        if (!lock.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The process number stands first, as a text line or padded with blanks.
        const qint64 pid = lock.readLine(32).trimmed().toLongLong();
        if (isRunning(pid)) {
            return pid;
        }
    }
#else
    Q_UNUSED(portName);
#endif
    return 0;
}

QString CtPortOpenFailure::inUseText(qint64 holder)
{
    if (holder > 0) {
        return tr("Another program (process %1) is using the port: close it and open the port "
                  "again.")
            .arg(holder);
    }
    return tr("Another program may be using the port: close it and open the port again.");
}

QString CtPortOpenFailure::permissionReason(const QString &portName, const QString &reason)
{
    return tr("%1. %2", "why a port cannot be opened, then how to get access")
        .arg(reason, accessHint(portName));
}

#ifdef Q_OS_WIN
QString CtPortOpenFailure::accessHint(const QString &portName)
{
    Q_UNUSED(portName);
    return inUseText(0);
}
#else
// Access to a serial device comes with membership of the group that owns it, and a new
// membership holds only for a new login; a device its group may not both read and write is
// its owner's alone, and a user of its group who is still refused meets another program.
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
    if (!device.group().isEmpty() && isMemberOf(gid_t(device.groupId()))) {
        return inUseText(0);
    }
    const QString group = device.group().isEmpty() ? QStringLiteral("dialout") : device.group();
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
