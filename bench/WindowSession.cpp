/*
 * Plays the user's part on the main window and times what follows: an action presses a real button
 * and runs the event loop until a signal of the link worker has come or the time is up. start must
 * have succeeded before read, write or readDeviceLog is called. changeParameters takes the listing
 * that read returned and leaves changed controls behind, which write then sends. The handlers
 * connected for a timing hold references to local variables, so each method disconnects them
 * before it returns.
 */
#include "WindowSession.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <atomic>

#include "ConnectionStatus.h"
#include "CtActionBar.h"
#include "CtCommonOperationsWidget.h"
#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParametersManager.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtSerialPortThread.h"
#include "DialogAnswerer.h"
#include "LatencyProbe.h"
#include "MainWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "PxPaths.h"
#include "PxPushButton.h"
#include "Registry.h"
#include "SimulatorProcess.h"

namespace {
const char *const LineEnd = "\r\n";
const int PollMs = 5;
const int OpenTimeoutMs = 5000;
const int LoginTimeoutMs = 10000;
const int ReadTimeoutMs = 60000;
const int LogTimeoutMs = 240000;
const int WriteTimeoutMsPerLine = 2000;

// Other values for a line edit, nearest first: the number at its end one up or down in the
// same width (ports, identities, the last part of an address), then a changed last character.
QStringList otherTexts(const QString &text)
{
    QStringList texts;
    // The first group is lazy so that the second gets all the digits at the end; a greedy one
    // would leave it just the last digit.
    static const QRegularExpression trailingNumber(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch number = trailingNumber.match(text);
    if (number.hasMatch()) {
        const QString digits = number.captured(2);
        const qlonglong value = digits.toLongLong();
        for (const qlonglong other : {value + 1, value - 1}) {
            if (other >= 0) {
                // Padding keeps leading zeros: "007" gives "008" and "006".
                texts << number.captured(1) +
                             QString::number(other).rightJustified(digits.size(), QLatin1Char('0'));
            }
        }
    }
    texts << text + QLatin1Char('1');
    if (!text.isEmpty()) {
        texts << text.left(text.size() - 1) + (text.endsWith(QLatin1Char('1')) ? "2" : "1");
    }
    texts << QStringLiteral("1");
    return texts;
}

bool changeLineEdit(PxLabelAndLineEdit *control)
{
    const QString old = control->text();
    for (const QString &text : otherTexts(old)) {
        control->setText(text);
        // Both tests are needed: the edit may have altered or cut the text it was given, and a
        // text it kept may still fail its validator.
        if (control->text() == text && control->lineEdit()->hasAcceptableInput()) {
            return true;
        }
    }
    // No candidate was accepted, so the control goes back to its old text and does not count as
    // changed.
    control->setText(old);
    return false;
}

bool changeComboBox(PxLabelAndComboBox *control)
{
    const int count = control->comboBox()->count();
    const QString old = control->currentData().toString();
    // Tries the other entries in turn from the one after the current, wrapping at the end: with
    // four entries and the last one current, it tries 0, 1 and 2. A box with fewer than two
    // entries cannot be changed.
    for (int step = 1; step < count; ++step) {
        const int index = (control->currentIndex() + step) % count;
        // Compares the data, not the index, because another entry with the same data would be no
        // change of the value.
        if (control->comboBox()->itemData(index).toString() != old) {
            control->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

// The page of the tab that holds the widget, made the current tab.
void showTabOf(QWidget *widget, QTabWidget *tabs)
{
    QWidget *page = widget;
    // Climbs from the widget until a parent is one of the tab pages; when none is, the current tab
    // stays as it is.
    while (page != nullptr && tabs->indexOf(page) < 0) {
        page = page->parentWidget();
    }
    if (page != nullptr) {
        tabs->setCurrentWidget(page);
    }
}
} // namespace

WindowSession::WindowSession(MainWidget *window, QObject *parent)
    : QObject(parent), m_window(window)
{
}

WindowSession::~WindowSession()
{
    close();
}

bool WindowSession::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    // Asked before any loop is started, so a condition that already holds returns without handling
    // events.
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    // The end is noticed up to one poll late, so the timed methods take their times in the signal
    // handlers and not after the wait.
    poll.setInterval(PollMs);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    // The loop is the receiver, so a shot still pending when the loop is gone has no effect.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    // Asked again because the condition may have come true between the last poll and the time
    // limit.
    return done();
}

QString WindowSession::deviceLogDirectory()
{
    return PxPaths::getInstance()->getPath(PxPaths::ApplicationDirectory) + QStringLiteral("log/");
}

bool WindowSession::start(const QStringList &unitOptions, int baud)
{
    // Ends an earlier session first, so there is one simulator at a time and the port choice can
    // be edited again.
    close();
    m_unit = new SimulatorProcess(this);
    if (!m_unit->start(unitOptions)) {
        // On this and the later failures the unit stays in m_unit; the next close or start deletes
        // it.
        return false;
    }
    m_window->findChild<CtSerialPortConfigurationWidget *>()
        ->findChild<PxLabelAndComboBox *>(QStringLiteral("baudRateChoice"))
        ->setCurrentText(QString::number(baud));
    QLineEdit *portEdit = portChoice()->lineEdit();
    // The typed name must replace the text already in the edit, not be added to it.
    portEdit->selectAll();
    QTest::keyClicks(portEdit, m_unit->portName());
    QTest::mouseClick(openButton(), Qt::LeftButton);
    // Login is pressed only after the window itself reports the open port, since the press before
    // that would come too early.
    if (!waitFor([this] { return m_window->getStatus() == PortOpened; }, OpenTimeoutMs)) {
        return false;
    }
    QTest::mouseClick(actionButton(Login), Qt::LeftButton);
    return waitFor([this] { return m_window->getStatus() == LoggedIn; }, LoginTimeoutMs);
}

void WindowSession::close()
{
    // A disabled port choice is taken as the sign of an open port; the same button then closes it.
    // Without this test the press would open a port instead.
    if (!portChoice()->isEnabled()) {
        QTest::mouseClick(openButton(), Qt::LeftButton);
        waitFor([this] { return portChoice()->isEnabled(); }, OpenTimeoutMs);
    }
    // The simulator goes last, so that the window has let go of the port before its other end
    // disappears.
    delete m_unit;
    m_unit = nullptr;
}

WindowSession::ReadTiming WindowSession::read()
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    ReadTiming timing;
    QElapsedTimer clock;
    // Atomic because the direct handler writes it on the worker's thread while this thread reads
    // it; handledAt is written and read on this thread alone.
    std::atomic<qint64> resultAt{-1};
    qint64 handledAt = -1;
    // Direct: the time the worker emits; queued after the window's own connections: the
    // time the window has filled the pages and taken the result.
    const QList<QMetaObject::Connection> connections = {
        connect(
            worker, &CtSerialPortThread::sigReadResult, this,
            [&](bool) { resultAt = clock.elapsed(); }, Qt::DirectConnection),
        connect(worker, &CtSerialPortThread::sigGetParamters, this,
                [&](const QString &listing) { timing.listing = listing; }),
        connect(worker, &CtSerialPortThread::sigReadResult, this,
                [&](bool ok) {
                    handledAt = clock.elapsed();
                    timing.ok = ok;
                }),
    };
    // Started after the handlers are connected and just before the press, so no signal can be
    // missed and the connecting is not timed.
    clock.start();
    QTest::mouseClick(actionButton(Read), Qt::LeftButton);
    waitFor([&] { return handledAt >= 0; }, ReadTimeoutMs);
    for (const QMetaObject::Connection &connection : connections) {
        disconnect(connection);
    }
    // A good result from the worker is not enough: the window must also have reached the state
    // that follows a read.
    timing.ok = timing.ok && m_window->getStatus() == ParametersRead;
    timing.toResultMs = resultAt;
    // Stays -1 when the window handled no result in time; ok is false then.
    timing.toPagesMs = handledAt;
    return timing;
}

QStringList WindowSession::changeParameters(const QString &listing, int count)
{
    QStringList unchanged;
    int changed = 0;
    const int deviceType = CtParametersManager::getInstance()->getDeviceTypeIndex();
    for (const QString &line : listing.split(LineEnd, Qt::SkipEmptyParts)) {
        // The label is the text before the first colon; a line without one is taken whole, and is
        // skipped below unless it is registered as a parameter.
        const QString label = line.left(line.indexOf(QLatin1Char(':')));
        CtControlInformation *control = Registry::parameter(label);
        if (control == nullptr) {
            continue;
        }
        if (!control->getParameter().countsFor(deviceType)) {
            continue;
        }
        // A negative count means no limit. Only successful changes are counted: with a count of 5
        // and two controls that refuse, seven parameters are tried.
        if (count >= 0 && changed >= count) {
            break;
        }
        if (changeValue(control)) {
            ++changed;
        } else {
            unchanged << label;
        }
    }
    return unchanged;
}

bool WindowSession::changeValue(CtControlInformation *control)
{
    if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(control->getControl())) {
        return changeLineEdit(lineEdit);
    }
    if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(control->getControl())) {
        return changeComboBox(comboBox);
    }
    // Controls of another kind are left alone, and the caller lists their labels as unchanged.
    return false;
}

