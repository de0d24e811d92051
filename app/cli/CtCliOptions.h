#ifndef CTCLIOPTIONS_H
#define CTCLIOPTIONS_H

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "CtCliChangeSet.h"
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
    // The name a unit's files in a folder start with: the port's path under /dev with its
    // folders joined by "_" ("serial_by-path_pci-0:1.2-port0"), the bare name of a port
    // elsewhere. Two ports of one run never share it (parse refuses them).
    static QString fileStemOf(const QString &port);

    Command command = Show;
    QStringList ports;
    SerialPortParameters line;
    // The file or folder of backup, diff, import and log.
    QString path;
    // The KEY=VALUE arguments of set and edit, each key found in the catalogue, each parameter
    // once.
    QVector<CtCliChangeSet::Assignment> assignments;
    // The lines of the parameter file of diff and import, read before any unit is touched.
    QStringList fileLines;
    // The parameter files of show FILE, diff A B and edit.
    QStringList files;
    // Where edit writes the file; empty for the file itself.
    QString output;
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
    // Only the results and the errors: no progress lines.
    bool quiet = false;
    QString transcriptDir;
    // The device log stops, unsaved, past this many bytes.
    qint64 logLimitBytes = 256LL * 1024 * 1024;
    // The station's record: whether the units' work goes into it, and where.
    bool record = false;
    CtRecordTarget recordTarget;

private:
    static QList<QCommandLineOption> optionList();
    static QString generalDescription();
    // The command's synopsis, what it does and the options it takes.
    static QString commandHelp(const QString &name);
    Outcome showHelp(const QCommandLineParser &parser, const QStringList &positional,
                     QString *message);
    bool readCommand(const QStringList &positional, QString *message);
    bool readAssignments(const QStringList &arguments, QString *message);
    bool readFileCommand(const QStringList &rest, QString *message);
    bool readPorts(const QStringList &given, const QString &portsFile, QString *message);
    bool readPortsFile(const QString &portsFile, QString *message);
    // No two ports name one device, and no two units would write files of one name.
    bool checkPortsApart(QString *message) const;
    // The file or folder of backup and log can be written, before any unit is read.
    bool checkTarget(QString *message) const;
    bool readLogLimit(const QString &megabytes, QString *message);
    bool readLineSettings(const QString &baud, const QString &check, QString *message);
    bool readOperation(const QString &name, bool confirmed, QString *message);
    bool readWatch(const QString &interval, const QString &count, QString *message);
    bool checkSwitches(QString *message) const;
    bool readRecord(const QString &given, bool turnedOff, QString *message);
};

#endif // CTCLIOPTIONS_H
