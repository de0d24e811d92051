#include "LatencyProbe.h"

#include <QtGlobal>

namespace {
const int IntervalMs = 50;
} // namespace

LatencyProbe::LatencyProbe(QObject *parent) : QObject(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(IntervalMs);
    connect(&timer, &QTimer::timeout, this, &LatencyProbe::onTick);
}

void LatencyProbe::start()
{
    lastTick = 0;
    worstLateness = 0;
    clock.start();
    timer.start();
}

void LatencyProbe::stop()
{
    timer.stop();
    const qint64 now = clock.elapsed();
    if (now - lastTick > IntervalMs) {
        noteTickAt(now);
    }
}

void LatencyProbe::onTick()
{
    noteTickAt(clock.elapsed());
}

void LatencyProbe::noteTickAt(qint64 now)
{
    worstLateness = qMax(worstLateness, now - lastTick - IntervalMs);
    lastTick = now;
}
