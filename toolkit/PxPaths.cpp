#include "PxPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

PxPaths *PxPaths::getInstance()
{
    static PxPaths *instance = new PxPaths();
    return instance;
}

QString PxPaths::getPath(int type) const
{
    QString directory;
    switch (type) {
    case ApplicationDirectory:
        directory = QCoreApplication::applicationDirPath();
        break;
    case AppDataDirectory:
        directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        break;
    case TempDirectory:
        directory = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        break;
    case DesktopDirectory:
        directory = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    default:
        return QString();
    }
    return QDir::toNativeSeparators(directory) + QDir::separator();
}
