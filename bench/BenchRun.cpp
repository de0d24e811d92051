/*
 * Times the configuration window and rx3xx-cli against simulated units and prints the figures,
 * each beside its target where it has one, as a Markdown table. The window is created by the
 * start-up measurement and kept in one session for the later ones. The reads store a listing per
 * model, which the writes and the applying of listings use afterwards, so they must come first.
 * Most line timings are repeated by a plain peer on a unit of its own, which gives the byte count
 * for the wire time and a time to compare with. A figure that cannot be taken becomes a failure
 * row and the run goes on. The exit status is 1 if the table has failures.
 */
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
#include <sys/resource.h>
#include <vector>

#include "CliProcess.h"
#include "CtProtocol.h"
#include "MainWidget.h"
#include "PeerExchange.h"
#include "ProcessUsage.h"
#include "PxPaths.h"
#include "SignalMeterProbe.h"
#include "SimulatorProcess.h"
#include "WindowSession.h"

namespace {
// The first model is also the one used for the writes, the idle time and the device logs; the
// others are only read and applied.
const QStringList Models = {"RX-300", "RX-300-V", "RX-330-V"};
// The slower rate makes the wire time twelve times as long.
const QList<int> ReadBaudRates = {115200, 9600};
const int WriteBaud = 115200;
const int FewChangedParameters = 3;
const int LogBaud = 115200;
// The unit's log lines run about 20 bytes (five-digit number, event, CR LF): about 256 KiB,
// a long log of about 10 MB at the fastest rate the port offers, and one sent as fast as the
// port takes it (no baud rate: the pseudo-terminal's own speed).
const int DeviceLogLines = 12866;
const int LongLogBaud = 921600;
const int LongLogLines = 500000;
const int UnpacedLogLines = 300000;
// Also the number of runs for each side of the parallel backup. An odd count makes the median a
// value that was really measured.
const int ReadRepeats = 3;
const int WriteRepeats = 3;
const int ApplyRounds = 5;
const int IdleSeconds = 20;
// The event loop runs this long before the idle CPU is counted, so that work left over from the
// writes is not charged to it.
const int SettleMs = 1000;
// rx3xx-cli backs up this many units at once, each on a thread of its own.
const int CliUnits = 8;
const int CliBaud = 115200;
const double CliTargetRatio = 1.5;
// The station's record may cost a fleet backup at most this much.
const double RecordTargetRatio = 1.05;
const int RecordRepeats = 5;
// Handed to every single exchange of the peer, so it must outlast the longest paced log: 500000
// lines of about 20 bytes take some 108 s at 921600 baud.
const int PeerTimeoutMs = 240000;
// The signal meter: samples taken twice a second for the answer-to-paint time, then a watch at
// one a second for the CPU it costs; rx3xx-cli watches as long, once a second.
const int MeterFastIntervalMs = 500;
const int MeterSamples = 20;
const int PlotPaints = 50;
const int WatchIntervalMs = 1000;
const int WatchSeconds = 20;
const double AnswerToPaintLimitMs = 16;
const double WatchCpuLimitPercent = 1;

// The targets: a read within 5 % and 10 ms of its wire time, a write within 30 % of the peer,
// the short log within 2 % and the long one within 5 % of its wire time.
const double ReadWireRatio = 1.05;
// Added on top of the ratio: a read with a wire time of 1000 ms may take 1.05 * 1000 + 10 = 1060
// ms.
const double ReadAllowanceMs = 10;
const double WritePeerRatio = 1.3;
const double LogWireRatio = 1.02;
const double LongLogWireRatio = 1.05;
const double LatenessLimitMs = 16;
const double StartUpLimitMs = 150;
// In units of 1000000 bytes, unlike the limits for the logs below, which are in KiB.
const double PeakMemoryLimitMB = 50;
const double IdleLimitPercent = 0.1;
const qint64 LogPeakResidentLimitKiB = 100 * 1024;
const qint64 UnpacedLogPeakResidentLimitKiB = 120 * 1024;

// 11520 bytes at 115200 baud take 1000 ms. The check of the baud rate also avoids a division by
// zero for the unpaced log, which passes 0.
double wireMs(qint64 bytes, int baud)
{
    // 10 bits a character: start bit, 8 data bits, stop bit; no baud rate, no wire time.
    return baud > 0 ? bytes * 10 * 1000.0 / baud : 0;
}

// A baud rate of 0 is passed on as it is; it is how the unpaced log is requested from the unit.
QStringList unitOptions(const QString &model, int baud)
{
    return {"--type", model, "--baud", QString::number(baud)};
}

// Works on its own copy, so the caller's list keeps its order. With an even count the upper of the
// two middle values is taken: 1, 2, 3, 4 gives 3. An empty list gives 0, which would pass a "less
// than" target, so callers rule that case out first.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Goes to standard error, so that standard output holds nothing but the table and can be
// redirected to a file.
void progress(const QString &text)
{
    QTextStream(stderr) << "bench: " << text << "\n";
}

// Waits without blocking: timers, paints and port events of the window go on meanwhile, which a
// plain sleep would hold up.
void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

BenchRun::BenchRun(QObject *parent) : QObject(parent) {}

// The session goes before the window it was built on. The directories are removed last, so that
// anything put there while the window is being destroyed goes too.
BenchRun::~BenchRun()
{
    delete m_session;
    delete m_window;
    removeFilesBesideExecutable();
}

// The order matters: start-up creates the window, the reads supply the listings, and the memory
// figure has to be taken before the logs because the peak of a process never falls. With
// onlySignal just the start-up and the two signal measurements are made.
int BenchRun::run(bool onlySignal)
{
    // Settings left by an earlier run would otherwise be there when the window starts.
    removeFilesBesideExecutable();
    measureStartUp();
    // The window exists by now even if the start-up figure failed, since it is created before
    // anything there can return.
    m_session = new WindowSession(m_window);
    if (onlySignal) {
        measureSignalMeter();
        measureCommandLineWatch();
        m_session->close();
        QTextStream(stdout) << m_table.toMarkdown();
        return m_table.hasFailures() ? 1 : 0;
    }
    measureReads();
    measurePeakMemory();
    measureWriteAndIdle();
    measureDeviceLog(LogBaud, DeviceLogLines, LogWireRatio, LogPeakResidentLimitKiB);
    measureDeviceLog(LongLogBaud, LongLogLines, LongLogWireRatio, LogPeakResidentLimitKiB);
    // No baud rate and no ratio: this log has no wire time, so only its lateness and its memory
    // are held to a limit.
    measureDeviceLog(0, UnpacedLogLines, 0, UnpacedLogPeakResidentLimitKiB);
    measureApplyingListings();
    measureCommandLineBackups();
    measureRecordedFleetBackup();
    measureSignalMeter();
    measureCommandLineWatch();
    m_session->close();
    QTextStream(stdout) << m_table.toMarkdown();
    return m_table.hasFailures() ? 1 : 0;
}

// Notes the time of the first paint event sent to the window itself, at the moment it is delivered
// and before the window handles it. A negative m_firstPaintMs means none has come yet, so later
// paints change nothing. The event is passed on, and the window paints as usual.
bool BenchRun::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && m_firstPaintMs < 0) {
        m_firstPaintMs = ProcessUsage::bootClockMs();
    }
    return QObject::eventFilter(watched, event);
}

