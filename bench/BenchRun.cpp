#include "BenchRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "CliProcess.h"
#include "MainWidget.h"
#include "ProcessUsage.h"
#include "PxPaths.h"
#include "PxUtility.h"
#include "SimulatorProcess.h"
#include "WindowSession.h"

namespace {
const QStringList Models = {"RX-300", "RX-300-V", "RX-330-V"};
const QList<int> ReadBaudRates = {115200, 9600};
const int WriteBaud = 115200;
const int LogBaud = 115200;
// The unit's log lines run about 20 bytes (five-digit number, event, CR LF): about 256 KiB,
// and a long log of about 10 MB at the fastest rate the port offers.
const int DeviceLogLines = 12866;
const int LongLogBaud = 921600;
const int LongLogLines = 500000;
const qint64 LogPeakResidentLimitKiB = 100 * 1024;
const int ReadRepeats = 3;
const int ApplyRounds = 5;
const int IdleSeconds = 20;
const int SettleMs = 1000;
// rx3xx-cli backs up this many units at once, each on a thread of its own.
const int CliUnits = 8;
const int CliBaud = 115200;
const double CliTargetRatio = 1.5;

// The link's poll intervals: the listing's and every other command's.
const double ListingPollMs = 300;
const double CommandPollMs = 60;
const double TargetRatio = 1.05;
// The unit's reply to an accepted setting line.
const int AcceptedReplyBytes = 4;

double wireMs(qint64 bytes, int baud)
{
    // 10 bits a character: start bit, 8 data bits, stop bit.
    return bytes * 10 * 1000.0 / baud;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void progress(const QString &text)
{
    QTextStream(stderr) << "bench: " << text << "\n";
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

BenchRun::BenchRun(QObject *parent) : QObject(parent) {}

BenchRun::~BenchRun()
{
    delete session;
    delete window;
    removeFilesBesideExecutable();
}

int BenchRun::run()
{
    removeFilesBesideExecutable();
    measureStartUp();
    session = new WindowSession(window);
    measureReads();
    measurePeakMemory();
    measureWriteAndIdle();
    measureDeviceLog(LogBaud, DeviceLogLines);
    measureDeviceLog(LongLogBaud, LongLogLines);
    measureApplyingListings();
    measureCommandLineBackups();
    session->close();
    QTextStream(stdout) << table.toMarkdown();
    return table.hasFailures() ? 1 : 0;
}

bool BenchRun::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Paint && firstPaintMs < 0) {
        firstPaintMs = ProcessUsage::bootClockMs();
    }
    return QObject::eventFilter(watched, event);
}

void BenchRun::measureStartUp()
{
    const QString figure = QStringLiteral("Start-up: process start to first paint of the window");
    window = new MainWidget;
    window->installEventFilter(this);
    window->show();
    const double startMs = ProcessUsage::processStartMs();
    if (!WindowSession::waitFor([this] { return firstPaintMs >= 0; }, 10000) || startMs < 0) {
        table.addFailure(figure, QStringLiteral("no paint or no process start time"));
        return;
    }
    window->removeEventFilter(this);
    const double startUpMs = firstPaintMs - startMs;
    table.addAbsolute(figure, BenchTable::formatMs(startUpMs), QStringLiteral("< 400 ms"),
                      startUpMs < 400);
}

void BenchRun::measureReads()
{
    for (const QString &model : Models) {
        for (int baud : ReadBaudRates) {
            const QString figure = QStringLiteral("Read %1 at %2 baud").arg(model).arg(baud);
            progress(figure);
            if (!session->start({"--type", model, "--baud", QString::number(baud)}, baud)) {
                table.addFailure(figure, QStringLiteral("no session with the unit"));
                continue;
            }
            QList<double> toResult;
            QList<double> toPages;
            for (int repeat = 0; repeat < ReadRepeats; ++repeat) {
                const WindowSession::ReadTiming timing = session->read();
                if (!timing.ok) {
                    break;
                }
                toResult << timing.toResultMs;
                toPages << timing.toPagesMs;
                listings.insert(model, timing.listing);
            }
            if (toResult.size() < ReadRepeats) {
                table.addFailure(figure, QStringLiteral("a read failed"));
                continue;
            }
            const qint64 bytes = listings.value(model).toUtf8().size();
            const double floorMs = wireMs(bytes, baud) + ListingPollMs;
            const QString name = QStringLiteral("%1 (%2 bytes), press to ").arg(figure).arg(bytes);
            table.addRatio(name + "sigReadResult", median(toResult), floorMs, TargetRatio);
            table.addRatio(name + "pages filled", median(toPages), floorMs, TargetRatio);
        }
    }
}

void BenchRun::measurePeakMemory()
{
    const double megabytes = ProcessUsage::peakResidentKiB() * 1024 / 1.0e6;
    table.addAbsolute(QStringLiteral("Peak resident memory after the reads"),
                      QStringLiteral("%1 MB").arg(megabytes, 0, 'f', 1), QStringLiteral("< 80 MB"),
                      megabytes < 80);
}

void BenchRun::measureWriteAndIdle()
{
    const QString model = Models.first();
    const QString figure = QStringLiteral("Write of every parameter of %1 at %2 baud, preview's "
                                          "OK to queue drained")
                               .arg(model)
                               .arg(WriteBaud);
    progress(figure);
    if (!session->start({"--type", model, "--baud", QString::number(WriteBaud)}, WriteBaud) ||
        !session->read().ok) {
        table.addFailure(figure, QStringLiteral("no session with the unit"));
        return;
    }
    const QStringList unchanged = session->changeEveryParameter(listings.value(model));
    const WindowSession::WriteTiming timing = session->write();
    if (!timing.ok || timing.lines.isEmpty()) {
        table.addFailure(figure, QStringLiteral("the queue did not drain"));
    } else {
        double floorMs = 0;
        for (const QString &line : timing.lines) {
            floorMs += CommandPollMs + wireMs(line.toUtf8().size() + AcceptedReplyBytes, WriteBaud);
        }
        QString name = QStringLiteral("%1 (%2 lines").arg(figure).arg(timing.lines.size());
        if (timing.unconfirmed > 0) {
            name += QStringLiteral(", %1 refused").arg(timing.unconfirmed);
        }
        if (!unchanged.isEmpty()) {
            name += QStringLiteral(", %1 unchangeable").arg(unchanged.size());
        }
        table.addRatio(name + QStringLiteral(")"), timing.durationMs, floorMs, TargetRatio);
    }
    measureIdle();
}

void BenchRun::measureIdle()
{
    const QString figure = QStringLiteral("Idle CPU over %1 s, port open, automatic-login poll "
                                          "running")
                               .arg(IdleSeconds);
    progress(figure);
    runEventLoopFor(SettleMs);
    if (!session->autoLoginTimerRunning()) {
        table.addFailure(figure, QStringLiteral("the automatic-login timer is not running"));
        return;
    }
    QElapsedTimer wall;
    const double cpuBefore = ProcessUsage::cpuTimeMs();
    wall.start();
    runEventLoopFor(IdleSeconds * 1000);
    const double cpuMs = ProcessUsage::cpuTimeMs() - cpuBefore;
    const double percent = cpuMs * 100 / wall.elapsed();
    table.addAbsolute(
        figure, QStringLiteral("%1 % (%2 ms CPU)").arg(percent, 0, 'f', 2).arg(cpuMs, 0, 'f', 0),
        QStringLiteral("< 0.5 % of one core"), percent < 0.5);
}

void BenchRun::measureDeviceLog(int baud, int lines)
{
    const QString figure =
        QStringLiteral("Device log of %1 lines at %2 baud via Read Log").arg(lines).arg(baud);
    progress(figure);
    if (!session->start({"--type", Models.first(), "--baud", QString::number(baud), "--log-lines",
                         QString::number(lines)},
                        baud)) {
        table.addFailure(figure, QStringLiteral("no session with the unit"));
        return;
    }
    const WindowSession::LogTiming timing = session->readDeviceLog();
    if (!timing.ok) {
        table.addFailure(figure, QStringLiteral("the log was not read whole"));
        return;
    }
    table.addRatio(
        QStringLiteral("%1 (%2 bytes), press to read finished").arg(figure).arg(timing.replyBytes),
        timing.durationMs, wireMs(timing.replyBytes, baud) + CommandPollMs, TargetRatio);
    table.addAbsolute(QStringLiteral("%1: worst lateness of a 50 ms GUI timer").arg(figure),
                      BenchTable::formatMs(timing.worstLatenessMs), QStringLiteral("< 100 ms"),
                      timing.worstLatenessMs < 100);
    // The peak of the whole run so far: the log read may only have raised it.
    const qint64 peakKiB = ProcessUsage::peakResidentKiB();
    table.addAbsolute(QStringLiteral("%1: peak resident memory").arg(figure),
                      QStringLiteral("%1 MiB").arg(peakKiB / 1024.0, 0, 'f', 1),
                      QStringLiteral("< %1 MiB").arg(LogPeakResidentLimitKiB / 1024),
                      peakKiB < LogPeakResidentLimitKiB);
}

void BenchRun::measureApplyingListings()
{
    progress(QStringLiteral("Applying listings to the pages"));
    QMap<QString, QList<double>> durations;
    // Each model follows another, so every application also changes the device type.
    for (int round = 0; round < ApplyRounds; ++round) {
        for (const QString &model : listings.keys()) {
            QElapsedTimer clock;
            clock.start();
            QMetaObject::invokeMethod(window, "onGetParameters", Qt::DirectConnection,
                                      Q_ARG(QString, listings.value(model)));
            durations[model] << clock.nsecsElapsed() / 1.0e6;
            runEventLoopFor(50);
        }
    }
    for (const QString &model : Models) {
        const QString figure =
            QStringLiteral("Apply the %1 listing to the pages (onGetParameters)").arg(model);
        if (!listings.contains(model)) {
            table.addFailure(figure, QStringLiteral("no listing was read"));
            continue;
        }
        const double ms = median(durations.value(model));
        table.addAbsolute(figure, BenchTable::formatMs(ms), QStringLiteral("< 50 ms"), ms < 50);
    }
}

// Eight units in parallel against one alone: each run is a whole rx3xx-cli process (start, +++,
// the listing, AT+QUIT); median of three runs each.
void BenchRun::measureCommandLineBackups()
{
    const QString figure = QStringLiteral("rx3xx-cli backup of %1 units at %2 baud in parallel, "
                                          "against one unit's")
                               .arg(CliUnits)
                               .arg(CliBaud);
    progress(figure);
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList allPorts;
    for (int i = 0; i < CliUnits; ++i) {
        units.push_back(std::make_unique<SimulatorProcess>());
        if (!units.back()->start({"--baud", QString::number(CliBaud)})) {
            table.addFailure(figure, QStringLiteral("a simulated unit did not start"));
            return;
        }
        allPorts << "-p" << units.back()->portName();
    }
    QTemporaryDir files;
    const auto timeBackups = [&](const QStringList &ports, const QString &path) {
        QList<double> times;
        for (int repeat = 0; repeat < ReadRepeats; ++repeat) {
            const CliProcess::Result run = CliProcess::run(
                ports + QStringList{"-b", QString::number(CliBaud), "backup", path});
            if (run.exitCode != 0) {
                return -1.0;
            }
            times << run.elapsedMs;
        }
        return median(times);
    };
    const double oneMs = timeBackups(allPorts.mid(0, 2), files.filePath("one.cfg"));
    const double allMs = timeBackups(allPorts, files.filePath("all"));
    if (oneMs <= 0 || allMs <= 0) {
        table.addFailure(figure, QStringLiteral("a backup failed"));
        return;
    }
    table.addRatio(figure, allMs, oneMs, CliTargetRatio);
}

void BenchRun::removeFilesBesideExecutable()
{
    const QString directory = PxUtility::getInstance()->getPath(PxPaths::ApplicationDirectory);
    QDir(directory + QStringLiteral("settings")).removeRecursively();
    QDir(directory + QStringLiteral("log")).removeRecursively();
}
