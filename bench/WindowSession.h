#ifndef WINDOWSESSION_H
#define WINDOWSESSION_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CtControlInformation;
class MainWidget;
class PxPushButton;
class QComboBox;
class SimulatorProcess;

// Drives the real main window, offscreen, against one simulated unit at a time the way a
// user does: types the port, opens it, logs in and presses the buttons. Every time runs
// from the press to a signal of the link worker, taken either where the worker emits it or
// where the window has handled it.
class WindowSession : public QObject
{
    Q_OBJECT
public:
    struct ReadTiming
    {
        bool ok = false;
        qint64 toResultMs = 0;
        qint64 toPagesMs = 0;
        QString listing;
    };
    struct WriteTiming
    {
        bool ok = false;
        qint64 durationMs = 0;
        QStringList lines;
        // Lines still listed as changed after the queue drained: the unit refused them.
        int unconfirmed = 0;
        qint64 worstLatenessMs = 0;
    };
    struct LogTiming
    {
        bool ok = false;
        qint64 durationMs = 0;
        qint64 replyBytes = 0;
        qint64 worstLatenessMs = 0;
    };

    explicit WindowSession(MainWidget *window, QObject *parent = nullptr);
    ~WindowSession() override;

    // Starts rx3xx-sim with these options, opens its port at the baud rate and logs in.
    bool start(const QStringList &unitOptions, int baud);
    // Closes the port and ends the simulator.
    void close();

    // Read press to the worker's read result and to the window's handling of it.
    ReadTiming read();
    // Sets the controls of the listing's parameters, all or the first count of them, to
    // another value each accepts; returns the labels of those it could not change.
    QStringList changeParameters(const QString &listing, int count = -1);
    // Write press to the window's handling of the drained queue, with a 50 ms timer watching
    // the user-interface thread meanwhile.
    WriteTiming write();
    // Read Log press (device management page) to the window's handling of the end, with
    // a 50 ms timer watching the user-interface thread meanwhile.
    LogTiming readDeviceLog();

    bool autoLoginTimerRunning() const;

    // Runs the event loop until done() holds or the time is up; whether done() holds.
    static bool waitFor(const std::function<bool()> &done, int timeoutMs);

private:
    // The directory beside the executable where the worker writes the device logs.
    static QString deviceLogDirectory();
    PxPushButton *actionButton(int type) const;
    QComboBox *portChoice() const;
    PxPushButton *openButton() const;
    static bool changeValue(CtControlInformation *control);

    MainWidget *m_window;
    SimulatorProcess *m_unit = nullptr;
};

#endif // WINDOWSESSION_H
