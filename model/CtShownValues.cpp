#include "CtShownValues.h"

#include "CtParameterValues.h"

CtShownValues *CtShownValues::getInstance()
{
    static CtShownValues *instance = new CtShownValues();
    return instance;
}

CtShownValues::CtShownValues()
{
    follow(CtParameterValues::getInstance());
}

// The device type goes first, so that the pages adapt to the model before the controls show
// the values that belong to it.
void CtShownValues::show(CtParameterValues *values)
{
    CtParameterValues *shown = values != nullptr ? values : CtParameterValues::getInstance();
    if (shown == m_values) {
        return;
    }
    emit sigAboutToSwitch();
    follow(shown);
    emit sigDeviceTypeChanged();
    emit sigSwitched();
}

bool CtShownValues::isUnitShown() const
{
    return m_values == CtParameterValues::getInstance();
}

void CtShownValues::follow(CtParameterValues *values)
{
    disconnect(m_valueTaken);
    disconnect(m_deviceTypeChanged);
    disconnect(m_destroyed);
    m_values = values;
    // Values that go while shown leave the unit's shown, never freed memory.
    m_destroyed = connect(values, &QObject::destroyed, this, [this] { show(nullptr); });
    m_valueTaken =
        connect(values, &CtParameterValues::sigValueTaken, this, &CtShownValues::sigValueTaken);
    m_deviceTypeChanged = connect(values, &CtParameterValues::sigDeviceTypeChanged, this,
                                  &CtShownValues::sigDeviceTypeChanged);
}
