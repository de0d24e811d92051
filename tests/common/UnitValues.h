#ifndef UNITVALUES_H
#define UNITVALUES_H

#include <QString>
#include <QStringList>

#include "CtControlInformation.h"
#include "CtParameterValues.h"

// Gives a registered parameter a value as the unit would: one listing line of it read into the
// connected unit's values, which its control then shows, unchanged.
namespace UnitValues {

inline void take(const CtControlInformation *control, const QString &value)
{
    CtParameterValues::getInstance()->readListing(
        QStringList{control->getParameter().listingLabel + value});
}

} // namespace UnitValues

#endif // UNITVALUES_H