void BenchRun::measureStartUp()
{
    const QString figure = QStringLiteral("Start-up: process start to first paint of the window");
    m_window = new MainWidget;
    // Installed before show(), so that the first paint cannot be missed.
    m_window->installEventFilter(this);
    m_window->show();
    const double startMs = ProcessUsage::processStartMs();
    // The wait runs for at most 10 s. A negative start time means it could not be found out, and a
    // difference taken from it would be meaningless.
    if (!WindowSession::waitFor([this] { return m_firstPaintMs >= 0; }, 10000) || startMs < 0) {
        m_table.addFailure(figure, QStringLiteral("no paint or no process start time"));
        return;
    }
    m_window->removeEventFilter(this);
    const double startUpMs = m_firstPaintMs - startMs;
    m_table.addAbsolute(figure, BenchTable::formatMs(startUpMs),
                        QStringLiteral("< %1 ms").arg(StartUpLimitMs), startUpMs < StartUpLimitMs);
}

// Each pair of model and baud rate gets a new session, then three reads through the window and the
// same three listings through the peer. A failure costs only that pair its rows; the loop goes on
// with the next.
void BenchRun::measureReads()
{
    for (const QString &model : Models) {
        for (int baud : ReadBaudRates) {
            const QString figure = QStringLiteral("Read %1 at %2 baud").arg(model).arg(baud);
            progress(figure);
            if (!m_session->start(unitOptions(model, baud), baud)) {
                m_table.addFailure(figure, QStringLiteral("no session with the unit"));
                continue;
            }
            QList<double> toResult;
            QList<double> toPages;
            for (int repeat = 0; repeat < ReadRepeats; ++repeat) {
                const WindowSession::ReadTiming timing = m_session->read();
                // Leaves toResult short, which is what turns the figure into a failure below; the
                // peer still runs first.
                if (!timing.ok) {
                    break;
                }
                toResult << timing.toResultMs;
                toPages << timing.toPagesMs;
                // Kept per model, the latest read replacing the earlier one. The writes and
                // measureApplyingListings take their listings from here.
                m_listings.insert(model, timing.listing);
            }
            const PeerRun peer = runPeer(unitOptions(model, baud),
                                         {CtProtocol::listingCommand().toUtf8()}, ReadRepeats);
            if (toResult.size() < ReadRepeats || !peer.ok) {
                m_table.addFailure(figure, QStringLiteral("a read failed"));
                continue;
            }
            const double wire = wireMs(peer.lineBytes, baud);
            const QString name =
                QStringLiteral("%1 (%2 bytes), press to ").arg(figure).arg(peer.lineBytes);
            const QString target = QStringLiteral("<= %1 x wire + %2 ms")
                                       .arg(ReadWireRatio, 0, 'f', 2)
                                       .arg(ReadAllowanceMs);
            // Two rows from the same reads, held to the same limit: one up to the result signal,
            // one up to the filled pages.
            for (const auto &end : {qMakePair(QStringLiteral("sigReadResult"), median(toResult)),
                                    qMakePair(QStringLiteral("pages filled"), median(toPages))}) {
                m_table.addTiming(name + end.first, end.second, wire, peer.ms, target,
                                  end.second <= ReadWireRatio * wire + ReadAllowanceMs);
            }
        }
    }
}

