#include "CtParameterListing.h"

bool CtParameterListing::splitLine(const QString &line, QString *label, QString *value)
{
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        return false;
    }
    *label = line.left(colon);
    *value = line.mid(colon + 1);
    return true;
}
