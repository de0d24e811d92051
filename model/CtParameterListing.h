#ifndef CTPARAMETERLISTING_H
#define CTPARAMETERLISTING_H

#include <QString>

// One line of the unit's parameter listing: the label before the first ":" and the value
// after it. Only the first colon ends the label: values such as addresses, URLs or
// registration packages hold colons of their own.
class CtParameterListing
{
public:
    // Splits the line; false, with label and value untouched, when it holds no ":".
    static bool splitLine(const QString &line, QString *label, QString *value);
};

#endif // CTPARAMETERLISTING_H
