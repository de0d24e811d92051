#ifndef BENCHRUN_H
#define BENCHRUN_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "BenchTable.h"

class MainWidget;
class WindowSession;

// Measures the tool's figures one after the other in this process, with one main window
// for the whole run, and prints them as one table. The window is created first, so the
// start-up figure is that of a fresh process.
class BenchRun : public QObject
{
    Q_OBJECT
public:
    explicit BenchRun(QObject *parent = nullptr);
    ~BenchRun() override;

    // Every figure in turn; the table goes to standard output, progress to standard error.
    // Zero when every figure could be measured.
    // With onlySignal, the figures of the signal watch alone.
    int run(bool onlySignal = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PeerRun
    {
        bool ok = false;
        double ms = 0;
        qint64 lineBytes = 0;
    };

    void measureStartUp();
    void measureReads();
    void measurePeakMemory();
    void measureWriteAndIdle();
    void measureWrite(const QString &model, int count);
    void measureIdle();
    void measureDeviceLog(int baud, int lines, double wireRatio, qint64 peakLimitKiB);
    void addLateness(const QString &figure, qint64 worstLatenessMs);
    static PeerRun runPeer(const QStringList &options, const QList<QByteArray> &commands,
                           int repeats, bool errorEnds = true);
    void measureApplyingListings();
    void measureCommandLineBackups();
    void measureRecordedFleetBackup();
    void measureSignalMeter();
    void measureCommandLineWatch();
    static void removeFilesBesideExecutable();

    MainWidget *m_window = nullptr;
    WindowSession *m_session = nullptr;
    BenchTable m_table;
    // Each model's listing as the read received it.
    QMap<QString, QString> m_listings;
    double m_firstPaintMs = -1;
};

#endif // BENCHRUN_H
