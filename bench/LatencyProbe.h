#ifndef LATENCYPROBE_H
#define LATENCYPROBE_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A 50 ms timer on the thread it lives on (the user-interface thread) that notes how much
// later than due each of its ticks came: the worst lateness is how long that thread was
// kept from its events.
class LatencyProbe : public QObject
{
    Q_OBJECT
public:
    explicit LatencyProbe(QObject *parent = nullptr);

    void start();
    // Also counts the time since the last tick, so a block at the very end is seen.
    void stop();
    qint64 worstLatenessMs() const { return m_worstLateness; }

private slots:
    void onTick();

private:
    void noteTickAt(qint64 now);

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    qint64 m_worstLateness = 0;
};

#endif // LATENCYPROBE_H
