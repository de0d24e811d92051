/*
 * Keeps the largest excess of the time between two timer ticks over the interval; start resets it
 * and stop closes the last gap.
 */
#include "LatencyProbe.h"

#include <QtGlobal>

namespace {
const int IntervalMs = 50;
} // namespace

LatencyProbe::LatencyProbe(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LatencyProbe::onTick);
}

void LatencyProbe::start()
{
    m_lastTick = 0;
    m_worstLateness = 0;
    m_clock.start();
    m_timer.start();
}

void LatencyProbe::stop()
{
    m_timer.stop();
    const qint64 now = m_clock.elapsed();
    if (now - m_lastTick > IntervalMs) {
        noteTickAt(now);
    }
}

void LatencyProbe::onTick()
{
    noteTickAt(m_clock.elapsed());
}

void LatencyProbe::noteTickAt(qint64 now)
{
    // Counted from the previous tick, not from a fixed schedule: a tick 180 ms after the last one
    // is 130 ms late.
    m_worstLateness = qMax(m_worstLateness, now - m_lastTick - IntervalMs);
    m_lastTick = now;
}
