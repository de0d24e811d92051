#ifndef CTPARAMETERITEM_H
#define CTPARAMETERITEM_H

#include <QString>

// One choice of a combo parameter: the text the window shows for it and the value the unit
// knows it by. The parameter catalogue and the device-model table both hold items, so the
// type stands below both.
struct CtParameterItem
{
    const char *text; // tr() source text
    QString value;
};

#endif // CTPARAMETERITEM_H
