#include "CtCommonOperationsWidget.h"

#include "CtDeviceModel.h"
#include "CtParametersManager.h"
#include "CtSerialPortThread.h"
#include "CtSettings.h"
#include "CtSignalMeterWindow.h"
#include "CtWaitingExchange.h"
#include "PxLogCategories.h"
#include "PxPushButton.h"

#include <QMessageBox>

#include <optional>

namespace {
struct ButtonEntry
{
    const char *text;
    QPoint place;
    // The engine's operation the button runs; none for Read Log, which the worker reads into a
    // file of its own, and for Signal meter, whose window has the worker repeat one.
    std::optional<CtDeviceOperation::Kind> operation;
    // Asked first, when the engine says that the operation must be confirmed.
    const char *question;
    // The window waits for it under its overlay: a factory reset replaces every value the
    // pages show, and none may be edited until it is over.
    bool waited;
};

// Indexed by CtCommonOperationsWidget::Operation. Time set keeps its place while hidden.
const ButtonEntry Buttons[] = {
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Reading Detection"),
     {30, 20},
     CtDeviceOperation::SimCheck,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Detection Signal"),
     {130, 20},
     CtDeviceOperation::SignalQuery,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Read Log"), {230, 20}, {}, nullptr, false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Return To Factory"),
     {330, 20},
     CtDeviceOperation::FactoryReset,
     QT_TRANSLATE_NOOP(
         "CtCommonOperationsWidget",
         "Return the unit to its factory settings? Every parameter it holds is replaced."),
     true},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Test Version"),
     {430, 20},
     CtDeviceOperation::VersionQuery,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Restart"),
     {30, 68},
     CtDeviceOperation::Restart,
     QT_TRANSLATE_NOOP("CtCommonOperationsWidget",
                       "Restart the unit now? It stops its work until it has started again."),
     false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "IMEI"),
     {130, 68},
     CtDeviceOperation::ImeiQuery,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Time set"),
     {230, 68},
     CtDeviceOperation::TimeSet,
     nullptr,
     false},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Signal meter"), {330, 68}, {}, nullptr, false},
};
} // namespace

CtCommonOperationsWidget::CtCommonOperationsWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent), m_clock(&QDateTime::currentDateTime)
{
    for (PxPushButton *&button : m_buttons)
        button = createPushButton();
    connectButtons();
    placeButtons();
    adjustInterface();
}

void CtCommonOperationsWidget::connectButtons()
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    for (int i = 0; i < OperationCount; ++i) {
        const Operation button = Operation(i);
        if (Buttons[button].operation) {
            connect(m_buttons[button], &PxPushButton::sigClicked, this,
                    [this, button] { requestOperation(button); });
        }
    }
    // The size bound is the setting's as the read starts.
    connect(m_buttons[ReadLog], &PxPushButton::sigClicked, this, [worker] {
        worker->setDeviceLogByteLimit(CtSettings::getInstance()->deviceLogByteLimit());
        QMetaObject::invokeMethod(worker, &CtSerialPortThread::onReadLog, Qt::QueuedConnection);
    });
    connect(m_buttons[SignalMeter], &PxPushButton::sigClicked, this,
            &CtCommonOperationsWidget::onOpenSignalMeter);
    connect(worker, &CtSerialPortThread::sigWatchRunning, this,
            &CtCommonOperationsWidget::onWatchRunning);
    connect(this, &CtCommonOperationsWidget::sigRunOperation, worker,
            &CtSerialPortThread::onRunOperation);
}

void CtCommonOperationsWidget::placeButtons()
{
    for (int i = 0; i < OperationCount; ++i)
        m_buttons[i]->move(Buttons[i].place);
}

void CtCommonOperationsWidget::setButtonsEnabled(bool enabled)
{
    m_buttonsEnabled = enabled;
    applyButtonStates();
}

void CtCommonOperationsWidget::onWatchRunning(bool running)
{
    m_linkHeld = running;
    applyButtonStates();
}

void CtCommonOperationsWidget::applyButtonStates()
{
    const QString reason = CtSignalMeterWindow::linkHeldReason();
    for (int i = 0; i < OperationCount; ++i) {
        const bool waits = m_linkHeld && i != SignalMeter;
        m_buttons[i]->setEnabled(m_buttonsEnabled && !waits);
        m_buttons[i]->setToolTip(waits ? reason : QString());
    }
}

// One meter at a time: a second press brings the open one to the front. It is a window of its
// own over the main window, which it neither blocks nor outlives.
void CtCommonOperationsWidget::onOpenSignalMeter()
{
    if (!m_meter) {
        m_meter = new CtSignalMeterWindow(window());
        m_meter->show();
    }
    m_meter->raise();
    m_meter->activateWindow();
}

void CtCommonOperationsWidget::setClock(const std::function<QDateTime()> &clock)
{
    m_clock = clock;
}

// The clock is read at the click, on this thread; only the operation, a value, travels to the
// worker, so nothing of this page is touched there, even when the page is gone before its line
// is sent. The worker judges the reply and starts what follows it; the window waits for the
// operations that replace the pages' values.
void CtCommonOperationsWidget::requestOperation(Operation button)
{
    const ButtonEntry &entry = Buttons[button];
    CtDeviceOperation operation(*entry.operation);
    if (operation.takesTime())
        operation = CtDeviceOperation(*entry.operation, m_clock());
    if (operation.needsConfirmation() && !confirmed(tr(entry.question)))
        return;
    qCDebug(lcPages) << Q_FUNC_INFO << operation.command();
    if (entry.waited)
        CtWaitingExchange::getInstance()->run(operation);
    else
        emit sigRunOperation(operation);
}

// Asked of the user before an operation that takes the unit out of service; No is the answer
// that Enter or a hasty click gives.
bool CtCommonOperationsWidget::confirmed(const QString &question)
{
    return QMessageBox::question(this, tr("Tips"), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// A button whose operation the connected model lacks (Time set without a clock) is hidden and
// keeps its place; a model the tool does not know leaves the buttons as they are.
void CtCommonOperationsWidget::onAdjustToDeviceModel()
{
    const int model = CtParametersManager::getInstance()->getDeviceTypeIndex();
    if (!CtDeviceModel::isKnown(model))
        return;
    for (int i = 0; i < OperationCount; ++i) {
        if (!Buttons[i].operation)
            continue;
        const CtDeviceOperation operation(*Buttons[i].operation);
        if (!operation.isOnEveryModel()) {
            m_buttons[i]->setEnabled(operation.isAvailableFor(model));
            m_buttons[i]->setVisible(operation.isAvailableFor(model));
        }
    }
}

void CtCommonOperationsWidget::retranslateTexts()
{
    setGroupTitle(tr("Operation"));
    for (int i = 0; i < OperationCount; ++i)
        m_buttons[i]->setText(tr(Buttons[i].text));
}

void CtCommonOperationsWidget::adjustInterface()
{
    qCDebug(lcPages) << Q_FUNC_INFO << "adjustInterface";
    connect(CtParametersManager::getInstance(), &CtParametersManager::sigAdjustSize, this,
            &CtCommonOperationsWidget::onAdjustToDeviceModel);
}
