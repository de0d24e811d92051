#ifndef UNITSIMULATOR_H
#define UNITSIMULATOR_H

#include "CommandInterpreter.h"
#include "OutputPacer.h"
#include "PseudoTerminal.h"
#include "SimulatorOptions.h"
#include "UnitState.h"

#include <QFile>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// The simulated unit: reads what arrives on its pseudo-terminal, records it, boots, answers
// commands and plays the faults it was asked for.
class UnitSimulator : public QObject
{
    Q_OBJECT
public:
    explicit UnitSimulator(const SimulatorOptions &options, QObject *parent = nullptr);
    ~UnitSimulator() override;

    // Opens the device, the files and the link; false (with errorText) on failure.
    bool start();
    QString slavePath() const { return terminal.slavePath(); }
    QString errorText() const { return error; }

private slots:
    void onReceived(const QByteArray &bytes);
    void onPeerConnected();
    void onBanner();
    void onBootOver();
    void onStandardInput();

private:
    void handle(const QByteArray &piece);
    void answer(const QByteArray &piece);
    void record(const QByteArray &piece);
    void startBoot();
    void enterConfiguration();
    void watchStandardInput();
    void takeControlInput(const QByteArray &bytes);
    void vanish();

    SimulatorOptions options;
    PseudoTerminal terminal;
    OutputPacer pacer;
    UnitState state;
    CommandInterpreter interpreter;
    QFile recordFile;
    QByteArray received;
    bool booting = false;
    bool bootPending = false;
    QTimer bannerTimer;
    QTimer bootTimer;
    int commandsAnswered = 0;
    bool vanishing = false;
    QSocketNotifier *standardInput = nullptr;
    QByteArray controlInput;
    QString error;
};

#endif // UNITSIMULATOR_H
