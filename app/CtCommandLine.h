#ifndef CTCOMMANDLINE_H
#define CTCOMMANDLINE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class MainWidget;
class QWidget;

// The program's command line. It is read before the application object exists, so that
// --help, --version and a mistaken option end the program without opening a window, and
// without needing a display.
class CtCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CtCommandLine)
public:
    enum Outcome
    {
        Run,
        ShowHelp,
        ShowVersion,
        Invalid
    };

    // The arguments as the program got them, its own name first.
    explicit CtCommandLine(const QStringList &arguments);

    Outcome getOutcome() const { return m_outcome; }
    // What went wrong, for an Invalid outcome.
    QString getError() const { return m_error; }
    QString getHelpText() const;
    static QString getVersionText();
    // The program's name: its executable, its desktop entry and its folders are named so.
    static QString getProgramName();
    // The exit status for each outcome but Run: 0, or 2 for a mistaken command line.
    int getExitStatus() const;

    QString getScreenshotFile() const { return m_screenshotFile; }
    // The station's record named by --record (empty: the settings' choice), and --no-record.
    QString getRecordTarget() const { return m_recordTarget; }
    bool isRecordOff() const { return m_recordOff; }
    // The parameter file named as the one argument, empty for none.
    QString getFileToOpen() const { return m_fileToOpen; }

    // A language given here becomes the language last chosen, which the window starts in.
    void storeLanguage() const;
    // Preselects the port and the baud rate in the serial port panel of the window.
    void preselectPort(QWidget *window) const;
    // Opens the named parameter file in the window's file mode, if one was named.
    void openFile(MainWidget *window) const;

private:
    bool readValues(const QStringList &portValues, const QStringList &baudValues,
                    const QStringList &languageValues, const QStringList &screenshotValues);

    bool readRecord(const QString &target, bool off);

    Outcome m_outcome = Run;
    QString m_error;
    QString m_portName;
    QString m_baudRate;
    // A PxMultiLanguage language, or -1 when none was given.
    int m_language = -1;
    QString m_screenshotFile;
    QString m_recordTarget;
    bool m_recordOff = false;
    QString m_fileToOpen;
};

#endif // CTCOMMANDLINE_H