// Converts KiB to units of 1000000 bytes: 48828 KiB are just under 50 MB and pass, 48829 KiB are
// just over and fail.
void BenchRun::measurePeakMemory()
{
    const double megabytes = ProcessUsage::peakResidentKiB() * 1024 / 1.0e6;
    m_table.addAbsolute(QStringLiteral("Peak resident memory after the reads"),
                        QStringLiteral("%1 MB").arg(megabytes, 0, 'f', 1),
                        QStringLiteral("< %1 MB").arg(PeakMemoryLimitMB),
                        megabytes < PeakMemoryLimitMB);
}

// The idle time comes last because it needs the open port and the running session that the second
// write leaves behind.
void BenchRun::measureWriteAndIdle()
{
    const QString model = Models.first();
    measureWrite(model, -1);
    measureWrite(model, FewChangedParameters);
    measureIdle();
}

// A write of the parameters changed in the window: every one of the listing (count < 0) or the
// first count of them.
void BenchRun::measureWrite(const QString &model, int count)
{
    const QString which = count < 0 ? QStringLiteral("every parameter")
                                    : QStringLiteral("%1 changed parameters").arg(count);
    const QString figure = QStringLiteral("Write of %1 of %2 at %3 baud, preview's OK to queue "
                                          "drained")
                               .arg(which, model)
                               .arg(WriteBaud);
    progress(figure);
    // The write starts from a new unit that has been read once; if the session does not start, the
    // read is not tried.
    if (!m_session->start(unitOptions(model, WriteBaud), WriteBaud) || !m_session->read().ok) {
        m_table.addFailure(figure, QStringLiteral("no session with the unit"));
        return;
    }
    // Median of the repeats, each changing the same parameters again; the worst lateness of all.
    QStringList unchanged;
    WindowSession::WriteTiming timing;
    QList<double> durations;
    qint64 worstLatenessMs = 0;
    for (int repeat = 0; repeat < WriteRepeats; ++repeat) {
        unchanged = m_session->changeParameters(m_listings.value(model), count);
        timing = m_session->write();
        // A write without lines counts as a failure too: there would be nothing for the peer to
        // repeat and nothing to compare.
        if (!timing.ok || timing.lines.isEmpty()) {
            m_table.addFailure(figure, QStringLiteral("the queue did not drain"));
            return;
        }
        durations << timing.durationMs;
        worstLatenessMs = qMax(worstLatenessMs, timing.worstLatenessMs);
    }
    // The peer sends the very lines the window sent in its last repeat, so both times are for the
    // same commands.
    QList<QByteArray> commands;
    for (const QString &line : timing.lines) {
        commands << line.toUtf8();
    }
    const PeerRun peer = runPeer(unitOptions(model, WriteBaud), commands, WriteRepeats);
    if (!peer.ok) {
        m_table.addFailure(figure, QStringLiteral("the peer's write failed"));
        return;
    }
    QString name = QStringLiteral("%1 (%2 lines").arg(figure).arg(timing.lines.size());
    if (timing.unconfirmed > 0) {
        name += QStringLiteral(", %1 refused").arg(timing.unconfirmed);
    }
    // Mentioned only for the write of every parameter, where it explains why fewer lines were sent
    // than the listing has parameters.
    if (count < 0 && !unchanged.isEmpty()) {
        name += QStringLiteral(", %1 unchangeable").arg(unchanged.size());
    }
    const double durationMs = median(durations);
    // The wire time is shown for information; the target is the peer's time. If the peer needs
    // 1000 ms, the window may take 1300 ms.
    m_table.addTiming(name + QStringLiteral(")"), durationMs, wireMs(peer.lineBytes, WriteBaud),
                      peer.ms, QStringLiteral("<= %1 x peer").arg(WritePeerRatio, 0, 'f', 2),
                      durationMs <= WritePeerRatio * peer.ms);
    addLateness(figure, worstLatenessMs);
}

