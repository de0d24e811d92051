/*
 * Polls the unit's signal through the link worker and shows each sample as a reading, statistics
 * and a plot. Requests go out as queued signals, except for the stop, which is a direct call;
 * samples and the state of the watch come back as signals. m_polling says what the window wants
 * and m_watching what the worker has confirmed, and samples count only under the latter. All
 * labels are derived from the stored samples and these flags, so they can be rebuilt at any time,
 * as a language change does.
 */
#include "CtSignalMeterWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QVBoxLayout>

#include "CtDeviceOperation.h"
#include "CtSerialPortThread.h"
#include "CtSignalPlot.h"

namespace {
const int readingPointSize = 28;
// A reading is joined to the one before when it comes within this many intervals of it.
const int joinIntervals = 3;
} // namespace

CtSignalMeterWindow::CtSignalMeterWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // Closing deletes the window, so a pointer kept elsewhere must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The parts come first, as retranslateTexts() writes to each of them.
    createParts();
    connectWorker();
    retranslateTexts();
}

CtSignalMeterWindow::~CtSignalMeterWindow()
{
    // Does nothing after a normal close, which has already paused. Otherwise the labels it updates
    // still exist, because QWidget's destructor deletes the children later.
    onPause();
}

QVector<int> CtSignalMeterWindow::intervalChoicesMs()
{
    // The order matters: the first entry is the default, and createParts() sorts its own copy for
    // the list.
    return {1000, 500, 2000, 5000, 10000};
}

QString CtSignalMeterWindow::linkHeldReason()
{
    return tr("Waits while the signal meter polls the unit: pause or close the meter first.");
}

void CtSignalMeterWindow::createParts()
{
    m_readingLabel = new QLabel(this);
    QFont large = m_readingLabel->font();
    large.setPointSize(readingPointSize);
    large.setBold(true);
    m_readingLabel->setFont(large);
    m_bandLabel = new QLabel(this);
    QFont band = m_bandLabel->font();
    band.setPointSize(readingPointSize / 2);
    band.setBold(true);
    m_bandLabel->setFont(band);
    m_statisticsLabel = new QLabel(this);
    m_stateLabel = new QLabel(this);
    m_plot = new CtSignalPlot(this);
    m_intervalLabel = new QLabel(this);
    m_intervalChoice = new QComboBox(this);
    QVector<int> choices = intervalChoicesMs();
    std::sort(choices.begin(), choices.end());
    for (const int ms : choices) {
        // Only the value is set here; retranslateTexts() writes the text.
        m_intervalChoice->addItem(QString(), ms);
    }
    // Found by value, since sorting moved the default: 1000 ms is now at index 1, behind 500.
    m_intervalChoice->setCurrentIndex(m_intervalChoice->findData(intervalChoicesMs().first()));
    m_intervalLabel->setBuddy(m_intervalChoice);
    m_pauseButton = new QPushButton(this);
    m_saveButton = new QPushButton(this);
    m_closeButton = new QPushButton(this);

    auto *readingRow = new QHBoxLayout;
    readingRow->addWidget(m_readingLabel);
    readingRow->addWidget(m_bandLabel, 1);
    auto *controls = new QHBoxLayout;
    controls->addWidget(m_intervalLabel);
    controls->addWidget(m_intervalChoice);
    controls->addStretch(1);
    controls->addWidget(m_pauseButton);
    controls->addWidget(m_saveButton);
    controls->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(readingRow);
    layout->addWidget(m_statisticsLabel);
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_stateLabel);
    layout->addLayout(controls);

    // Connected after the default is selected, because onIntervalChosen() ends in showState(),
    // which needs the buttons created further up. The join limit is therefore set by hand at the
    // end: 3 * 1000 = 3000 ms.
    connect(m_intervalChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CtSignalMeterWindow::onIntervalChosen);
    connect(m_pauseButton, &QPushButton::clicked, this, &CtSignalMeterWindow::onTogglePause);
    connect(m_saveButton, &QPushButton::clicked, this, &CtSignalMeterWindow::onSaveCsv);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *pause = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(pause, &QShortcut::activated, this, &CtSignalMeterWindow::onTogglePause);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    m_plot->setJoinLimitMs(joinIntervals * intervalMs());
}

void CtSignalMeterWindow::connectWorker()
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    // Queued, so the slot runs in the thread the worker object belongs to and the window does not
    // wait for it. Queued arguments are copied, which requires CtDeviceOperation to be known to
    // Qt's meta-type system.
    connect(this, &CtSignalMeterWindow::sigStartWatch, worker, &CtSerialPortThread::onStartWatch,
            Qt::QueuedConnection);
    connect(this, &CtSignalMeterWindow::sigSetWatchInterval, worker,
            &CtSerialPortThread::onSetWatchInterval, Qt::QueuedConnection);
    // The default connection type queues a signal emitted in another thread, so onSample() and
    // onWatchRunning() touch the widgets in the window's own thread.
    connect(worker, &CtSerialPortThread::sigWatchSample, this, &CtSignalMeterWindow::onSample);
    connect(worker, &CtSerialPortThread::sigWatchRunning, this,
            &CtSignalMeterWindow::onWatchRunning);
}

