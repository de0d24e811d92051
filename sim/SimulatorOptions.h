#ifndef SIMULATOROPTIONS_H
#define SIMULATOROPTIONS_H

#include "SignalSource.h"
#include "UnitParameter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Everything the command line decides about the simulated unit and its faults.
class SimulatorOptions
{
public:
    // A pause in a reply after a text of it, such as a listing label or a value.
    struct ReplyPause
    {
        QByteArray text;
        int delayMs = 0;
    };

    // Parses the application's arguments; prints help or an error and returns false when the
    // program should end (exitCode tells how).
    bool parse(const QStringList &arguments, int *exitCode);

    UnitParameter::Model model = UnitParameter::Rx300;
    QString linkPath;
    QString statePath;
    QString recordPath;
    bool echo = false;
    int baud = 0;
    bool boot = false;
    int bootMs = 3000;
    int logLines = 20;
    QByteArray imei;
    // What "AT+CSQ" reports (--csq).
    SignalSource signal;

    // Faults. Command prefixes are matched ignoring letter case.
    QList<QByteArray> silentPrefixes;
    QList<QByteArray> refusedPrefixes;
    QList<QByteArray> cmeErrorPrefixes;
    QList<QByteArray> floodPrefixes;
    // Settings answered OK whose value the unit keeps as it was.
    QList<QByteArray> ignoredPrefixes;
    int floodBytes = 100000;
    // How long the unit takes to answer each command line, after its echo.
    int replyDelayMs = 0;
    int chunkSize = 0;
    int chunkDelayMs = 0;
    QList<QByteArray> corruptLabels;
    // Commands answered before the unit vanishes; negative: never.
    int vanishAfter = -1;
    QByteArray unsolicitedLine;
    int padLines = 0;
    // The listing holds only the first this many parameters after the device type; all when
    // negative.
    int listingLines = -1;
    // After the whole listing line of the label (text is the label).
    QList<ReplyPause> linePauses;
    // Right after the text, wherever it falls, also inside a label or a value.
    QList<ReplyPause> textPauses;
    // A line of the unit's own inside every reply, just before its verdict line, and the
    // pause between the two.
    QByteArray strayLine;
    int strayDelayMs = 0;
};

#endif // SIMULATOROPTIONS_H
