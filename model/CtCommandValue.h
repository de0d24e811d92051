#ifndef CTCOMMANDVALUE_H
#define CTCOMMANDVALUE_H

#include <QCoreApplication>
#include <QString>

// The rule for a value that goes into a command line: one parameter, one line. The unit ends
// a command at its CR or LF, so a value holding one would end its line early and hand the
// rest to the unit as a command of its own ("cmiot\r\nAT+FACTORY" in the access point name
// resets the unit); the other control characters have no place in a setting either.
class CtCommandValue
{
    Q_DECLARE_TR_FUNCTIONS(CtCommandValue)

public:
    // Whether the value may be sent: it holds no control character, wherever it stands, before
    // or after any trimming: none below U+0020 (CR, LF, TAB, NUL among them), no U+007F to
    // U+009F (DEL and the C1 controls, NEL among them), no U+2028 or U+2029 (the line and
    // paragraph separators).
    static bool isSendable(const QString &value);

    // What the log pane says of a parameter whose value was refused, in the current language;
    // parameter is its on-screen label.
    static QString refusalText(const QString &parameter);
};

#endif // CTCOMMANDVALUE_H
