/*
 * Keeps one shared copy of the serial link choices in memory, in step with the stored settings.
 * The constructor loads the fields once, and from then on each setter goes through
 * storeLinkField(), which updates the field and the setting together. The device type is not held
 * here: both of its methods pass on to the shown values, whose change signal comes back out as
 * sigAdjustSize.
 */
#include "CtParametersManager.h"

#include "CtParameterValues.h"
#include "CtSettings.h"
#include "CtShownValues.h"

CtParametersManager *CtParametersManager::getInstance()
{
    static CtParametersManager *instance = new CtParametersManager();
    return instance;
}

CtParametersManager::CtParametersManager() : m_settings(CtSettings::getInstance())
{
    connect(CtShownValues::getInstance(), &CtShownValues::sigDeviceTypeChanged, this,
            &CtParametersManager::sigAdjustSize);
    const int group = CtSettings::SerialPortGroup;
    // Filled directly rather than through the setters, which would write the values just read back
    // to the settings.
    m_portName = m_settings->getValue(group, CtSettings::NameKey).toString();
    m_baudRate = m_settings->getValue(group, CtSettings::BaudRateKey).toString();
    m_parity = m_settings->getValue(group, CtSettings::ParityKey).toString();
    m_dataBits = m_settings->getValue(group, CtSettings::DataBitsKey).toString();
    m_stopBits = m_settings->getValue(group, CtSettings::StopBitsKey).toString();
}

void CtParametersManager::storeLinkField(QString &field, int key, const QString &value)
{
    field = value;
    m_settings->setValue(CtSettings::SerialPortGroup, key, QVariant(value));
}

void CtParametersManager::setPortName(const QString &portName)
{
    storeLinkField(m_portName, CtSettings::NameKey, portName);
}

void CtParametersManager::setBaudRate(const QString &baudRate)
{
    storeLinkField(m_baudRate, CtSettings::BaudRateKey, baudRate);
}

void CtParametersManager::setParity(const QString &parity)
{
    storeLinkField(m_parity, CtSettings::ParityKey, parity);
}

void CtParametersManager::setDataBits(const QString &dataBits)
{
    storeLinkField(m_dataBits, CtSettings::DataBitsKey, dataBits);
}

void CtParametersManager::setStopBits(const QString &stopBits)
{
    storeLinkField(m_stopBits, CtSettings::StopBitsKey, stopBits);
}

QString CtParametersManager::getCheck() const
{
    // The comparisons are exact, and building stops at the first part that is not recognised: "8",
    // "Even" and "1" give "8E1", "8" with parity "even" gives "8", and data bits "6" give an empty
    // string.
    QString check;
    if (m_dataBits == QLatin1String("8") || m_dataBits == QLatin1String("7")) {
        check = m_dataBits;
    } else {
        return QString();
    }

    if (m_parity == QLatin1String("None")) {
        check += QLatin1Char('N');
    } else if (m_parity == QLatin1String("Odd")) {
        check += QLatin1Char('O');
    } else if (m_parity == QLatin1String("Even")) {
        check += QLatin1Char('E');
    } else {
        return check;
    }

    if (m_stopBits == QLatin1String("1") || m_stopBits == QLatin1String("2")) {
        check += m_stopBits;
    }
    return check;
}

void CtParametersManager::setDeviceType(const QString &deviceType)
{
    CtShownValues::getInstance()->values()->setDeviceType(deviceType);
}

int CtParametersManager::getDeviceTypeIndex() const
{
    return CtShownValues::getInstance()->values()->deviceTypeIndex();
}