WindowSession::WriteTiming WindowSession::write()
{
    WriteTiming timing;
    // Collected before the press, while the changes are still pending; their number also sets the
    // time limit below.
    timing.lines = CtControlsManager::getInstance()->collectChanges().lines;
    QElapsedTimer clock;
    qint64 drainedAt = -1;
    // Every queued line starts the runner once more; the first drained queue ends the write.
    const QMetaObject::Connection connection = connect(
        CtSerialPortThread::getInstance(), &CtSerialPortThread::sigCloseWaitWidget, this, [&] {
            if (drainedAt < 0) {
                drainedAt = clock.elapsed();
            }
        });
    // The preview waits for the user: the write is timed from its OK.
    DialogAnswerer answerer;
    LatencyProbe probe;
    // Set up before the press, because the preview appears as a result of it. Both clocks start
    // just before the preview is accepted, so building and showing it is not part of the figures.
    answerer.answerNext("CtChangePreviewDialog", [&clock, &probe](QWidget *preview) {
        clock.start();
        probe.start();
        DialogAnswerer::acceptPreview()(preview);
    });
    QTest::mouseClick(actionButton(Write), Qt::LeftButton);
    // One line's time is added to the sum, so 10 lines may take 22 s and an empty write still gets
    // 2 s.
    timing.ok =
        waitFor([&] { return drainedAt >= 0; }, WriteTimeoutMsPerLine * (timing.lines.size() + 1));
    // Stopped before anything else is done, so that collecting the remaining changes does not
    // count as lateness.
    probe.stop();
    disconnect(connection);
    timing.worstLatenessMs = probe.worstLatenessMs();
    timing.durationMs = drainedAt;
    // Compares the controls with the known values again: a confirmed line is no longer a change.
    timing.unconfirmed = CtControlsManager::getInstance()->collectChanges().lines.size();
    return timing;
}

