#ifndef UNITVALUES_H
#define UNITVALUES_H

#include <QString>
#include <QStringList>

#include "CtControlInformation.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"

// The connected unit's values (CtParameterValues::getInstance) as a registered control's tests
// look at them.
namespace UnitValues {

inline CtParameterValues *values()
{
    return CtParameterValues::getInstance();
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
