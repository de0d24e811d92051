#ifndef CTSHOWNVALUES_H
#define CTSHOWNVALUES_H

#include <QMetaObject>
#include <QObject>
#include <QString>

class CtParameterValues;

// Which values the window shows: the connected unit's (CtParameterValues::getInstance) or an
// open file's. The window's controls and the pages' device model follow the values shown, so
// a switch shows one source whole; what each source holds stays its own. The signals of the
// values shown are passed on, and a switch announces both a device type and new values.
class CtShownValues : public QObject
{
    Q_OBJECT
public:
    static CtShownValues *getInstance();

    CtParameterValues *values() const { return m_values; }
    // Shows these values from now on; null shows the unit's again. The values must outlive
    // the time they are shown.
    void show(CtParameterValues *values);
    bool isUnitShown() const;

signals:
    // Other values are about to be shown: nothing may set the values shown until sigSwitched.
    void sigAboutToSwitch();
    void sigValueTaken(const QString &key);
    // The device type of the values shown changed, or other values are shown.
    void sigDeviceTypeChanged();
    // Other values are shown: whatever shows them shows them anew.
    void sigSwitched();

private:
    CtShownValues();
    void follow(CtParameterValues *values);

    CtParameterValues *m_values = nullptr;
    QMetaObject::Connection m_valueTaken;
    QMetaObject::Connection m_deviceTypeChanged;
    QMetaObject::Connection m_destroyed;
};

#endif // CTSHOWNVALUES_H
