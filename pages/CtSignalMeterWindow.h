#ifndef CTSIGNALMETERWINDOW_H
#define CTSIGNALMETERWINDOW_H

#include <QVector>
#include <QWidget>

#include "CtSignalSample.h"

class CtDeviceOperation;
class CtSignalPlot;
class QComboBox;
class QLabel;
class QPushButton;

// The signal meter: a window of its own, beside the main window and not modal, that has the
// link worker watch the signal of the connected unit at the interval the user picks, and shows
// the current reading large in its band's colour, the lowest, mean and highest strength since
// it started, and the last ten minutes as a plot. Pause stops the polling (and so frees the
// link for the other actions), Resume starts it again; Save CSV writes every sample so far;
// closing the window stops the polling. Space pauses and resumes, Esc closes.
class CtSignalMeterWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CtSignalMeterWindow(QWidget *parent = nullptr);
    // A meter that goes with its main window, never closed, stops the polling too.
    ~CtSignalMeterWindow() override;

    // The intervals the user may pick, in milliseconds; the first is the one it starts with.
    static QVector<int> intervalChoicesMs();

    // Why the other actions wait while a meter polls, for their tooltips.
    static QString linkHeldReason();

    bool isPolling() const { return m_polling; }
    int intervalMs() const;
    const QVector<CtSignalSample> &samples() const { return m_samples; }
    CtSignalPlot *plot() const { return m_plot; }
    // Writes every sample so far as CSV, whole or not at all; false with the reason when not.
    bool saveCsv(const QString &fileName, QString *problem) const;

public slots:
    // Starts the polling; the samples so far stay.
    void onResume();
    void onPause();
    void onTogglePause();

signals:
    void sigStartWatch(const CtDeviceOperation &operation, int intervalMs);
    void sigSetWatchInterval(int intervalMs);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onSample(const CtSignalSample &sample);
    void onWatchRunning(bool running, const QString &reason);
    void onIntervalChosen();
    void onSaveCsv();

private:
    void createParts();
    void connectWorker();
    void retranslateTexts();
    void showReading(const CtSignalReading &reading);
    void showStatistics();
    void showState();
    // Polling is wanted; the worker's report of its watch follows.
    void startPolling();

    CtSignalPlot *m_plot = nullptr;
    QLabel *m_readingLabel = nullptr;
    QLabel *m_bandLabel = nullptr;
    QLabel *m_statisticsLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QComboBox *m_intervalChoice = nullptr;
    QPushButton *m_pauseButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_closeButton = nullptr;

    QVector<CtSignalSample> m_samples;
    bool m_polling = false;
    // The worker's watch is ours and runs.
    bool m_watching = false;
    // Why the polling stopped of itself, shown until it starts again.
    QString m_stopReason;
    // Of the samples with a strength since the start.
    int m_readings = 0;
    int m_lowestDbm = 0;
    int m_highestDbm = 0;
    qint64 m_sumDbm = 0;
};

#endif // CTSIGNALMETERWINDOW_H
