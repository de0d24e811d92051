#ifndef CTCLIOPTIONS_H
#define CTCLIOPTIONS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "CtDeviceOperation.h"
#include "SerialPortParameters.h"

// What the command line asks for: the command, its arguments, the units and their line
// settings, and the switches. Checked as a whole before any unit is touched.
class CtCliOptions
{
    Q_DECLARE_TR_FUNCTIONS(CtCliOptions)

public:
    enum Command
    {
        Ports,
        Show,
        Backup,
        Diff,
        Import,
        Set,
        Log,
        Operate
    };
    enum Outcome
    {
        Run,
        HelpShown,
        Invalid
    };

    // Fills the options from the program's arguments; Invalid with the reason in message, or
    // HelpShown with the help text in it.
    Outcome parse(const QStringList &arguments, QString *message);
    // The language asked for with --language, read before anything is parsed so that the
    // help and the errors are in it; "en" when none was asked for.
    static QString languageOf(const QStringList &arguments);

    // Whether the command talks to units (every command but ports).
    bool needsUnits() const { return command != Ports; }
    // Whether PATH names a folder of one file per unit rather than one file.
    bool pathIsFolder() const { return ports.size() > 1; }

    Command command = Show;
    QStringList ports;
    SerialPortParameters line;
    // The file or folder of backup, diff, import and log.
    QString path;
    // The KEY=VALUE arguments of set.
    QStringList assignments;
    CtDeviceOperation::Kind operation = CtDeviceOperation::SimCheck;
    bool json = false;
    // op signal --watch: a sample every intervalMs, count of them (0: until interrupted).
    bool watch = false;
    int intervalMs = 1000;
    int count = 0;
    bool showSecrets = false;
    bool dryRun = false;
    bool force = false;
    bool waitBoot = false;
    bool stay = false;
    QString transcriptDir;

private:
    bool readCommand(const QStringList &positional, QString *message);
    bool readPorts(const QStringList &given, const QString &portsFile, QString *message);
    bool readLineSettings(const QString &baud, const QString &check, QString *message);
    bool readOperation(const QString &name, bool confirmed, QString *message);
    bool readWatch(const QString &interval, const QString &count, QString *message);
    bool checkSwitches(QString *message) const;
};

#endif // CTCLIOPTIONS_H
