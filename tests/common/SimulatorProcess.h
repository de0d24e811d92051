#ifndef SIMULATORPROCESS_H
#define SIMULATORPROCESS_H

#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs the unit simulator rx3xx-sim on a pseudo-terminal of its own for one test.
// Every simulator gets a fresh temporary directory with its state file
// ("--state") and its record of received lines ("--record").
class SimulatorProcess : public QObject
{
    Q_OBJECT
public:
    explicit SimulatorProcess(QObject *parent = nullptr);
    ~SimulatorProcess() override;

    // Starts rx3xx-sim with the given options (after those of the environment variable
    // RX3XX_SIM_OPTIONS, blank-separated; plus --state and --record) and waits
    // for its "PORT <path>" line. False when it does not start or print its port in time.
    bool start(const QStringList &arguments = QStringList(), int timeoutMs = 5000);
    // Ends the simulator; the pseudo-terminal and its --link disappear with it.
    void stop();
    bool isRunning() const;
    qint64 processId() const;
    // Makes the unit send this line at once, whatever it is doing.
    void sendUnsolicited(const QString &line);

    // The slave device path, to be opened by the tool like a serial port.
    QString portName() const;
    QString statePath() const;
    QString recordPath() const;

    // Every line the simulator has received so far, with its line end, in order.
    QStringList recordedLines() const;
    // The simulator's saved parameter values: listing label (the text before the first ":",
    // kept exactly, so "Debug Level " keeps its blank) to value.
    QMap<QString, QString> state() const;
    // Writes a state file for the next start: values the unit holds when it starts, for
    // example values holding "OK", "ERROR" or ":". Labels the unit does not know are ignored.
    bool writeState(const QMap<QString, QString> &values) const;

private:
    QProcess m_process;
    QTemporaryDir m_directory;
    QString m_port;
    QString m_stateFile;
    QString m_recordFile;
};

#endif // SIMULATORPROCESS_H
