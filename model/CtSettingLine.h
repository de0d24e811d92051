#ifndef CTSETTINGLINE_H
#define CTSETTINGLINE_H

#include <QString>

// A setting line: what sets one parameter on the unit, whether the value was typed, read from
// a listing or taken from an imported file.
class CtSettingLine
{
public:
    // The prefix and the value, each trimmed, then the line end.
    static QString compose(const QString &prefix, const QString &value, const QString &lineEnd);
    // The line with the protocol's line end for a value that may be sent (CtCommandValue);
    // false, line untouched, for one that may not.
    static bool composeSendable(const QString &prefix, const QString &value, QString *line);
    // What a line of the prefix carries after it, trimmed.
    static QString valueOf(const QString &prefix, const QString &line);
};

#endif // CTSETTINGLINE_H
