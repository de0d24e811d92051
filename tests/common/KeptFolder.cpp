/*
 * Moves a folder out of the way on construction and back on destruction, with the set-aside name
 * on disk as the only mark that a run is under way. That mark outlives a crash, so the next keeper
 * can tell the user's folder from a leftover. The path functions name the folders worth keeping,
 * and iniValueOnDisk() reads a settings file directly.
 */
#include "KeptFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PxPaths.h"

// cleanPath() drops a closing "/", so "x/log/" gives "x/log" and the sibling "x/log.kept" rather
// than a name inside the folder.
KeptFolder::KeptFolder(const QString &path)
    : m_folder(QDir::cleanPath(path)), m_setAside(m_folder + QStringLiteral(".kept"))
{
    // A folder set aside already is what a run that did not end found there: that one is
    // put back, and what the unfinished run wrote goes.
    if (QFileInfo::exists(m_setAside)) {
        clear();
    } else if (QFileInfo::exists(m_folder)) {
        QDir().rename(m_folder, m_setAside);
    }
}

KeptFolder::~KeptFolder()
{
    // Must come before the rename, which fails while something still stands at the old path.
    clear();
    if (QFileInfo::exists(m_setAside)) {
        QDir().rename(m_setAside, m_folder);
    }
}

void KeptFolder::clear() const
{
    QDir(m_folder).removeRecursively();
    // Covers a plain file at the path, which removeRecursively() is not meant for.
    QFile::remove(m_folder);
}

QString KeptFolder::settingsFolder()
{
    return PxPaths::getInstance()->getPath(PxPaths::ApplicationDirectory) +
           QStringLiteral("settings/");
}

QString KeptFolder::logFolder()
{
    return PxPaths::getInstance()->getPath(PxPaths::ApplicationDirectory) + QStringLiteral("log/");
}

QString KeptFolder::recordFolder()
{
    return PxPaths::getInstance()->getRecordPath();
}

QString iniValueOnDisk(const QString &path, const QString &group, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QString wantedGroup = QLatin1Char('[') + group + QLatin1Char(']');
    const QString keyStart = key + QLatin1Char('=');
    QString currentGroup;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            currentGroup = trimmed;
        } else if (currentGroup == wantedGroup && trimmed.startsWith(keyStart)) {
            return trimmed.mid(keyStart.size());
        }
    }
    return QString();
}
