/*
 * Times samples across two threads: a direct connection stamps the moment the link worker emits a
 * sample, and an event filter on the plot takes the time of the paint that follows. The stamp
 * passes between them in an atomic. The measuring methods use m_meter unchecked, so open must have
 * returned true before they are called. They wait by running the event loop, which lets polling
 * and painting go on.
 */
#include "SignalMeterProbe.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <algorithm>

#include "CtCommonOperationsWidget.h"
#include "CtSerialPortThread.h"
#include "CtSignalMeterWindow.h"
#include "CtSignalPlot.h"
#include "MainWidget.h"
#include "ProcessUsage.h"
#include "PxPushButton.h"
#include "WindowSession.h"

SignalMeterProbe::SignalMeterProbe(MainWidget *window, QObject *parent)
    : QObject(parent), m_window(window)
{
    // Taken on the worker thread, where the sample leaves the link.
    connect(
        CtSerialPortThread::getInstance(), &CtSerialPortThread::sigWatchSample, this,
        [this] { m_answeredUs = qint64(ProcessUsage::bootClockMs() * 1000); },
        Qt::DirectConnection);
}

SignalMeterProbe::~SignalMeterProbe()
{
    close();
}

bool SignalMeterProbe::open()
{
    auto *operations = m_window->findChild<CtCommonOperationsWidget *>();
    QTest::mouseClick(operations->button(CtCommonOperationsWidget::SignalMeter), Qt::LeftButton);
    m_meter = operations->signalMeter();
    if (m_meter == nullptr) {
        return false;
    }
    m_meter->plot()->installEventFilter(this);
    return true;
}

void SignalMeterProbe::close()
{
    if (m_meter != nullptr) {
        m_meter->close();
        m_meter = nullptr;
        // The condition never holds, so the event loop runs for the full half second and handles
        // what the closing left queued.
        WindowSession::waitFor([] { return false; }, 500);
    }
}

void SignalMeterProbe::chooseInterval(int intervalMs)
{
    auto *choice = m_meter->findChild<QComboBox *>();
    // The interval has to be one of the box's choices: findData gives -1 for another, which clears
    // the selection.
    choice->setCurrentIndex(choice->findData(intervalMs));
}

QList<double> SignalMeterProbe::answerToPaintMs(int intervalMs, int samples)
{
    chooseInterval(intervalMs);
    m_latencies.clear();
    // Leaves room for four more intervals, so 10 samples at 1000 ms wait at most 14 s; after a
    // timeout the list is shorter than asked.
    WindowSession::waitFor([&] { return m_latencies.size() >= samples; },
                           (samples + 4) * intervalMs);
    return m_latencies;
}

double SignalMeterProbe::paintMs(int paints)
{
    CtSignalPlot *plot = m_meter->plot();
    QList<double> times;
    for (int i = 0; i < paints; ++i) {
        QElapsedTimer clock;
        clock.start();
        // Paints within the call, so the clock covers it; update would only queue a paint.
        plot->repaint();
        times << clock.nsecsElapsed() / 1.0e6;
    }
    std::sort(times.begin(), times.end());
    // With an even number this is the upper of the two middle values: of four, the third smallest.
    return times.isEmpty() ? 0 : times.at(times.size() / 2);
}

double SignalMeterProbe::pollingCpuPercent(int intervalMs, int seconds)
{
    chooseInterval(intervalMs);
    // Lets one interval pass, so that the work of changing the choice stays out of the figure.
    WindowSession::waitFor([] { return false; }, intervalMs);
    QElapsedTimer wall;
    const double cpuBefore = ProcessUsage::cpuTimeMs();
    wall.start();
    WindowSession::waitFor([] { return false; }, seconds * 1000);
    // 150 ms of CPU time over 5000 ms gives 3 per cent.
    return (ProcessUsage::cpuTimeMs() - cpuBefore) * 100 / wall.elapsed();
}

// The plot's paint event comes once the window has taken the sample; the first after an answer
// ends that answer's time.
bool SignalMeterProbe::eventFilter(QObject *watched, QEvent *event)
{
    // Read once, so the value tested is also the one subtracted, even if the worker stores a new
    // stamp meanwhile.
    const qint64 answeredUs = m_answeredUs;
    if (event->type() == QEvent::Paint && answeredUs > 0 && m_meter->samples().size() > 0) {
        m_answeredUs = 0;
        m_latencies << (ProcessUsage::bootClockMs() * 1000 - answeredUs) / 1000.0;
    }
    return QObject::eventFilter(watched, event);
}
