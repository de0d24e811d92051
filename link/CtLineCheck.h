#ifndef CTLINECHECK_H
#define CTLINECHECK_H

#include <QString>

#include "SerialPortParameters.h"

// The character format of the serial line as the user names it: data bits, parity letter and
// stop bits, such as "8N1" or "7E2".
class CtLineCheck
{
public:
    // Sets the data bits, parity and stop bits of params from check, in either letter case;
    // false, params left as they were, unless check is data bits 5-8, parity N, O or E and stop
    // bits 1 or 2.
    static bool decode(const QString &check, SerialPortParameters *params);
    // The name the stored settings give the parity: "None", "Odd" or "Even".
    static QString parityName(int parity);
};

#endif // CTLINECHECK_H