WindowSession::LogTiming WindowSession::readDeviceLog()
{
    // Old logs are removed first, so that the single file expected afterwards can only come from
    // this read.
    QDir(deviceLogDirectory()).removeRecursively();
    auto *operations = m_window->findChild<CtCommonOperationsWidget *>();
    // The button sits on a tab page, which has to be the current one for the simulated click to
    // reach a visible button.
    showTabOf(operations, m_window->findChild<CtConfigurationWidget *>()->tabWidget());
    LogTiming timing;
    QElapsedTimer clock;
    qint64 finishedAt = -1;
    const QMetaObject::Connection connection =
        connect(CtSerialPortThread::getInstance(), &CtSerialPortThread::sigReadOff, this,
                [&] { finishedAt = clock.elapsed(); });
    LatencyProbe probe;
    probe.start();
    clock.start();
    QTest::mouseClick(operations->button(CtCommonOperationsWidget::ReadLog), Qt::LeftButton);
    const bool finished = waitFor([&] { return finishedAt >= 0; }, LogTimeoutMs);
    probe.stop();
    disconnect(connection);
    timing.durationMs = finishedAt;
    timing.worstLatenessMs = probe.worstLatenessMs();

    // The worker writes the reply as it came.
    const QFileInfoList logs = QDir(deviceLogDirectory()).entryInfoList({"*.log"}, QDir::Files);
    // No file or more than one leaves ok false and the size 0, although the duration is still
    // reported.
    if (finished && logs.size() == 1) {
        QFile log(logs.first().filePath());
        if (log.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = log.readAll();
            // The log counts as complete only when "OK" stands on a line of its own at the very
            // end, after at least one earlier line end.
            timing.ok = bytes.endsWith("\r\nOK\r\n");
            timing.replyBytes = bytes.size();
        }
    }
    QDir(deviceLogDirectory()).removeRecursively();
    return timing;
}

bool WindowSession::autoLoginTimerRunning() const
{
    for (QTimer *timer : m_window->findChild<CtActionBar *>()->findChildren<QTimer *>()) {
        // The timer is known only by its interval of one second, so any other active timer with
        // that interval below the action bar would count too.
        if (timer->interval() == 1000 && timer->isActive()) {
            return true;
        }
    }
    return false;
}

// Finds the button by its ActionType property and not by its text; null when no button carries the
// type.
PxPushButton *WindowSession::actionButton(int type) const
{
    for (PxPushButton *button :
         m_window->findChild<CtActionBar *>()->findChildren<PxPushButton *>()) {
        if (button->property("ActionType").toInt() == type) {
            return button;
        }
    }
    return nullptr;
}

// Looked up by object name at each call. The names must match those set in the widget, since a
// failed lookup gives null and the chain goes on without a test.
QComboBox *WindowSession::portChoice() const
{
    return m_window->findChild<CtSerialPortConfigurationWidget *>()
        ->findChild<PxLabelAndComboBox *>(QStringLiteral("portChoice"))
        ->comboBox();
}

PxPushButton *WindowSession::openButton() const
{
    return m_window->findChild<CtSerialPortConfigurationWidget *>()->findChild<PxPushButton *>(
        QStringLiteral("openButton"));
}
