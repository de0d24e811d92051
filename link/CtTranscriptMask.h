#ifndef CTTRANSCRIPTMASK_H
#define CTTRANSCRIPTMASK_H

#include <QString>

// Hides the PPP password and the SMS configuration password in transcript text.
// Only what is shown is masked; the text exchanged with the unit stays as it is.
class CtTranscriptMask
{
public:
    // A command that sets one of the passwords shows its value as "*".
    static QString maskCommand(const QString &command);
    // Whether the command line sets one of the passwords, whatever its value.
    static bool isPasswordCommand(const QString &command);
    // Every character after a password's listing label, or after its command prefix
    // where the unit echoes a command, up to the next line break, shows as "*".
    static QString maskReceived(const QString &text);
};

#endif // CTTRANSCRIPTMASK_H
