#ifndef CTPROTOCOL_H
#define CTPROTOCOL_H

#include <QDateTime>
#include <QString>
#include <QStringList>

// The texts of the unit's configuration protocol as they travel on the line: the command
// lines the program sends of its own (a parameter's setting line is its catalogue prefix and
// value), the verdict lines the unit answers with and the boot text it prints when it
// starts. Every command line ends in lineEnd(), except the login, which the unit takes
// without one.
class CtProtocol
{
public:
    // Ends every line in both directions.
    static QString lineEnd();

    // Enters configuration mode; sent as it stands.
    static QString loginCommand();
    // Leaves configuration mode.
    static QString quitCommand();
    // The whole listing, one "label:value" line per parameter, then "OK".
    static QString listingCommand();
    // The unit's own log, which may hold error lines of its own; "OK" last.
    static QString deviceLogCommand();
    static QString factoryCommand();
    static QString restartCommand();
    static QString simCardCommand();
    // Asks for the received signal, answered on a line "<signalTag()> <rssi>,<ber>" (3GPP TS
    // 27.007): rssi 0 to 31, ber 0 to 7, 99 where the unit does not know.
    static QString signalCommand();
    static QString signalTag();
    static QString versionCommand();
    static QString imeiCommand();
    // Asks for the network mode in use, answered on a line that begins with
    // networkModeTag().
    static QString networkModeCommand();
    static QString networkModeTag();
    // Sets the unit's clock to this time: the date, the time of day and the weekday, Monday 1.
    static QString timeSetCommand(const QDateTime &time);

    // The listing's line that names the unit's model.
    static QString deviceTypeLabel();

    // A reply line that is, blanks around it aside, okLine() or errorLine() or begins with
    // one of errorPrefixes() decides an exchange; letter case does not matter.
    static QString okLine();
    static QString errorLine();
    static QStringList errorPrefixes();
    // What a complete successful reply ends with.
    static QString okEnding();

    // Printed over and over while the unit boots; answered with bootKeyPresses() it goes
    // into configuration mode and says so with bootSettingEntered() and bootHelpPrompt().
    static QString bootBanner();
    static QString bootKeyPresses();
    static QString bootSettingEntered();
    static QString bootHelpPrompt();
};

#endif // CTPROTOCOL_H
