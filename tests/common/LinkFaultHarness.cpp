/*
 * Turns the worker's signals into a list of strings that a test can wait for. Requests go out
 * queued to the worker, and its signals come back through m_receiver, so the lists change while
 * the test waits in its event loop. The worker is one shared object that outlives each harness, so
 * a harness has to leave its port closed. The usual order is openUnit(), request(), waitFor().
 */
#include "LinkFaultHarness.h"

#include <QMetaObject>
#include <QTest>

LinkFaultHarness::LinkFaultHarness() : worker(CtSerialPortThread::getInstance())
{
    // Builds a slot for a yes or no result: result("login") called with false adds "login:0". The
    // name is kept as a bare pointer, so pass string literals.
    auto result = [this](const char *name) {
        return [this, name](bool ok) { events << QString::fromLatin1(name) + (ok ? ":1" : ":0"); };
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
    QObject::connect(worker, &CtSerialPortThread::sigWriteSuccess, &m_receiver,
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

LinkFaultHarness::~LinkFaultHarness()
{
    // Called directly, so it does not queue behind a request that is still running.
    worker->onStopTask();
    // The open request toggles the port, so it is sent only when the port is known to be open; the
    // close is reported as "open:1" too. Old events are cleared first, or an earlier "open:1"
    // would end the wait at once.
    if (portOpen) {
        events.clear();
        requestOpen();
        if (!waitFor(QStringLiteral("open:1"), 40000)) {
            qWarning("the port did not close");
        }
    }
    unit->stop();
}

bool LinkFaultHarness::openUnit(const QStringList &options, const QMap<QString, QString> &values)
{
    unit = std::make_unique<SimulatorProcess>();
    // The values must be written before the unit starts.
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

QString LinkFaultHarness::cleanListing()
{
    // Uses a harness of its own, so call this while no other one lives: both would share the
    // worker's port and the set-aside log folder. The port is closed again before the caller gets
    // the listing.
    LinkFaultHarness link;
    if (!link.openUnit()) {
        return QString();
    }
    link.request(&CtSerialPortThread::onReadParameters);
    return link.waitFor(QStringLiteral("read:1"), 5000) ? link.listing : QString();
}

void LinkFaultHarness::requestOpen()
{
    SerialPortParameters parameters;
    parameters.portName = unit->portName();
    parameters.baudRate = 115200;
    // The queued call runs later, so it holds copies and not this harness.
    CtSerialPortThread *target = worker;
    QMetaObject::invokeMethod(
        worker, [target, parameters] { target->onOpenSerialPort(parameters); },
        Qt::QueuedConnection);
}

void LinkFaultHarness::request(void (CtSerialPortThread::*slot)())
{
    QMetaObject::invokeMethod(worker, slot, Qt::QueuedConnection);
}

bool LinkFaultHarness::waitFor(const QString &event, int timeoutMs)
{
    // Events are matched whole and not used up. One already listed returns at once, so clear the
    // list before repeating a request; a "read:0" does not end a wait for "read:1", which then
    // runs to its timeout.
    return QTest::qWaitFor([&] { return events.contains(event); }, timeoutMs);
}
