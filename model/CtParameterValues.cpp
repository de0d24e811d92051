#include "CtParameterValues.h"

#include "CtCommandValue.h"
#include "CtDeviceModel.h"
#include "CtListingValues.h"
#include "CtProtocol.h"
#include "CtSettingLine.h"

CtParameterValues::CtParameterValues(QObject *parent) : QObject(parent) {}

CtParameterValues *CtParameterValues::getInstance()
{
    static CtParameterValues *instance = new CtParameterValues();
    return instance;
}

const CtParameterCatalogue::Parameter *CtParameterValues::parameterOfLine(const QString &line)
{
    return CtParameterCatalogue::findByCommandLine(line);
}

void CtParameterValues::readListing(const QString &listing)
{
    readListing(listing.split(CtProtocol::lineEnd()));
}

// The device type is taken where the listing names it, so that what follows it is shown for
// the model it belongs to.
void CtParameterValues::readListing(const QStringList &lines)
{
    for (const CtListingValues::Entry &entry : CtListingValues::entries(lines)) {
        if (entry.label == CtProtocol::deviceTypeLabel()) {
            setDeviceType(entry.value);
        }
        if (const CtParameterCatalogue::Parameter *parameter =
                CtParameterCatalogue::findByLabel(entry.label)) {
            take(*parameter, entry.value);
        }
    }
}

const CtParameterCatalogue::Parameter *CtParameterValues::confirmLine(const QString &line)
{
    const CtParameterCatalogue::Parameter *parameter = parameterOfLine(line);
    if (parameter != nullptr) {
        take(*parameter, CtSettingLine::valueOf(parameter->commandPrefix, line));
    }
    return parameter;
}

bool CtParameterValues::setCurrent(const QString &key, const QString &value)
{
    if (CtParameterCatalogue::findByKey(key) == nullptr) {
        return false;
    }
    m_current.insert(key, value);
    return true;
}

void CtParameterValues::setDeviceType(const QString &deviceType)
{
    if (deviceType == m_deviceType) {
        return;
    }
    m_deviceType = deviceType;
    emit sigDeviceTypeChanged();
}

int CtParameterValues::deviceTypeIndex() const
{
    return CtDeviceModel::indexOf(m_deviceType);
}

QString CtParameterValues::current(const QString &key) const
{
    return m_current.value(key);
}

QString CtParameterValues::old(const QString &key) const
{
    return m_old.value(key);
}

bool CtParameterValues::isChanged(const CtParameterCatalogue::Parameter &parameter) const
{
    if (!parameter.countsFor(deviceTypeIndex())) {
        return false;
    }
    const QString value = current(parameter.key);
    if (parameter.kind == CtParameterCatalogue::ComboBox && value.isEmpty()) {
        return false;
    }
    // Compared as a setting line carries them: blanks around a value never reach the unit.
    return value.trimmed() != old(parameter.key).trimmed();
}

bool CtParameterValues::isSendable(const QString &value)
{
    return CtCommandValue::isSendable(value);
}

CtParameterValues::Admission
CtParameterValues::admissionOf(const CtParameterCatalogue::Parameter &parameter,
                               const QString &value) const
{
    if (!isSendable(value)) {
        return Admission::NotSendable;
    }
    if (!parameter.countsFor(deviceTypeIndex())) {
        return Admission::NotOnModel;
    }
    if (parameter.kind != CtParameterCatalogue::ComboBox) {
        return Admission::Admitted;
    }
    const QString trimmed = value.trimmed();
    const bool item =
        trimmed == old(parameter.key) ||
        CtParameterCatalogue::allowedValues(parameter, deviceTypeIndex()).contains(trimmed);
    return item ? Admission::Admitted : Admission::NotAnItem;
}

bool CtParameterValues::isAllowed(const CtParameterCatalogue::Parameter &parameter,
                                  const QString &value) const
{
    return admissionOf(parameter, value) == Admission::Admitted;
}

CtParameterValues::Changes CtParameterValues::changes() const
{
    Changes changes;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        if (!isChanged(parameter)) {
            continue;
        }
        QString line;
        if (CtSettingLine::composeSendable(parameter.commandPrefix, current(parameter.key),
                                           &line)) {
            changes.lines.append(line);
        } else {
            changes.refused.append(&parameter);
        }
    }
    return changes;
}

void CtParameterValues::take(const CtParameterCatalogue::Parameter &parameter, const QString &value)
{
    m_old.insert(parameter.key, value);
    m_current.insert(parameter.key, value);
    emit sigValueTaken(parameter.key);
}
