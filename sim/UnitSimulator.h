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
    QString slavePath() const { return m_terminal.slavePath(); }
    QString errorText() const { return m_error; }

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

    SimulatorOptions m_options;
    PseudoTerminal m_terminal;
    OutputPacer m_pacer;
    UnitState m_state;
    CommandInterpreter m_interpreter;
    QFile m_recordFile;
    QByteArray m_received;
    bool m_booting = false;
    bool m_bootPending = false;
    QTimer m_bannerTimer;
    QTimer m_bootTimer;
    int m_commandsAnswered = 0;
    bool m_vanishing = false;
    QSocketNotifier *m_standardInput = nullptr;
    QByteArray m_controlInput;
    QString m_error;
};

#endif // UNITSIMULATOR_H
