#include "CtSettings.h"

#include <QDebug>

#include "PxSettings.h"
#include "PxUtility.h"

CtSettings *CtSettings::getInstance()
{
    static CtSettings *instance = new CtSettings();
    return instance;
}

CtSettings::CtSettings() : m_settings(nullptr)
{
    m_groupNames.insert(SerialPortGroup, QStringLiteral("SerialPort"));
    m_groupNames.insert(ParameterFilesGroup, QStringLiteral("ParameterFiles"));
    m_keyNames.insert(NameKey, QStringLiteral("Name"));
    m_keyNames.insert(BaudRateKey, QStringLiteral("BaudRate"));
    m_keyNames.insert(ParityKey, QStringLiteral("Parity"));
    m_keyNames.insert(DataBitsKey, QStringLiteral("DataBits"));
    m_keyNames.insert(StopBitsKey, QStringLiteral("StopBits"));
    m_keyNames.insert(FolderKey, QStringLiteral("Folder"));

    const QString directory = PxUtility::getInstance()->getPath(PxPaths::ApplicationDirectory) +
                              QStringLiteral("settings/");
    m_settings = new PxSettings(directory, QStringLiteral("settings.ini"), this);
    qDebug() << Q_FUNC_INFO
             << (m_settings->isExist() ? "CtSettings file exist" : "CtSettings file unexist");
}

QVariant CtSettings::getValue(int group, int key) const
{
    return m_settings->getValue(m_groupNames.value(group), m_keyNames.value(key), QVariant());
}

void CtSettings::setValue(int group, int key, const QVariant &value)
{
    m_settings->setValue(m_groupNames.value(group), m_keyNames.value(key), value);
}
