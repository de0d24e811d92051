#ifndef SIGNALMETERPROBE_H
#define SIGNALMETERPROBE_H

#include <QList>
#include <QObject>

#include <atomic>

class CtSignalMeterWindow;
class MainWidget;

// Opens the signal meter of the real main window, logged in to a unit, and measures it: how
// long a sample takes from the unit's answer (where the link worker has judged it) to the
// plot's paint, how long the plot takes to paint, and what the window's process spends while
// the meter polls.
class SignalMeterProbe : public QObject
{
    Q_OBJECT
public:
    explicit SignalMeterProbe(MainWidget *window, QObject *parent = nullptr);
    ~SignalMeterProbe() override;

    // Presses the Operation page's Signal meter button; false when no meter opened.
    bool open();
    void close();
    // The answer-to-paint time of each of so many samples taken at the interval.
    QList<double> answerToPaintMs(int intervalMs, int samples);
    // The median time of the plot's own paint, over so many paints of it.
    double paintMs(int paints);
    // The CPU time of this process, in per cent of one core, while the meter polls at the
    // interval for so many seconds.
    double pollingCpuPercent(int intervalMs, int seconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseInterval(int intervalMs);

    MainWidget *m_window;
    CtSignalMeterWindow *m_meter = nullptr;
    // When the latest sample was judged, in microseconds of the boot clock; 0 once painted.
    std::atomic<qint64> m_answeredUs{0};
    QList<double> m_latencies;
};

#endif // SIGNALMETERPROBE_H