int CtSignalMeterWindow::intervalMs() const
{
    return m_intervalChoice->currentData().toInt();
}

void CtSignalMeterWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events can come more than once. When samples or a stop reason exist, showing the window
    // again does not restart a meter that was paused or has stopped.
    if (!m_polling && m_samples.isEmpty() && m_stopReason.isEmpty()) {
        startPolling();
    }
}

void CtSignalMeterWindow::closeEvent(QCloseEvent *event)
{
    onPause();
    QWidget::closeEvent(event);
}

void CtSignalMeterWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
    }
    QWidget::changeEvent(event);
}

void CtSignalMeterWindow::startPolling()
{
    m_polling = true;
    // Cleared before showState(), which would otherwise go on reporting the old stop and keep the
    // pause button disabled.
    m_stopReason.clear();
    emit sigStartWatch(CtDeviceOperation(CtDeviceOperation::SignalQuery), intervalMs());
    showState();
}

void CtSignalMeterWindow::onResume()
{
    if (!m_polling) {
        startPolling();
    }
}

void CtSignalMeterWindow::onPause()
{
    if (!m_polling) {
        return;
    }
    // Cleared before the worker is told, so that its report of the end is not taken for a watch
    // that ended of itself.
    m_polling = false;
    CtSerialPortThread::getInstance()->onStopWatch();
    showState();
}

void CtSignalMeterWindow::onTogglePause()
{
    // The button is disabled in this state, but the Space shortcut still gets here.
    if (!m_stopReason.isEmpty()) {
        return;
    }
    if (m_polling) {
        onPause();
    } else {
        onResume();
    }
}

// The running watch takes the new interval from its next sample on.
void CtSignalMeterWindow::onIntervalChosen()
{
    // The plot has one limit for all its samples, including those taken at the former interval:
    // 5000 ms gives 15000, 500 ms gives 1500.
    m_plot->setJoinLimitMs(joinIntervals * intervalMs());
    if (m_polling) {
        emit sigSetWatchInterval(intervalMs());
    }
    showState();
}

void CtSignalMeterWindow::onSample(const CtSignalSample &sample)
{
    // Tests the worker's confirmation, not m_polling: a sample that arrives after a pause but
    // before the worker reports the end is still recorded.
    if (!m_watching) {
        return;
    }
    // Samples without a strength are stored too, so they reach the CSV file and break the plotted
    // line; the statistics leave them out.
    m_samples.append(sample);
    m_plot->addSample(sample);
    const CtSignalReading &reading = sample.reading;
    if (reading.hasRssi()) {
        const int dbm = reading.dbm();
        // The first reading sets both limits, as the initial 0 would otherwise remain the highest
        // above negative strengths. After -71 and -66 the limits are those two values and the sum
        // is -137. The count goes up last because both tests need its old value.
        m_lowestDbm = m_readings == 0 ? dbm : qMin(m_lowestDbm, dbm);
        m_highestDbm = m_readings == 0 ? dbm : qMax(m_highestDbm, dbm);
        m_sumDbm += dbm;
        ++m_readings;
    }
    showReading(reading);
    showStatistics();
    showState();
}

// The watch the worker runs is this window's while it polls; one that ended of itself (a lost
// unit, a closed port) stops the meter with its reason.
void CtSignalMeterWindow::onWatchRunning(bool running, const QString &reason)
{
    m_watching = running && m_polling;
    // An end without a reason changes m_watching alone, so the late report of a paused watch does
    // not cancel polling that was resumed meanwhile.
    if (!running && !reason.isEmpty() && m_polling) {
        m_polling = false;
        m_stopReason = reason;
    }
    showState();
}

void CtSignalMeterWindow::showReading(const CtSignalReading &reading)
{
    const QColor colour = CtSignalPlot::bandColour(reading.band());
    const QString style = QStringLiteral("color: %1;").arg(colour.name());
    m_readingLabel->setStyleSheet(style);
    m_bandLabel->setStyleSheet(style);
    if (reading.hasRssi()) {
        m_readingLabel->setText(tr("%1 dBm").arg(reading.dbm()));
        m_bandLabel->setText(
            tr("rssi %1, %2").arg(reading.rssi()).arg(CtSignalReading::bandText(reading.band())));
    } else {
        m_readingLabel->setText(tr("- dBm"));
        // Before the first sample the reading is a default one, and the label stays empty.
        // onSample() stores its sample before calling this, so a failed first sample does show its
        // problem.
        m_bandLabel->setText(m_samples.isEmpty() ? QString() : reading.problem());
    }
    m_readingLabel->setAccessibleDescription(m_readingLabel->text());
    m_bandLabel->setAccessibleDescription(m_bandLabel->text());
}

