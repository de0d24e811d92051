#include "CtCommonOperationsWidget.h"

#include "CtDeviceModel.h"
#include "CtParametersManager.h"
#include "CtProtocol.h"
#include "CtSerialPortThread.h"
#include "CtWaitingExchange.h"
#include "PxLogCategories.h"
#include "PxPushButton.h"

#include <QMessageBox>

namespace {
struct ButtonEntry
{
    const char *text;
    QPoint place;
};

// Indexed by CtCommonOperationsWidget::Operation. Time set keeps its place while hidden.
const ButtonEntry Buttons[] = {
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Reading Detection"), {30, 20}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Detection Signal"), {130, 20}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Read Log"), {230, 20}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Return To Factory"), {330, 20}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Test Version"), {430, 20}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Restart"), {30, 68}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "IMEI"), {130, 68}},
    {QT_TRANSLATE_NOOP("CtCommonOperationsWidget", "Time set"), {230, 68}},
};

// The operations that only send their command; the reply shows in the log pane. One that takes
// the unit out of service asks first.
struct PlainOperation
{
    CtCommonOperationsWidget::Operation operation;
    QString (*command)();
    const char *question;
};

const PlainOperation PlainOperations[] = {
    {CtCommonOperationsWidget::ReadingDetection, &CtProtocol::simCardCommand, nullptr},
    {CtCommonOperationsWidget::DetectionSignal, &CtProtocol::signalCommand, nullptr},
    {CtCommonOperationsWidget::TestVersion, &CtProtocol::versionCommand, nullptr},
    {CtCommonOperationsWidget::Restart, &CtProtocol::restartCommand,
     QT_TRANSLATE_NOOP("CtCommonOperationsWidget",
                       "Restart the unit now? It stops its work until it has started again.")},
    {CtCommonOperationsWidget::Imei, &CtProtocol::imeiCommand, nullptr},
};

const char FactoryQuestion[] = QT_TRANSLATE_NOOP(
    "CtCommonOperationsWidget",
    "Return the unit to its factory settings? Every parameter it holds is replaced.");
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
    for (const PlainOperation &plain : PlainOperations) {
        const QString command = plain.command();
        const char *question = plain.question;
        connect(m_buttons[plain.operation], &PxPushButton::sigClicked, this,
                [this, command, question] {
                    if (question == nullptr || confirmed(tr(question))) {
                        sendOnWorker(command);
                    }
                });
    }
    connect(m_buttons[TimeSet], &PxPushButton::sigClicked, this,
            &CtCommonOperationsWidget::onTimeSet);
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    connect(m_buttons[ReadLog], &PxPushButton::sigClicked, worker, &CtSerialPortThread::onReadLog);
    connect(m_buttons[ReturnToFactory], &PxPushButton::sigClicked, this,
            &CtCommonOperationsWidget::onReturnToFactory);
}

void CtCommonOperationsWidget::placeButtons()
{
    for (int i = 0; i < OperationCount; ++i)
        m_buttons[i]->move(Buttons[i].place);
}

void CtCommonOperationsWidget::setButtonsEnabled(bool enabled)
{
    for (PxPushButton *button : m_buttons)
        button->setEnabled(enabled);
}

void CtCommonOperationsWidget::setClock(const std::function<QDateTime()> &clock)
{
    m_clock = clock;
}

// The clock is read at the click, on this thread; only the finished line travels to the worker,
// so nothing of this page is touched there, even when the page is gone before the line is sent.
void CtCommonOperationsWidget::onTimeSet()
{
    const QString command = CtProtocol::timeSetCommand(m_clock());
    qCDebug(lcPages) << Q_FUNC_INFO << command;
    sendOnWorker(command);
}

// The exchange is queued to the worker's thread, behind whatever it is doing, so the window
// stays responsive while the unit answers.
void CtCommonOperationsWidget::sendOnWorker(const QString &command)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    QMetaObject::invokeMethod(
        worker, [worker, command] { worker->sendAtCommandThenReadLines(command); },
        Qt::QueuedConnection);
}

// Asked of the user before an operation that takes the unit out of service; No is the answer
// that Enter or a hasty click gives.
bool CtCommonOperationsWidget::confirmed(const QString &question)
{
    return QMessageBox::question(this, tr("Tips"), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void CtCommonOperationsWidget::onReturnToFactory()
{
    if (!confirmed(tr(FactoryQuestion)))
        return;
    // The window waits for the reset under its wait overlay. The read-back is posted to the
    // worker, which owns the serial device.
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    const QStringList lines = CtWaitingExchange::getInstance()->run(CtProtocol::factoryCommand());
    if (worker->judgeAtCommandReturn(lines) == CtReplyVerdict::Verdict::Success)
        QMetaObject::invokeMethod(worker, &CtSerialPortThread::onReadParameters,
                                  Qt::QueuedConnection);
}

void CtCommonOperationsWidget::onAdjustTimeSet()
{
    const int type = CtParametersManager::getInstance()->getDeviceTypeIndex();
    PxPushButton *timeSet = m_buttons[TimeSet];
    if (CtDeviceModel::isKnown(type)) {
        timeSet->setEnabled(CtDeviceModel::hasTimeSet(type));
        timeSet->setVisible(CtDeviceModel::hasTimeSet(type));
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
            &CtCommonOperationsWidget::onAdjustTimeSet);
}
