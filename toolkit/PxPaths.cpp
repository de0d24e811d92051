/*
 * Works out where the program reads its own files and where it writes the user's. Two tests of the
 * executable's folder decide: whether it holds a "skin" folder and whether it can be written. The
 * settings, log and record paths apply both through keepsUserFilesBesideProgram and so move
 * together, while getDataPath looks only for the skin. The paths are computed anew at each call,
 * and no folder is created here.
 */
#include "PxPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const char *const SkinFolder = "skin";
const char *const InstalledDataFolder = "../share/rx3xx-configtool";

QString withSeparator(const QString &directory)
{
    // cleanPath resolves the "..": for an executable in /opt/x/bin the installed folder becomes
    // /opt/x/share/rx3xx-configtool/.
    return QDir::toNativeSeparators(QDir::cleanPath(directory)) + QDir::separator();
}

bool holdsProgramFiles(const QString &directory)
{
    return QFileInfo(directory + QLatin1Char('/') + QLatin1String(SkinFolder)).isDir();
}
} // namespace

PxPaths *PxPaths::getInstance()
{
    // Created on the first call and never deleted, so the pointer stays valid until the process
    // ends.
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
        // An unknown type gives an empty string without a separator, so a file name appended to it
        // would be a relative path.
        return QString();
    }
    return QDir::toNativeSeparators(directory) + QDir::separator();
}

// A copy without its files anywhere keeps looking beside itself, where they were always
// expected.
QString PxPaths::getDataPath() const
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    const QString installed = programDirectory + QLatin1Char('/') + InstalledDataFolder;
    // Files beside the executable win over installed ones.
    if (!holdsProgramFiles(programDirectory) && holdsProgramFiles(installed)) {
        return withSeparator(installed);
    }
    return getPath(ApplicationDirectory);
}

QString PxPaths::getSettingsPath() const
{
    if (keepsUserFilesBesideProgram()) {
        return getPath(ApplicationDirectory) + QStringLiteral("settings") + QDir::separator();
    }
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString PxPaths::getDeviceLogPath() const
{
    if (keepsUserFilesBesideProgram()) {
        return getPath(ApplicationDirectory) + QStringLiteral("log") + QDir::separator();
    }
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                         QStringLiteral("/log"));
}

QString PxPaths::getRecordPath() const
{
    if (keepsUserFilesBesideProgram()) {
        return getPath(ApplicationDirectory) + QStringLiteral("record") + QDir::separator();
    }
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/rx3xx-configtool"));
}

// Only a copy that carries its own files and may write its folder is a build or portable one;
// an installed copy writes nothing beside itself, even into a prefix the user owns.
bool PxPaths::keepsUserFilesBesideProgram() const
{
    const QString programDirectory = QCoreApplication::applicationDirPath();
    // A copy with its skin in a read-only folder fails this test: it still reads beside itself,
    // but writes to the user's folders.
    return holdsProgramFiles(programDirectory) && QFileInfo(programDirectory).isWritable();
}