void CtSignalMeterWindow::showStatistics()
{
    if (m_readings == 0) {
        m_statisticsLabel->setText(tr("Lowest -, mean -, highest - dBm"));
        return;
    }
    // Divided as a double to keep the fraction: -137 over 2 readings gives -68.5.
    const double mean = double(m_sumDbm) / m_readings;
    m_statisticsLabel->setText(tr("Lowest %1, mean %2, highest %3 dBm")
                                   .arg(m_lowestDbm)
                                   .arg(mean, 0, 'f', 1)
                                   .arg(m_highestDbm));
}

void CtSignalMeterWindow::showState()
{
    m_pauseButton->setText(m_polling ? tr("Pause") : tr("Resume"));
    // A meter stopped by its unit's loss has no link left to poll.
    m_pauseButton->setEnabled(m_stopReason.isEmpty());
    m_saveButton->setEnabled(!m_samples.isEmpty());
    QString state;
    // The first case that applies wins: a stop reason hides the paused state, since a stopped
    // meter does not poll either, and a failed last sample hides the interval.
    if (!m_stopReason.isEmpty()) {
        state = tr("Stopped: %1").arg(m_stopReason);
    } else if (!m_polling) {
        state = tr("Paused");
    } else if (!m_samples.isEmpty() && !m_samples.last().reading.hasRssi()) {
        state = tr("%1 at %2: a gap in the plot")
                    .arg(m_samples.last().reading.problem(),
                         m_samples.last().time.toString(QStringLiteral("hh:mm:ss")));
    } else {
        state = tr("Polling every %1 s").arg(intervalMs() / 1000.0);
    }
    m_stateLabel->setText(state);
    m_stateLabel->setAccessibleDescription(state);
}

void CtSignalMeterWindow::retranslateTexts()
{
    setWindowTitle(tr("Signal meter"));
    m_intervalLabel->setText(tr("&Interval:"));
    for (int i = 0; i < m_intervalChoice->count(); ++i) {
        // Item data stays in milliseconds and the text shows seconds: 500 becomes 0.5. Changing a
        // text does not change the selection.
        m_intervalChoice->setItemText(
            i, tr("%1 s").arg(m_intervalChoice->itemData(i).toInt() / 1000.0));
    }
    m_saveButton->setText(tr("Save CSV..."));
    m_closeButton->setText(tr("Close"));
    m_readingLabel->setAccessibleName(tr("Current signal strength"));
    m_bandLabel->setAccessibleName(tr("Current rssi and band"));
    m_statisticsLabel->setAccessibleName(tr("Lowest, mean and highest strength"));
    m_stateLabel->setAccessibleName(tr("Meter state"));
    m_plot->setAccessibleName(tr("Signal of the last ten minutes"));
    m_intervalChoice->setAccessibleName(tr("Polling interval"));
    m_pauseButton->setAccessibleName(tr("Pause or resume polling"));
    m_saveButton->setAccessibleName(tr("Save the samples as CSV"));
    m_closeButton->setAccessibleName(tr("Close the signal meter"));
    // Reading, statistics and state contain translated words, so they are rebuilt from the stored
    // data.
    showReading(m_samples.isEmpty() ? CtSignalReading() : m_samples.last().reading);
    showStatistics();
    showState();
}

void CtSignalMeterWindow::onSaveCsv()
{
    // Samples keep arriving while the dialog is open; the file gets those present when saveCsv()
    // runs.
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Save CSV"), QDir::homePath() + QStringLiteral("/signal.csv"),
        tr("CSV files (*.csv)"));
    if (fileName.isEmpty()) {
        return;
    }
    QString problem;
    if (!saveCsv(fileName, &problem)) {
        QMessageBox::warning(
            this, tr("Save CSV"),
            tr("%1 was not saved: %2").arg(QDir::toNativeSeparators(fileName), problem));
    }
}

bool CtSignalMeterWindow::saveCsv(const QString &fileName, QString *problem) const
{
    // QSaveFile writes to a temporary file and replaces the target in commit(). Returning before
    // that discards the new data and leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *problem = file.errorString();
        return false;
    }
    QByteArray text = CtSignalSample::csvHeader().toUtf8() + '\n';
    for (const CtSignalSample &sample : m_samples) {
        text += sample.csvLine().toUtf8() + '\n';
    }
    // The order of the tests matters: commit() runs only after the whole text was accepted.
    if (file.write(text) != text.size() || !file.commit()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}