// Relies on the session measureWrite left open; it starts none of its own.
void BenchRun::measureIdle()
{
    const QString figure = QStringLiteral("Idle CPU over %1 s, port open, automatic-login poll "
                                          "running")
                               .arg(IdleSeconds);
    progress(figure);
    runEventLoopFor(SettleMs);
    // Without the poll the CPU time would be lower than the figure's name promises, so the row
    // fails instead.
    if (!m_session->autoLoginTimerRunning()) {
        m_table.addFailure(figure, QStringLiteral("the automatic-login timer is not running"));
        return;
    }
    QElapsedTimer wall;
    const double cpuBefore = ProcessUsage::cpuTimeMs();
    wall.start();
    runEventLoopFor(IdleSeconds * 1000);
    const double cpuMs = ProcessUsage::cpuTimeMs() - cpuBefore;
    // CPU time as a share of the wall time. Over 20 s the limit of 0.1 % means that less than 20
    // ms of CPU may be used.
    const double percent = cpuMs * 100 / wall.elapsed();
    m_table.addAbsolute(
        figure, QStringLiteral("%1 % (%2 ms CPU)").arg(percent, 0, 'f', 3).arg(cpuMs, 0, 'f', 0),
        QStringLiteral("< %1 % of one core").arg(IdleLimitPercent), percent < IdleLimitPercent);
}

