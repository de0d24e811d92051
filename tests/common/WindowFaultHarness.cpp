/*
 * Operates the main window through its own widgets, by clicks and typed text, and waits in the
 * event loop until the window shows the expected state. A message handler installed for the
 * harness's lifetime collects the traces in one process-wide store, guarded by a mutex because the
 * worker thread writes there too. The usual path is openAndLogIn(), which starts a unit, opens its
 * port and logs in, and then readParameters(). A new unit is started only after the port of the
 * one before has closed.
 */
#include "WindowFaultHarness.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include "CtLogInformationConfigurationWidget.h"
#include "CtPromptWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"

namespace {
// Every trace of the process, from either thread, since the first harness.
struct Traces
{
    QMutex mutex;
    QStringList messages;
    int fromOtherThreads = 0;
    QtMessageHandler previousHandler = nullptr;
};

// The store is static, so the handler and the static readers reach it without a harness, and its
// traces outlive one.
Traces &tracesOf()
{
    static Traces traces;
    return traces;
}

void recordTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Traces &traces = tracesOf();
    {
        // The lock ends with this block, before the previous handler is called: a handler that
        // itself logged a message would otherwise wait for the mutex its own thread holds.
        QMutexLocker locker(&traces.mutex);
        traces.messages << message;
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            ++traces.fromOtherThreads;
        }
    }
    // The traces are for the checks; only warnings and worse go on to the test output.
    const bool quiet = type == QtDebugMsg || type == QtInfoMsg;
    if (!quiet && traces.previousHandler != nullptr) {
        traces.previousHandler(type, context, message);
    }
}
} // namespace

WindowFaultHarness::WindowFaultHarness(const std::function<void()> &settingsBeforeWindow)
{
    // The tool's traces are off by default: the checks need every one of them.
    QLoggingCategory::setFilterRules(QStringLiteral("rx3xx.*.debug=true"));
    // Installed before the window is made, so that the traces of its construction are recorded as
    // well.
    tracesOf().previousHandler = qInstallMessageHandler(recordTrace);
    if (settingsBeforeWindow) {
        settingsBeforeWindow();
    }
    window = std::make_unique<MainWidget>();
    window->show();
    answerer.answerEvery("CtChangePreviewDialog", DialogAnswerer::acceptPreview());
}

WindowFaultHarness::~WindowFaultHarness()
{
    // Port, unit and window go while the handler is still installed, so their closing traces are
    // kept too.
    closePortAndUnit();
    window.reset();
    qInstallMessageHandler(tracesOf().previousHandler);
}

QStringList WindowFaultHarness::promptLines() const
{
    // An empty prompt gives a list with one empty text, not an empty list.
    return region<CtPromptWidget>()->findChild<QTextEdit *>()->toPlainText().split("\n");
}

QString WindowFaultHarness::logText() const
{
    return region<CtLogInformationConfigurationWidget>()->findChild<QTextEdit *>()->toPlainText();
}

// Buttons are told apart by their "ActionType" property; the result is null when none carries the
// type.
PxPushButton *WindowFaultHarness::action(int type) const
{
    for (PxPushButton *button : region<CtActionBar>()->findChildren<PxPushButton *>()) {
        if (button->property("ActionType").toInt() == type) {
            return button;
        }
    }
    return nullptr;
}

QString WindowFaultHarness::enabledButtons() const
{
    QString mask;
    // Position follows the action's number: "0111111" means Login disabled and the six after it
    // enabled. Each type in the range needs a button, as the result of action() is used unchecked.
    for (int type = Login; type <= Translate; ++type) {
        mask += action(type)->isEnabled() ? '1' : '0';
    }
    return mask;
}

void WindowFaultHarness::press(int type)
{
    // A click goes through the widget's event handling, so a disabled button does nothing, as for
    // a user.
    QTest::mouseClick(action(type), Qt::LeftButton);
}

QComboBox *WindowFaultHarness::portChoice() const
{
    return region<CtSerialPortConfigurationWidget>()
        ->findChild<PxLabelAndComboBox *>("portChoice")
        ->comboBox();
}

PxPushButton *WindowFaultHarness::openButton() const
{
    return region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>("openButton");
}

// The button text is compared with its translation in the panel's own context, so the check does
// not depend on the language in use.
bool WindowFaultHarness::panelShowsClosed() const
{
    return portChoice()->isEnabled() &&
           openButton()->text() ==
               QCoreApplication::translate("CtSerialPortConfigurationWidget", "Open");
}

PxCountingDownWidget *WindowFaultHarness::waitOverlay() const
{
    return region<PxCountingDownWidget>();
}

void WindowFaultHarness::clickOpenButton()
{
    QTest::mouseClick(openButton(), Qt::LeftButton);
}

void WindowFaultHarness::openPort(const QString &name)
{
    QLineEdit *edit = portChoice()->lineEdit();
    // Selecting the old name first makes the typed one replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, name);
    clickOpenButton();
}

bool WindowFaultHarness::startUnit(const QStringList &options, const QMap<QString, QString> &values)
{
    if (!closePortAndUnit()) {
        return false;
    }
    unit = std::make_unique<SimulatorProcess>();
    // The values are written first, because the simulator takes them up only when it starts.
    return (values.isEmpty() || unit->writeState(values)) && unit->start(options);
}

bool WindowFaultHarness::openAndLogIn(const QStringList &options,
                                      const QMap<QString, QString> &values)
{
    if (!startUnit(options, values)) {
        return false;
    }
    openPort(unit->portName());
    // qWaitFor keeps the event loop running, so results queued from the worker thread can arrive.
    // Here status 1 is awaited after opening, 2 after the login.
    if (!QTest::qWaitFor([this] { return status() == 1; }, 5000)) {
        return false;
    }
    press(Login);
    return QTest::qWaitFor([this] { return status() == 2; }, 8000);
}

bool WindowFaultHarness::readParameters()
{
    press(Read);
    return QTest::qWaitFor(
        [this] { return status() == 3 && enabledButtons() == QLatin1String("0111111"); }, 10000);
}

// The open button also closes, so it is clicked only when the panel does not show closed. The unit
// ends after the port has closed; if that does not happen within 10 seconds, the unit is kept and
// the result is false.
bool WindowFaultHarness::closePortAndUnit()
{
    if (!panelShowsClosed()) {
        clickOpenButton();
        if (!QTest::qWaitFor([this] { return panelShowsClosed(); }, 10000)) {
            return false;
        }
    }
    unit.reset();
    return true;
}

// False for an unknown label and for a parameter shown as a combo box. The text is set directly,
// without key events.
bool WindowFaultHarness::setValue(const QString &label, const QString &value)
{
    PxLabelAndLineEdit *lineEdit = Registry::edit(label);
    if (lineEdit == nullptr) {
        return false;
    }
    lineEdit->setText(value);
    return true;
}

QString WindowFaultHarness::settingsText()
{
    QFile file(KeptFolder::settingsFolder() + "settings.ini");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString WindowFaultHarness::traceText()
{
    // The worker thread may be adding a trace at this moment, so the list is read under the lock.
    QMutexLocker locker(&tracesOf().mutex);
    return tracesOf().messages.join("\n");
}

int WindowFaultHarness::workerThreadTraces()
{
    QMutexLocker locker(&tracesOf().mutex);
    return tracesOf().fromOtherThreads;
}
