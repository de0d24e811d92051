/*
 * Stores values by group and key in one INI file through the inner QSettings. setValue leaves the
 * writing to QSettings, which may do it later; save forces it and, when it fails, asks
 * writeFailureReason for the words to show.
 */
#include "PxSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PxSettings::PxSettings(const QString &directory, const QString &fileName, QObject *parent)
    : QSettings(parent), m_settings(nullptr)
{
    QDir dir(directory);
    if (!dir.exists()) {
        dir.mkpath(QStringLiteral("."));
    }
    // The two parts are joined as they stand, so directory must end with a separator, as the paths
    // from PxPaths do.
    m_settings = new QSettings(directory + fileName, QSettings::IniFormat, this);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 reads and writes INI files as UTF-8 always; Qt 5 only when told.
    m_settings->setIniCodec("UTF-8");
#endif
}

QVariant PxSettings::getValue(const QString &group, const QString &key,
                              const QVariant &defaultValue) const
{
    // Groups nest: without the matching endGroup, a call for "b" after one for "a" would look in
    // "a/b".
    m_settings->beginGroup(group);
    const QVariant value = m_settings->value(key, defaultValue);
    m_settings->endGroup();
    return value;
}

void PxSettings::setValue(const QString &group, const QString &key, const QVariant &value)
{
    m_settings->beginGroup(group);
    m_settings->setValue(key, value);
    m_settings->endGroup();
}

bool PxSettings::isExist() const
{
    return QFile::exists(m_settings->fileName());
}

// reason is written only on failure, and must not be null then.
bool PxSettings::save(QString *reason)
{
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        return true;
    }
    *reason = writeFailureReason();
    return false;
}

QString PxSettings::getFileName() const
{
    return QDir::toNativeSeparators(m_settings->fileName());
}

// The settings object only says that the write failed: the same kind of write, tried again
// and dropped, says why.
QString PxSettings::writeFailureReason() const
{
    const QFileInfo file(m_settings->fileName());
    if (!file.absoluteDir().exists()) {
        return tr("the folder %1 cannot be created")
            .arg(QDir::toNativeSeparators(file.absolutePath()));
    }
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so the
    // cancelled probe leaves the stored settings as they are.
    QSaveFile probe(file.absoluteFilePath());
    if (!probe.open(QIODevice::WriteOnly)) {
        return probe.errorString();
    }
    probe.cancelWriting();
    return tr("the file cannot be written");
}