// The log's time is held against its wire time where the unit paces it (ratio > 0), against the
// peer only where it is sent as fast as the port takes it.
void BenchRun::measureDeviceLog(int baud, int lines, double wireRatio, qint64 peakLimitKiB)
{
    const QString rate =
        baud > 0 ? QStringLiteral("%1 baud").arg(baud) : QStringLiteral("full port speed");
    const QString figure =
        QStringLiteral("Device log of %1 lines at %2 via Read Log").arg(lines).arg(rate);
    progress(figure);
    // The same options start the window's unit and the peer's, so both send a log of the same
    // length at the same pace.
    const QStringList options =
        unitOptions(Models.first(), baud) + QStringList{"--log-lines", QString::number(lines)};
    // For the unpaced log the unit is told 0, while the session is still given a real rate for the
    // port.
    if (!m_session->start(options, baud > 0 ? baud : LongLogBaud)) {
        m_table.addFailure(figure, QStringLiteral("no session with the unit"));
        return;
    }
    const WindowSession::LogTiming timing = m_session->readDeviceLog();
    // The peak of the whole run so far: the log read may only have raised it.
    const qint64 peakKiB = ProcessUsage::peakResidentKiB();
    // Runs after the peak was taken, because the peer receives the whole log into this process's
    // own memory. The peaks of later logs do include that of the earlier peers.
    const PeerRun peer = runPeer(options, {CtProtocol::deviceLogCommand().toUtf8()}, 1, false);
    if (!timing.ok || !peer.ok) {
        m_table.addFailure(figure, QStringLiteral("the log was not read whole"));
        return;
    }
    const double wire = wireMs(peer.lineBytes, baud);
    const QString name =
        QStringLiteral("%1 (%2 bytes), press to read finished").arg(figure).arg(timing.replyBytes);
    if (wireRatio > 0) {
        m_table.addTiming(name, timing.durationMs, wire, peer.ms,
                          QStringLiteral("<= %1 x wire").arg(wireRatio, 0, 'f', 2),
                          timing.durationMs <= wireRatio * wire);
    } else {
        // A row without a target that always passes; it shows the window's time beside the peer's.
        m_table.addTiming(name, timing.durationMs, wire, peer.ms, QString(), true);
    }
    addLateness(figure, timing.worstLatenessMs);
    m_table.addAbsolute(QStringLiteral("%1: peak resident memory").arg(figure),
                        QStringLiteral("%1 MiB").arg(peakKiB / 1024.0, 0, 'f', 1),
                        QStringLiteral("< %1 MiB").arg(peakLimitKiB / 1024),
                        peakKiB < peakLimitKiB);
}

// Shared by the writes and the logs. It shows how long the work kept the GUI thread from serving a
// timer that was due.
void BenchRun::addLateness(const QString &figure, qint64 worstLatenessMs)
{
    m_table.addAbsolute(QStringLiteral("%1: worst lateness of a 50 ms GUI timer").arg(figure),
                        BenchTable::formatMs(worstLatenessMs),
                        QStringLiteral("< %1 ms").arg(LatenessLimitMs),
                        worstLatenessMs < LatenessLimitMs);
}

