#include "PxSettings.h"

#include <QDir>
#include <QFile>

PxSettings::PxSettings(const QString &directory, const QString &fileName, QObject *parent)
    : QSettings(parent), m_settings(nullptr)
{
    QDir dir(directory);
    if (!dir.exists()) {
        dir.mkpath(QStringLiteral("."));
    }
    m_settings = new QSettings(directory + fileName, QSettings::IniFormat, this);
    m_settings->setIniCodec("UTF-8");
}

QVariant PxSettings::getValue(const QString &group, const QString &key,
                              const QVariant &defaultValue) const
{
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
