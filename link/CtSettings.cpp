/*
 * Turns group and key indices into the names used in the settings file and passes reads and writes
 * on to one PxSettings object. The constructor fills both name maps and opens the file, so lookups
 * work as soon as getInstance() returns. Each setValue() saves at once and leaves its outcome in
 * m_writeError, which also decides whether a failure is signalled.
 */
#include "CtSettings.h"

#include "PxLogCategories.h"
#include "PxPaths.h"
#include "PxSettings.h"

CtSettings *CtSettings::getInstance()
{
    static CtSettings *instance = new CtSettings();
    return instance;
}

CtSettings::CtSettings() : m_settings(nullptr)
{
    // These strings are the names looked up in the file, so a changed one no longer finds values
    // stored under the old name.
    m_groupNames.insert(SerialPortGroup, QStringLiteral("SerialPort"));
    m_groupNames.insert(InterfaceGroup, QStringLiteral("Interface"));
    m_groupNames.insert(ParameterFilesGroup, QStringLiteral("ParameterFiles"));
    m_groupNames.insert(RecordGroup, QStringLiteral("Record"));
    m_groupNames.insert(DeviceLogGroup, QStringLiteral("DeviceLog"));
    m_keyNames.insert(NameKey, QStringLiteral("Name"));
    m_keyNames.insert(BaudRateKey, QStringLiteral("BaudRate"));
    m_keyNames.insert(ParityKey, QStringLiteral("Parity"));
    m_keyNames.insert(DataBitsKey, QStringLiteral("DataBits"));
    m_keyNames.insert(StopBitsKey, QStringLiteral("StopBits"));
    m_keyNames.insert(LanguageKey, QStringLiteral("Language"));
    m_keyNames.insert(FolderKey, QStringLiteral("Folder"));
    m_keyNames.insert(RecordOnKey, QStringLiteral("On"));
    m_keyNames.insert(RecordUrlKey, QStringLiteral("Url"));
    m_keyNames.insert(SizeLimitKey, QStringLiteral("SizeLimitMiB"));

    const QString directory = PxPaths::getInstance()->getSettingsPath();
    m_settings = new PxSettings(directory, QStringLiteral("settings.ini"), this);
    qCDebug(lcLink) << Q_FUNC_INFO
                    << (m_settings->isExist() ? "CtSettings file exist"
                                              : "CtSettings file unexist");
}

QVariant CtSettings::getValue(int group, int key) const
{
    return m_settings->getValue(m_groupNames.value(group), m_keyNames.value(key), QVariant());
}

void CtSettings::setValue(int group, int key, const QVariant &value)
{
    m_settings->setValue(m_groupNames.value(group), m_keyNames.value(key), value);
    QString reason;
    if (m_settings->save(&reason)) {
        m_writeError.clear();
        return;
    }
    // The same failure is signalled once, not at each write. A successful save clears the stored
    // text, so a later failure is signalled again even if its wording is the same.
    const QString error = tr("Settings not saved to %1: %2").arg(m_settings->getFileName(), reason);
    if (error != m_writeError) {
        m_writeError = error;
        emit sigWriteFailed(error);
    }
}

qint64 CtSettings::deviceLogByteLimit() const
{
    const qint64 defaultMiB = 256;
    bool isNumber = false;
    // A missing value or text that is no number leaves isNumber false.
    const qint64 mebibytes = getValue(DeviceLogGroup, SizeLimitKey).toLongLong(&isNumber);
    // The shift by 20 turns MiB into bytes: 12 gives 12582912, while 0 or a negative number falls
    // back to 256, which is 268435456.
    return (isNumber && mebibytes > 0 ? mebibytes : defaultMiB) << 20;
}
