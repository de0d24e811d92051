#ifndef UNITPARAMETERTABLE_H
#define UNITPARAMETERTABLE_H

#include "UnitParameter.h"

#include <QByteArray>
#include <QList>

// The unit's own catalogue of parameters, in listing order, for each model.
class UnitParameterTable
{
public:
    // Model name as the unit prints it after "Device Type:"; false for an unknown name.
    static bool modelFromName(const QByteArray &name, UnitParameter::Model *model);
    static QByteArray modelName(UnitParameter::Model model);

    // Every parameter the given model lists, in listing order.
    static QList<UnitParameter> parametersOf(UnitParameter::Model model);
};

#endif // UNITPARAMETERTABLE_H
