#ifndef UNITVALUES_H
#define UNITVALUES_H

#include <QString>
#include <QStringList>

#include "CtControlInformation.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"
#include "CtProtocol.h"

// The connected unit's values (CtParameterValues::getInstance) as a registered control's tests
// look at them.
namespace UnitValues {

inline CtParameterValues *values()
{
    return CtParameterValues::getInstance();
}

// The line a listing of the unit gives the parameter the catalogue key names, holding the
// value. An unknown key ends the run: the listing would not be the one the test means.
inline QString listingLine(const QString &key, const QString &value)
{
    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByKey(key);
    if (parameter == nullptr) {
        qFatal("no catalogue parameter has the key \"%s\"", qPrintable(key));
    }
    return parameter->listingLabel + value;
}

// The line with which a listing names the unit's model.
inline QString deviceTypeLine(const QString &model)
{
    return CtProtocol::deviceTypeLabel() + QLatin1Char(':') + model;
}

// Gives the control's parameter a value as the unit would: one listing line of it, which the
// control then shows, unchanged.
inline void take(const CtControlInformation *control, const QString &value)
{
    values()->readListing(QStringList{control->getParameter().listingLabel + value});
}

// What a write would send for the control's parameter.
inline QString current(const CtControlInformation *control)
{
    return values()->current(control->getParameter().key);
}

inline bool isChanged(const CtControlInformation *control)
{
    return values()->isChanged(control->getParameter());
}

} // namespace UnitValues

#endif // UNITVALUES_H
