#ifndef CTTRANSCRIPTMASK_H
#define CTTRANSCRIPTMASK_H

#include <QString>

// Hides the values of the catalogue's secrets (the PPP password and the SMS configuration
// password) in transcript text.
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

    // Masks received text as the continuation of all text given before, so that a label or a
    // value cut by a poll, the end of an exchange, a cancel or a look of the automatic login is
    // still masked whole. What the unit sends is one stream; one mask follows it.
    QString maskContinuation(const QString &text);
    // The stream starts again (the port was opened or closed): the next text begins a line.
    void reset();

private:
    // The end of the unfinished line given so far, as received: all of a label but its last
    // character, or the carriage return of a line break that the next text completes.
    QString m_lineTail;
    // The unfinished line is inside a password value.
    bool m_insideValue = false;
};

#endif // CTTRANSCRIPTMASK_H
