#ifndef LINKFAULTHARNESS_H
#define LINKFAULTHARNESS_H

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "CtSerialPortThread.h"
#include "KeptFolder.h"
#include "SimulatorProcess.h"

// Drives the link worker as the main window does, against a simulated unit with fault
// options, and records what the worker reports: results as events ("open:1", "login:0",
// "params", "read:1", "exit:0", "write:<line>", "closeWait", "readOn", "readOff") and the
// transcript text apart.
class LinkFaultHarness
{
public:
    LinkFaultHarness();
    // Stops what runs, closes the port and ends the unit, so the next case starts clean.
    ~LinkFaultHarness();
    LinkFaultHarness(const LinkFaultHarness &) = delete;
    LinkFaultHarness &operator=(const LinkFaultHarness &) = delete;

    // Starts a unit with these options (and, when given, these values) and opens its port.
    bool openUnit(const QStringList &options = QStringList(),
                  const QMap<QString, QString> &values = QMap<QString, QString>());

    // The listing a unit without faults gives; empty when it cannot be read.
    static QString cleanListing();

    // The open request of the serial port panel; on an open port it closes it.
    void requestOpen();

    // A request as the main window sends it: queued to the worker's thread.
    void request(void (CtSerialPortThread::*slot)());

    // Waits until an event has come, at most timeoutMs.
    bool waitFor(const QString &event, int timeoutMs);

    CtSerialPortThread *const worker;
    std::unique_ptr<SimulatorProcess> unit = std::make_unique<SimulatorProcess>();
    QStringList events;
    QString transcript;
    QString listing;
    bool portOpen = false;

private:
    // A log request writes its file there, also when the unit stays silent.
    KeptFolder m_logFolder{KeptFolder::logFolder()};
    QObject m_receiver;
};

#endif // LINKFAULTHARNESS_H
