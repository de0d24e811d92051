#ifndef LINKFAULTHARNESS_H
#define LINKFAULTHARNESS_H

#include <QElapsedTimer>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sys/resource.h>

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
    LinkFaultHarness() : worker(CtSerialPortThread::getInstance())
    {
        auto result = [this](const char *name) {
            return
                [this, name](bool ok) { events << QString::fromLatin1(name) + (ok ? ":1" : ":0"); };
        };
        QObject::connect(worker, &CtSerialPortThread::sigOpenSerialPortResult, &m_receiver,
                         result("open"));
        QObject::connect(worker, &CtSerialPortThread::sigLoginResult, &m_receiver, result("login"));
        QObject::connect(worker, &CtSerialPortThread::sigReadResult, &m_receiver, result("read"));
        QObject::connect(worker, &CtSerialPortThread::sigExitResult, &m_receiver, result("exit"));
        QObject::connect(worker, &CtSerialPortThread::sigGetParamters, &m_receiver,
                         [this](const QString &datas) {
                             listing = datas;
                             events << QStringLiteral("params");
                         });
        QObject::connect(
            worker, &CtSerialPortThread::sigWriteSuccess, &m_receiver,
            [this](const QString &line) { events << QStringLiteral("write:") + line; });
        QObject::connect(worker, &CtSerialPortThread::sigCloseWaitWidget, &m_receiver,
                         [this] { events << QStringLiteral("closeWait"); });
        QObject::connect(worker, &CtSerialPortThread::sigReadOn, &m_receiver,
                         [this] { events << QStringLiteral("readOn"); });
        QObject::connect(worker, &CtSerialPortThread::sigReadOff, &m_receiver,
                         [this] { events << QStringLiteral("readOff"); });
        QObject::connect(worker, &CtSerialPortThread::sigWriteLog, &m_receiver,
                         [this](const QString &text) { transcript += text; });
    }

    // Stops what runs, closes the port and ends the unit, so the next case starts clean.
    ~LinkFaultHarness()
    {
        worker->onStopTask();
        if (portOpen) {
            events.clear();
            requestOpen();
            if (!waitFor(QStringLiteral("open:1"), 40000)) {
                qWarning("the port did not close");
            }
        }
        unit->stop();
    }

    // Starts a unit with these options (and, when given, these values) and opens its port.
    bool openUnit(const QStringList &options = QStringList(),
                  const QMap<QString, QString> &values = QMap<QString, QString>())
    {
        unit = std::make_unique<SimulatorProcess>();
        if (!values.isEmpty() && !unit->writeState(values)) {
            return false;
        }
        if (!unit->start(options)) {
            return false;
        }
        events.clear();
        requestOpen();
        if (!waitFor(QStringLiteral("open:1"), 5000)) {
            return false;
        }
        events.clear();
        transcript.clear();
        portOpen = true;
        return true;
    }

    // The listing a unit without faults gives; empty when it cannot be read.
    static QString cleanListing()
    {
        LinkFaultHarness link;
        if (!link.openUnit()) {
            return QString();
        }
        link.request(&CtSerialPortThread::onReadParameters);
        return link.waitFor(QStringLiteral("read:1"), 5000) ? link.listing : QString();
    }

    // The open request of the serial port panel; on an open port it closes it.
    void requestOpen()
    {
        SerialPortParameters parameters;
        parameters.portName = unit->portName();
        parameters.baudRate = 115200;
        CtSerialPortThread *target = worker;
        QMetaObject::invokeMethod(
            worker, [target, parameters] { target->onOpenSerialPort(parameters); },
            Qt::QueuedConnection);
    }

    // A request as the main window sends it: queued to the worker's thread.
    void request(void (CtSerialPortThread::*slot)())
    {
        QMetaObject::invokeMethod(worker, slot, Qt::QueuedConnection);
    }

    // Waits until an event has come, at most timeoutMs.
    bool waitFor(const QString &event, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return events.contains(event); }, timeoutMs);
    }

    // User and system CPU time this process has used, in milliseconds.
    static qint64 cpuTimeMs()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    }

    // The highest resident memory of this process so far, in KiB.
    static long peakResidentKiB()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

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
