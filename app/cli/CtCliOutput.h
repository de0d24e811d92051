#ifndef CTCLIOUTPUT_H
#define CTCLIOUTPUT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The program's standard output and error. A write that fails (a pipe closed by its reader,
// a full disk, a closed descriptor) ends the printing to that stream, not the run: the units
// are still served and let out. The first failure on standard output is kept, for the run to
// report on standard error and to end non-zero.
class CtCliOutput
{
    Q_DECLARE_TR_FUNCTIONS(CtCliOutput)

public:
    // A standard stream closed when the program started is reopened on /dev/null, so that no
    // file the program opens (a unit's port) takes its place; a closed standard output counts
    // as failed from the start.
    static void guardStandardStreams();
    static void print(const QString &text);
    static void printLine(const QString &line);
    static void printBytes(const QByteArray &bytes);
    static void printError(const QString &text);
    static void printErrorLine(const QString &line);

    // Whether every write to standard output so far went through, flushed.
    static bool outputWritten();
    // "rx3xx-cli: standard output: <the system's reason>" once standard output failed; true when
    // it had failed.
    static bool reportOutputFailure();
};

#endif // CTCLIOUTPUT_H
