#ifndef CTCLIOPTIONS_H
#define CTCLIOPTIONS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "CtDeviceOperation.h"
#include "CtRecordTarget.h"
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
        Operate,
        Edit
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

    // Whether the command talks to units (every command but ports and those on files alone).
    bool needsUnits() const { return command != Ports && !readsFilesOnly(); }
    // Whether the command works on parameter files alone, with no unit: show FILE,
    // diff A B and edit.
    bool readsFilesOnly() const;
    // Whether PATH names a folder of one file per unit rather than one file.
    bool pathIsFolder() const { return ports.size() > 1; }

    Command command = Show;
    QStringList ports;
    SerialPortParameters line;
    // The file or folder of backup, diff, import and log.
    QString path;
    // The KEY=VALUE arguments of set and edit.
    QStringList assignments;
    // The parameter files of show FILE, diff A B and edit.
    QStringList files;
    // Where edit writes the file; empty for the file itself.
    QString output;
    CtDeviceOperation::Kind operation = CtDeviceOperation::SimCheck;
    bool json = false;
    bool showSecrets = false;
    bool dryRun = false;
    bool force = false;
    bool waitBoot = false;
    bool stay = false;
    QString transcriptDir;
    // The station's record: whether the units' work goes into it, and where.
    bool record = false;
    CtRecordTarget recordTarget;

private:
    bool readCommand(const QStringList &positional, QString *message);
    bool readFileCommand(const QStringList &rest, QString *message);
    bool readPorts(const QStringList &given, const QString &portsFile, QString *message);
    bool readLineSettings(const QString &baud, const QString &check, QString *message);
    bool readOperation(const QString &name, bool confirmed, QString *message);
    bool checkSwitches(QString *message) const;
    bool readRecord(const QString &given, bool turnedOff, QString *message);
};

#endif // CTCLIOPTIONS_H
