#include "CtParameterValues.h"

#include "CtDeviceModel.h"
#include "CtListingValues.h"
#include "CtProtocol.h"
#include "CtSettingLine.h"

bool CtParameterValues::isChange(const CtParameterCatalogue::Parameter &parameter,
                                 int deviceTypeIndex, const QString &current, const QString &old)
{
    if (!parameter.countsFor(deviceTypeIndex)) {
        return false;
    }
    if (parameter.kind == CtParameterCatalogue::ComboBox && current.isEmpty()) {
        return false;
    }
    return current != old;
}

void CtParameterValues::readListing(const QString &listing)
{
    for (const CtListingValues::Entry &entry : CtListingValues::entries(listing)) {
        if (entry.label == CtProtocol::deviceTypeLabel()) {
            m_deviceType = entry.value;
        }
        if (const CtParameterCatalogue::Parameter *parameter =
                CtParameterCatalogue::findByLabel(entry.label)) {
            m_old.insert(parameter->key, entry.value);
            m_current.insert(parameter->key, entry.value);
        }
    }
}

bool CtParameterValues::setCurrent(const QString &key, const QString &value)
{
    if (CtParameterCatalogue::findByKey(key) == nullptr) {
        return false;
    }
    m_current.insert(key, value);
    return true;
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

CtParameterValues::Changes CtParameterValues::changes() const
{
    Changes changes;
    const int type = deviceTypeIndex();
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        const QString value = current(parameter.key);
        if (!isChange(parameter, type, value, old(parameter.key))) {
            continue;
        }
        QString line;
        if (CtSettingLine::composeSendable(parameter.commandPrefix, value, &line)) {
            changes.lines.append(line);
        } else {
            changes.refusedKeys.append(parameter.key);
        }
    }
    return changes;
}