// The same exchanges made by the plain peer, against a unit of its own started with the same
// options; the median of the repeats, and the bytes of both directions of one of them.
BenchRun::PeerRun BenchRun::runPeer(const QStringList &options, const QList<QByteArray> &commands,
                                    int repeats, bool errorEnds)
{
    // Returned as it is on every early exit, without ok being set, so callers must check ok before
    // using the time or the bytes.
    PeerRun run;
    SimulatorProcess unit;
    // Declared after the unit, so that it is destroyed first on every return and lets go of the
    // port while the unit still exists.
    PeerExchange peer;
    // Logged in before the timing starts, as the window is: the unit has noticed its peer.
    if (!unit.start(options) || !peer.open(unit.portName()) ||
        peer.exchange(CtProtocol::loginCommand().toUtf8(), true, PeerTimeoutMs).isEmpty()) {
        return run;
    }
    QList<double> durations;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        qint64 bytes = 0;
        QElapsedTimer clock;
        clock.start();
        // One clock spans all commands of a repeat, and each command waits for the reply to the
        // one before. An empty reply gives up the whole run.
        for (const QByteArray &command : commands) {
            const QByteArray reply = peer.exchange(command, errorEnds, PeerTimeoutMs);
            if (reply.isEmpty()) {
                return run;
            }
            bytes += command.size() + reply.size();
        }
        durations << clock.nsecsElapsed() / 1.0e6;
        // Replaced, not added up, so the wire time worked out from it is that of one repeat, as
        // the median is.
        run.lineBytes = bytes;
    }
    peer.close();
    run.ok = true;
    run.ms = median(durations);
    return run;
}

void BenchRun::measureApplyingListings()
{
    progress(QStringLiteral("Applying listings to the pages"));
    QMap<QString, QList<double>> durations;
    // Each model follows another, so every application also changes the device type.
    for (int round = 0; round < ApplyRounds; ++round) {
        for (const QString &model : m_listings.keys()) {
            QElapsedTimer clock;
            clock.start();
            // A direct connection runs the slot before the call returns, so the clock covers all
            // its work. The slot is found by its name at run time: renaming it in the window would
            // still compile.
            QMetaObject::invokeMethod(m_window, "onGetParameters", Qt::DirectConnection,
                                      Q_ARG(QString, m_listings.value(model)));
            durations[model] << clock.nsecsElapsed() / 1.0e6;
            // Lets the repaints caused by this listing happen outside the clock, so that they do
            // not fall into the next application's time.
            runEventLoopFor(50);
        }
    }
    // Goes through the models and not the stored listings, so that a model whose reads failed
    // shows up as a failure and is not silently left out.
    for (const QString &model : Models) {
        const QString figure =
            QStringLiteral("Apply the %1 listing to the pages (onGetParameters)").arg(model);
        if (!m_listings.contains(model)) {
            m_table.addFailure(figure, QStringLiteral("no listing was read"));
            continue;
        }
        const double ms = median(durations.value(model));
        m_table.addAbsolute(figure, BenchTable::formatMs(ms), QStringLiteral("< 50 ms"), ms < 50);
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
    // Keeps all units running until the method returns, so every run of the command line meets the
    // same eight.
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList allPorts;
    for (int i = 0; i < CliUnits; ++i) {
        units.push_back(std::make_unique<SimulatorProcess>());
        if (!units.back()->start({"--baud", QString::number(CliBaud)})) {
            m_table.addFailure(figure, QStringLiteral("a simulated unit did not start"));
            return;
        }
        allPorts << "-p" << units.back()->portName();
    }
    QTemporaryDir files;
    // Gives the median time of three runs, or -1 as soon as one ends with an error; the check
    // below catches that before the ratio is formed.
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
    // Each port takes two entries, "-p" and its name, so the first two entries are the first unit
    // alone.
    const double oneMs = timeBackups(allPorts.mid(0, 2), files.filePath("one.cfg"));
    const double allMs = timeBackups(allPorts, files.filePath("all"));
    if (oneMs <= 0 || allMs <= 0) {
        m_table.addFailure(figure, QStringLiteral("a backup failed"));
        return;
    }
    // If one unit takes 1000 ms, all eight together may take 1500 ms; one after the other they
    // would need about 8000 ms.
    const double ratio = allMs / oneMs;
    m_table.addAbsolute(figure,
                        QStringLiteral("%1 (one unit %2, %3 x)")
                            .arg(BenchTable::formatMs(allMs), BenchTable::formatMs(oneMs))
                            .arg(ratio, 0, 'f', 2),
                        QStringLiteral("<= %1 x one unit").arg(CliTargetRatio, 0, 'f', 2),
                        ratio <= CliTargetRatio);
}

// The same fleet backup with the station's record (a SQLite file, the IMEI query of each unit
// and the writer thread) and without it (--no-record); the runs alternate, so that a drift of
// the machine falls on both; medians of five each.
void BenchRun::measureRecordedFleetBackup()
{
    const QString figure =
        QStringLiteral("rx3xx-cli backup of %1 units at %2 baud, record on against off")
            .arg(CliUnits)
            .arg(CliBaud);
    progress(figure);
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList ports;
    for (int i = 0; i < CliUnits; ++i) {
        units.push_back(std::make_unique<SimulatorProcess>());
        // The index is padded to five digits, so each unit has an IMEI of its own with 15 digits:
        // unit 3 gets 861234567000003.
        if (!units.back()->start(
                {"--baud", QString::number(CliBaud), "--imei",
                 QStringLiteral("8612345670%1").arg(i, 5, 10, QLatin1Char('0'))})) {
            m_table.addFailure(figure, QStringLiteral("a simulated unit did not start"));
            return;
        }
        ports << "-p" << units.back()->portName();
    }
    QTemporaryDir files;
    // All runs with the record are given the same file, in a temporary directory that is removed
    // at the end.
    const QStringList on{"--record", files.filePath("record.sqlite")};
    const QStringList off{"--no-record"};
    QList<double> onTimes;
    QList<double> offTimes;
    for (int repeat = 0; repeat < RecordRepeats; ++repeat) {
        for (const QStringList &record : {off, on}) {
            const CliProcess::Result run = CliProcess::run(
                record + ports +
                QStringList{"-b", QString::number(CliBaud), "backup", files.filePath("fleet")});
            // One failed run ends the measurement, as the two medians would no longer rest on the
            // same number of runs.
            if (run.exitCode != 0) {
                m_table.addFailure(figure, QStringLiteral("a backup failed: ") + run.standardError);
                return;
            }
            (record == on ? onTimes : offTimes) << run.elapsedMs;
        }
    }
    const double onMs = median(onTimes);
    const double offMs = median(offTimes);
    const double ratio = onMs / offMs;
    m_table.addAbsolute(figure,
                        QStringLiteral("%1 (off %2, %3 x)")
                            .arg(BenchTable::formatMs(onMs), BenchTable::formatMs(offMs))
                            .arg(ratio, 0, 'f', 3),
                        QStringLiteral("<= %1 x off").arg(RecordTargetRatio, 0, 'f', 2),
                        ratio <= RecordTargetRatio);
}

// Needs the window and its session, and starts a new unit for them. Three figures are taken with
// one open meter: the time from answer to paint, the time of a single paint, and the CPU used
// while polling.
void BenchRun::measureSignalMeter()
{
    const QString figure = QStringLiteral("Signal meter, a sample every %1 ms: the unit's answer "
                                          "to the plot's paint")
                               .arg(MeterFastIntervalMs);
    progress(figure);
    if (!m_session->start({"--csq", "walk:1"}, 115200)) {
        m_table.addFailure(figure, QStringLiteral("no session with the unit"));
        return;
    }
    SignalMeterProbe probe(m_window);
    if (!probe.open()) {
        m_table.addFailure(figure, QStringLiteral("the meter did not open"));
        return;
    }
    const QList<double> latencies = probe.answerToPaintMs(MeterFastIntervalMs, MeterSamples);
    // Missing samples are a failure in themselves; the check also makes sure that the search for
    // the worst one has a list to look through.
    if (latencies.size() < MeterSamples) {
        m_table.addFailure(figure, QStringLiteral("%1 samples painted").arg(latencies.size()));
        return;
    }
    // The worst sample decides whether the target is met; the median is only shown beside it.
    const double worst = *std::max_element(latencies.cbegin(), latencies.cend());
    m_table.addAbsolute(
        figure + QStringLiteral(" (%1 samples)").arg(latencies.size()),
        QStringLiteral("median %1, worst %2")
            .arg(BenchTable::formatMs(median(latencies)), BenchTable::formatMs(worst)),
        QStringLiteral("< %1 ms").arg(AnswerToPaintLimitMs), worst < AnswerToPaintLimitMs);
    const double paint = probe.paintMs(PlotPaints);
    m_table.addAbsolute(
        QStringLiteral("Signal meter: one paint of the plot (median of %1)").arg(PlotPaints),
        BenchTable::formatMs(paint), QStringLiteral("< %1 ms").arg(AnswerToPaintLimitMs),
        paint < AnswerToPaintLimitMs);
    const QString idle =
        QStringLiteral("Signal meter polling once a second: CPU over %1 s").arg(WatchSeconds);
    progress(idle);
    // Over 20 s the limit of 1 % of one core comes to 200 ms of CPU.
    const double percent = probe.pollingCpuPercent(WatchIntervalMs, WatchSeconds);
    m_table.addAbsolute(idle, QStringLiteral("%1 %").arg(percent, 0, 'f', 3),
                        QStringLiteral("< %1 % of one core").arg(WatchCpuLimitPercent),
                        percent < WatchCpuLimitPercent);
}

namespace {
// User and system time of the child processes that have ended and been waited for, in
// milliseconds: 1 s and 250000 microseconds give 1250. It is a running total over the whole bench,
// so only the difference of two calls says something about one child.
double childrenCpuMs()
{
    struct rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}
} // namespace

// The child's CPU is counted once it has ended; the unit keeps running meanwhile, so its own is
// not counted with it.
void BenchRun::measureCommandLineWatch()
{
    const QString figure = QStringLiteral("rx3xx-cli op signal --watch, once a second for %1 s: "
                                          "CPU")
                               .arg(WatchSeconds);
    progress(figure);
    SimulatorProcess unit;
    if (!unit.start({"--csq", "walk:2"})) {
        m_table.addFailure(figure, QStringLiteral("the simulated unit did not start"));
        return;
    }
    // Taken after the unit has started, so that the children of earlier measurements drop out of
    // the difference.
    const double cpuBefore = childrenCpuMs();
    // The interval is passed in seconds, so 1000 ms become "1"; with a count of 20 the process
    // ends by itself, which the CPU figure depends on.
    const CliProcess::Result run =
        CliProcess::run({"-p", unit.portName(), "op", "signal", "--watch", "--interval",
                         QString::number(WatchIntervalMs / 1000.0), "--count",
                         QString::number(WatchSeconds), "--json"});
    const double cpuMs = childrenCpuMs() - cpuBefore;
    // A run time of 0 is turned away as well, since the percentage is divided by it.
    if (run.exitCode != 0 || run.elapsedMs <= 0) {
        m_table.addFailure(figure, QStringLiteral("the watch failed"));
        return;
    }
    const double percent = cpuMs * 100 / run.elapsedMs;
    m_table.addAbsolute(figure,
                        QStringLiteral("%1 % (%2 ms CPU in %3)")
                            .arg(percent, 0, 'f', 3)
                            .arg(cpuMs, 0, 'f', 0)
                            .arg(BenchTable::formatMs(run.elapsedMs)),
                        QStringLiteral("< %1 % of one core").arg(WatchCpuLimitPercent),
                        percent < WatchCpuLimitPercent);
}

// Deletes the three directories with whatever they hold, at the start of a run and again when the
// bench is destroyed. The names are appended directly, so the path has to end with a separator. A
// directory that does not exist is no error.
void BenchRun::removeFilesBesideExecutable()
{
    const QString directory = PxPaths::getInstance()->getPath(PxPaths::ApplicationDirectory);
    QDir(directory + QStringLiteral("settings")).removeRecursively();
    QDir(directory + QStringLiteral("log")).removeRecursively();
    QDir(directory + QStringLiteral("record")).removeRecursively();
}
