#include "MainWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "ConnectionStatus.h"
#include "CtActionBar.h"
#include "CtChangePreviewDialog.h"
#include "CtCommandValue.h"
#include "CtCompareDialog.h"
#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDeviceModel.h"
#include "CtFileMode.h"
#include "CtHistoryDialog.h"
#include "CtImportSelection.h"
#include "CtListingValues.h"
#include "CtLogInformationConfigurationWidget.h"
#include "CtParameterComparison.h"
#include "CtParameterDocument.h"
#include "CtParameterFile.h"
#include "CtParameterValues.h"
#include "CtParametersManager.h"
#include "CtPromptWidget.h"
#include "CtProtocol.h"
#include "CtReplyVerdict.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtSerialPortThread.h"
#include "CtSettingLine.h"
#include "CtSettings.h"
#include "CtSignalMeterWindow.h"
#include "CtTranscriptMask.h"
#include "CtWaitingExchange.h"
#include "CtWindowRecord.h"
#include "PxCountingDownWidget.h"
#include "PxLogCategories.h"
#include "PxMultiLanguage.h"
#include "PxPaths.h"
#include "PxTitleBar.h"
#include "PxUtility.h"

namespace {
const char *const Version = "v" CONFIGTOOL_VERSION;
const char *const ParameterFileName = "RX-3XX";
const char *const ParameterFileSuffix = "cfg";
const int WindowWidth = 1039;
const int WindowHeight = 664;
const int PanelWidth = 400;
const int PanelHeight = 120;
const int ActionBarHeight = 50;
const int WriteWaitBaseSeconds = 2;
const int WriteWaitSecondsPerLine = 7;
const int WaitDelayMs = 300;
} // namespace

MainWidget::MainWidget(QWidget *parent)
    : CtBaseShadowWidget(WindowWidth, WindowHeight, parent), m_status(PortClosed)
{
    m_skinImageDir = PxPaths::getInstance()->getDataPath() + "skin/image/";
    connectSignalToThread();
    createWidgets();
    connectSignalToActionBar();
    createFileActions();
    installStartLanguage();
    createRecord();
    setWindowIcon(QIcon(m_skinImageDir + "icon_logo.png"));
    m_serialPortWidget->focusPortChoice();
    qApp->installEventFilter(this);
}

// While an exchange runs the buttons are disabled and the keyboard focus may have moved on to
// whatever takes it next (the log pane's Clear): an Enter meant for a dialog just closed, or
// pressed again, does nothing there. The wait overlay's Cancel still takes it.
bool MainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_exchangeRunning) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *widget = qobject_cast<QWidget *>(watched);
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (enter && widget != nullptr && widget->window() == this &&
            !m_countingDownWidget->isAncestorOf(widget)) {
            return true;
        }
    }
    return CtBaseShadowWidget::eventFilter(watched, event);
}

// The record's trouble is named in the log pane; Ctrl+H shows what it holds of the unit.
void MainWidget::createRecord()
{
    m_record = new CtWindowRecord(this);
    connect(m_record, &CtWindowRecord::sigProblem, this, &MainWidget::writeLog);
    if (!m_record->setupProblem().isEmpty()) {
        writeLog(m_record->setupProblem());
    }
    auto *history = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(history, &QShortcut::activated, this, &MainWidget::onShowHistory);
}

void MainWidget::onShowHistory()
{
    if (!m_record->isOn()) {
        writeLog(tr("History: the station's record is turned off"));
        return;
    }
    CtHistoryDialog dialog(m_record->target(), m_record->imei(),
                           CtParametersManager::getInstance()->getPortName(),
                           m_record->unitListing(), this);
    dialog.exec();
}

void MainWidget::connectSignalToThread()
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    connect(this, &MainWidget::sigReadParameters, worker, &CtSerialPortThread::onReadParameters);
    connect(this, &MainWidget::sigLogin, worker, &CtSerialPortThread::onLogin);
    connect(this, &MainWidget::sigExit, worker, &CtSerialPortThread::onExit);
    connect(worker, &CtSerialPortThread::sigReadOn, this, &MainWidget::onReadLogStarted);
    connect(worker, &CtSerialPortThread::sigReadOff, this, &MainWidget::onReadLogFinished);
    connect(worker, &CtSerialPortThread::sigGetParamters, this, &MainWidget::onGetParameters);
    connect(worker, &CtSerialPortThread::sigWriteLog, this, &MainWidget::onWriteLog);
    connect(worker, &CtSerialPortThread::sigWriteSuccess, this, &MainWidget::onWriteSuccess);
    connect(worker, &CtSerialPortThread::sigWriteRefused, this, &MainWidget::onWriteRefused);
    CtWaitingExchange *waiting = CtWaitingExchange::getInstance();
    connect(waiting, &CtWaitingExchange::sigWaitStarted, this, &MainWidget::onExchangeWaitStarted);
    connect(waiting, &CtWaitingExchange::sigWaitFinished, this,
            &MainWidget::onExchangeWaitFinished);
    connect(worker, &CtSerialPortThread::sigCloseWaitWidget, this,
            &MainWidget::onWriteQueueDrained);
}

void MainWidget::createWidgets()
{
    QWidget *content = m_contentWidget;
    createTitleBar();

    m_serialPortWidget = new CtSerialPortConfigurationWidget(PanelWidth, PanelHeight, content);
    m_serialPortWidget->move(0, m_titleBar->height());

    const int pagesWidth = content->width() - PanelWidth;
    const int pagesHeight = content->height() - m_titleBar->height() - 40;
    m_configurationWidget = new CtConfigurationWidget(pagesWidth, pagesHeight, content);
    m_configurationWidget->move(PanelWidth, m_titleBar->height());

    m_promptWidget = new CtPromptWidget(pagesWidth, pagesHeight, content);
    m_promptWidget->move(PanelWidth, m_titleBar->height());
    m_configurationWidget->hide();

    m_actionBar = new CtActionBar(pagesWidth, ActionBarHeight, content);
    m_actionBar->move(PanelWidth, m_configurationWidget->y() + m_configurationWidget->height());
    m_actionBar->setStatus(PortClosed);

    m_logWidget = new CtLogInformationConfigurationWidget(
        PanelWidth, content->height() - PanelHeight - m_titleBar->height(), content);
    m_logWidget->move(0, m_serialPortWidget->y() + m_serialPortWidget->height());

    m_countingDownWidget = new PxCountingDownWidget(content->width(), content->height(), content);
    m_countingDownWidget->move(0, 0);
    m_countingDownWidget->stopCounting();
    m_waitDelayTimer = new QTimer(this);
    m_waitDelayTimer->setSingleShot(true);
    m_waitDelayTimer->setInterval(WaitDelayMs);
    connect(m_waitDelayTimer, &QTimer::timeout, this, &MainWidget::onShowPendingWait);

    connect(m_serialPortWidget, &CtSerialPortConfigurationWidget::sigStopTest, this,
            &MainWidget::onStopTest);
    connect(m_actionBar, &CtActionBar::sigButtonClicked, this, &MainWidget::onActionButtonClicked);
    connect(m_serialPortWidget, &CtSerialPortConfigurationWidget::sigTimeStop, m_actionBar,
            &CtActionBar::onStopTimer);
    connect(m_serialPortWidget, &CtSerialPortConfigurationWidget::sigTimeStart, m_actionBar,
            &CtActionBar::onStartTimer);
    connect(m_countingDownWidget, &PxCountingDownWidget::sigTimeout, this,
            &MainWidget::onWaitTimeout);
}

void MainWidget::createTitleBar()
{
    m_titleBar = new PxTitleBar(m_contentWidget);
    m_titleBar->resize(m_contentWidget->width(), m_titleBar->height());
    m_titleBar->setMaximumButtonEnabled(false);
    m_titleBar->setMoveEnabled(true);
    connect(m_titleBar, &PxTitleBar::sigPressed, this, &MainWidget::onTitleBarPressed);
    connect(m_titleBar, &PxTitleBar::sigMove, this, &MainWidget::onTitleBarMoved);
    connect(m_titleBar, &PxTitleBar::sigCloseButtonClicked, this, &MainWidget::onCloseRequested);
    connect(m_titleBar, &PxTitleBar::sigMinimumButtonClicked, this, &QWidget::showMinimized);
    m_titleBar->setIcon(m_skinImageDir + "icon_logo.png");
}

void MainWidget::connectSignalToActionBar()
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    connect(m_countingDownWidget, &PxCountingDownWidget::sigCancel, this,
            &MainWidget::onWaitCancel);
    connect(m_serialPortWidget, &CtSerialPortConfigurationWidget::sigLoginEnable, this,
            &MainWidget::onPortOpenResult);
    connect(m_serialPortWidget, &CtSerialPortConfigurationWidget::sigClose, this,
            &MainWidget::onPortClosed);
    connect(worker, &CtSerialPortThread::sigSerialPortLost, this, &MainWidget::onPortLost);
    connect(worker, &CtSerialPortThread::sigOpenSerialPortFailed, this,
            &MainWidget::onPortOpenFailed);
    connect(worker, &CtSerialPortThread::sigLoginResult, this, &MainWidget::onLoginResult);
    connect(worker, &CtSerialPortThread::sigLoginFinished, this,
            [this] { m_actionBar->setStatus(m_status); });
    connect(worker, &CtSerialPortThread::sigReadResult, this, &MainWidget::onReadResult);
    connect(worker, &CtSerialPortThread::sigExitResult, this, &MainWidget::onExitResult);
    connect(worker, &CtSerialPortThread::sigWatchRunning, this, &MainWidget::onWatchRunning);
    connect(this, &MainWidget::sigHideDial, m_configurationWidget,
            &CtConfigurationWidget::sigHideDial);
    reportSettingsWriteErrors();
}

// A write that failed before the window existed is shown as soon as the log pane does.
void MainWidget::reportSettingsWriteErrors()
{
    CtSettings *settings = CtSettings::getInstance();
    connect(settings, &CtSettings::sigWriteFailed, this, &MainWidget::writeLog);
    if (!settings->getWriteError().isEmpty()) {
        writeLog(settings->getWriteError());
    }
}

// The language last chosen, by the Translate action or on the command line; Chinese at the
// very first start.
void MainWidget::installStartLanguage()
{
    const QString stored = CtSettings::getInstance()
                               ->getValue(CtSettings::InterfaceGroup, CtSettings::LanguageKey)
                               .toString();
    const int language = PxMultiLanguage::languageOfCode(stored) == PxMultiLanguage::English
                             ? PxMultiLanguage::English
                             : PxMultiLanguage::Chinese;
    m_languageFlag = language == PxMultiLanguage::Chinese;
    PxMultiLanguage::getInstance()->setLanguage(language);
}

void MainWidget::retranslateTexts()
{
    updateTitle();
    const QString nextStep = nextStepPrompt();
    if (!nextStep.isEmpty()) {
        m_promptWidget->appendText(nextStep);
    }
}

// What the prompt asks for next in the current status, in the current language.
QString MainWidget::nextStepPrompt() const
{
    switch (m_status) {
    case PortClosed:
        return tr("Please click Serial Port Button.");
    case PortOpened:
        return tr("Serial port success,Please click Login Button.");
    case LoggedIn:
        return tr("Sign in success,Please click Read Button.");
    case ConfigurationExited:
        return tr("Close Widget success,Please click Login Button.");
    default:
        return QString();
    }
}

void MainWidget::changeStatus(int status)
{
    m_status = status;
    switch (status) {
    case PortClosed:
        showPrompt(true);
        m_promptWidget->appendText(nextStepPrompt());
        break;
    case PortOpened:
        m_promptWidget->appendText(nextStepPrompt());
        break;
    case ParametersRead:
        showPrompt(false);
        break;
    case ConfigurationExited:
        showPrompt(true);
        m_promptWidget->appendText(tr("Close Widget success"));
        break;
    default:
        break;
    }
    m_actionBar->setStatus(status);
}

void MainWidget::onActionButtonClicked(int type)
{
    switch (type) {
    case Login:
        // One "+++" at a time: the buttons wait for its answer.
        m_actionBar->setStatus(PortClosed);
        emit sigLogin();
        break;
    case Exit:
        emit sigExit();
        break;
    case Write:
        if (m_fileMode->isShown()) {
            applyOpenFile();
        } else {
            writeChangedParameters();
        }
        break;
    case Read:
        if (settleUnsentEdits(Read)) {
            readParameters();
        }
        break;
    case Import:
        if (settleUnsentEdits(Import)) {
            importParameters();
        }
        break;
    case Backup:
        onBackup();
        break;
    case Translate:
        translate();
        break;
    default:
        break;
    }
}

bool MainWidget::writeChangedParameters()
{
    const CtControlsManager::Changes changes = CtControlsManager::getInstance()->collectChanges();
    for (const CtControlsManager::Refusal &refusal : changes.refused) {
        writeLog(refusal.text);
    }
    if (changes.lines.isEmpty()) {
        writeLog(tr("Write: no parameter changed, nothing sent"));
        return false;
    }
    QVector<CtChangePreviewDialog::Change> preview;
    for (const QString &line : changes.lines) {
        const CtControlInformation *control =
            CtControlsManager::getInstance()->findControlByLine(line);
        preview << CtChangePreviewDialog::Change{line,
                                                 control ? control->getOldValue() : QString()};
    }
    if (!confirmChanges(CtChangePreviewDialog::WriteChanges, preview)) {
        return false;
    }
    m_record->beginWrite(CtRecordEvent::writeKind(), changes.lines, QString());
    startWriting(changes.lines);
    return true;
}

bool MainWidget::hasUnsentEdits() const
{
    const CtControlsManager::Changes changes = CtControlsManager::getInstance()->collectChanges();
    return m_status == ParametersRead && (!changes.lines.isEmpty() || !changes.refused.isEmpty());
}

// What the user edited is never lost without a word: before a flow that replaces or leaves the
// values shown, the edits are written (the flow follows a write the unit took whole), dropped,
// or the flow is given up; Cancel is what Enter or Esc gives.
bool MainWidget::settleUnsentEdits(int nextAction)
{
    if (!hasUnsentEdits()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Tips"),
                    tr("Some parameters are edited but not written to the unit."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsentEditsQuestion"));
    box.button(QMessageBox::Save)->setText(tr("Write them"));
    box.button(QMessageBox::Discard)->setText(tr("Discard"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        m_actionAfterWrite = writeChangedParameters() ? nextAction : NoAction;
        return false;
    case QMessageBox::Discard:
        CtParameterValues::getInstance()->discardEdits();
        return true;
    default:
        return false;
    }
}

// The flow the user chose to follow a write goes on once the unit took every line.
void MainWidget::runActionAfterWrite()
{
    const int action = m_actionAfterWrite;
    m_actionAfterWrite = NoAction;
    if (action == NoAction || !m_writeTally.refusedLines().isEmpty() ||
        !m_writeTally.unansweredLines().isEmpty()) {
        return;
    }
    if (action == CloseWindow) {
        onCloseRequested();
    } else {
        onActionButtonClicked(action);
    }
}

// Nothing goes out unless the user agrees to the lines as listed. The buttons rest while the
// preview is open, and a status that changed meanwhile (a lost unit) sends nothing either.
bool MainWidget::confirmChanges(CtChangePreviewDialog::Kind kind,
                                const QVector<CtChangePreviewDialog::Change> &changes)
{
    m_actionBar->setStatus(PortClosed);
    CtChangePreviewDialog preview(kind, changes, this);
    const bool confirmed = preview.exec() == QDialog::Accepted && m_status == ParametersRead;
    m_actionBar->setStatus(m_status);
    return confirmed;
}

// A Write's or an Import's lines go out as one queue under the wait overlay; the queue is
// summed up once it has drained.
void MainWidget::startWriting(const QStringList &lines)
{
    m_actionBar->setStatus(PortClosed);
    setPagesStatus(false);
    m_writeTally.start(lines);
    scheduleWait(WriteWaitBaseSeconds + WriteWaitSecondsPerLine * lines.size(),
                 tr("Writing parameters, seconds left: "));
    CtSerialPortThread::getInstance()->addAtCommands(lines);
}

void MainWidget::readParameters()
{
    m_readCancelled = false;
    m_reading = true;
    emit sigReadParameters();
    m_actionBar->setStatus(PortClosed);
    setPagesStatus(false);
    scheduleWait(CtSerialPortThread::readBoundSeconds(), tr("Reading parameters, seconds left: "));
}

// Only the texts change: every control keeps what it shows, read value or pending edit, so the
// listing is not read again and the next Write sends exactly what the user changed.
void MainWidget::translate()
{
    qCDebug(lcApp) << Q_FUNC_INFO << m_status << "Translate";
    const bool switchToEnglish = m_languageFlag;
    m_languageFlag = !m_languageFlag;
    const int language = switchToEnglish ? PxMultiLanguage::English : PxMultiLanguage::Chinese;
    PxMultiLanguage::getInstance()->setLanguage(language);
    CtSettings::getInstance()->setValue(CtSettings::InterfaceGroup, CtSettings::LanguageKey,
                                        PxMultiLanguage::languageCode(language));
}

// The values show in the pages as the listing gives them; the device type is taken where the
// listing names it, so that the pages adapt before the values that follow it.
void MainWidget::onGetParameters(QString params)
{
    qCDebug(lcApp) << Q_FUNC_INFO << params.size();
    CtParameterValues::getInstance()->readListing(params);
    for (const CtListingValues::Replaced &replaced :
         CtListingValues::replacedCharacters(params.split(CtProtocol::lineEnd()))) {
        writeLog(tr("%1: the unit sent bytes that are no UTF-8 text, from character %2 of the "
                    "value; they show as %3")
                     .arg(screenLabelOf(replaced.label))
                     .arg(replaced.position)
                     .arg(QChar(QChar::ReplacementCharacter)));
    }
}

// The label the window shows for a listing label, the listing label itself for none.
QString MainWidget::screenLabelOf(const QString &listingLabel) const
{
    const CtParameterCatalogue::Parameter *parameter =
        CtParameterCatalogue::findByLabel(listingLabel);
    const CtControlInformation *control =
        parameter ? CtControlsManager::getInstance()->findControlByKey(parameter->key) : nullptr;
    return control ? control->getScreenLabel() : listingLabel.trimmed();
}

void MainWidget::onWriteSuccess(QString command)
{
    qCDebug(lcApp) << Q_FUNC_INFO << CtTranscriptMask::maskCommand(command);
    m_writeTally.confirm(command);
    CtParameterValues::getInstance()->confirmLine(command);
    setPagesStatus(true);
}

void MainWidget::onWriteRefused(const QString &command)
{
    m_writeTally.refuse(command);
}

// A failed open has been reported already; the next step follows.
void MainWidget::onPortOpenResult(bool result)
{
    changeStatus(result ? PortOpened : PortClosed);
    setPagesStatus(true);
}

// The system's reason reaches the prompt, where the user looks after a failed open, and the log.
void MainWidget::onPortOpenFailed(const QString &reason)
{
    m_promptWidget->appendText(tr("Open Serial Port fail"));
    m_promptWidget->appendText(reason);
    writeLog(reason);
}

void MainWidget::onPortClosed()
{
    m_promptWidget->appendText(m_portLost ? tr("Serial port lost")
                                          : tr("Close Serial port success"));
    m_portLost = false;
    changeStatus(PortClosed);
}

void MainWidget::onPortLost()
{
    m_portLost = true;
}

void MainWidget::onLoginResult(bool result)
{
    if (result) {
        m_status = LoggedIn;
    } else {
        m_status = PortOpened;
        m_promptWidget->appendText(tr("Sign in fail"));
    }
    changeStatus(m_status);
    setPagesStatus(true);
}

void MainWidget::onReadResult(bool result)
{
    m_reading = false;
    if (result) {
        m_status = ParametersRead;
        emit sigHideDial();
        // What was read shows, even while a file was shown.
        m_fileMode->showUnit();
        reportUnofferedValues();
    } else if (m_readCancelled) {
        // The user's own Cancel is no failure; the log pane has its "Cancel" already.
        m_promptWidget->appendText(tr("Cancel"));
    } else {
        // The prompt is hidden once the parameters have been read: the log pane always shows.
        m_promptWidget->appendText(tr("Read configuration fail"));
        writeLog(tr("Read configuration fail"));
    }
    m_readCancelled = false;
    stopWait();
    changeStatus(m_status);
    setPagesStatus(true);
}

// A value the unit holds that no item of its list carries is shown and kept as it is; the
// user learns of it here rather than from a list that looks chosen.
void MainWidget::reportUnofferedValues()
{
    CtParameterValues *values = CtParameterValues::getInstance();
    for (const CtParameterCatalogue::Parameter *parameter : values->unofferedValues()) {
        const CtControlInformation *control =
            CtControlsManager::getInstance()->findControlByKey(parameter->key);
        const QString label =
            control ? control->getScreenLabel() : CtParameterCatalogue::screenText(*parameter);
        writeLog(tr("%1: the unit holds %2, which is none of the list's choices; it is kept")
                     .arg(label, values->old(parameter->key).trimmed()));
    }
}

void MainWidget::onExitResult(bool result)
{
    if (result) {
        m_status = ConfigurationExited;
        emit sigHideDial();
    } else {
        m_promptWidget->appendText(tr("Close Serial port fail"));
    }
    changeStatus(m_status);
    setPagesStatus(true);
}

void MainWidget::onReadLogStarted()
{
    m_actionBar->setStatus(PortClosed);
    setPagesStatus(false);
    emit m_logWidget->writeLogInfomation(tr("Reading log"));
    m_waitDelayTimer->stop();
    m_countingDownWidget->startWaiting(tr("Reading the device log"));
}

void MainWidget::onReadLogFinished()
{
    stopWait();
    m_actionBar->setStatus(m_status);
    setPagesStatus(true);
}

void MainWidget::onWriteQueueDrained()
{
    m_actionBar->setStatus(m_status);
    stopWait();
    if (m_writeTally.isRunning()) {
        m_writeTally.finish();
        m_record->finishWrite(m_writeTally);
        reportWrite();
        setPagesStatus(true);
        runActionAfterWrite();
    }
}

// One summary line in the log pane; lines the unit refused are also listed in a warning box.
void MainWidget::reportWrite()
{
    const QStringList refused = screenLabels(m_writeTally.refusedLines());
    QString summary = tr("Write finished: %1 of %2 lines written, %3 refused")
                          .arg(m_writeTally.confirmedCount())
                          .arg(m_writeTally.queuedCount())
                          .arg(refused.size());
    if (!refused.isEmpty()) {
        summary += QStringLiteral(" (%1)").arg(refused.join(QStringLiteral(", ")));
    }
    writeLog(summary);
    const QStringList unanswered = screenLabels(m_writeTally.unansweredLines());
    if (!unanswered.isEmpty()) {
        writeLog(tr("Not written, no answer from the unit: %1")
                     .arg(unanswered.join(QStringLiteral(", "))));
    }
    if (!refused.isEmpty()) {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Tips"),
                                    tr("The unit refused these parameters:") +
                                        QStringLiteral("\n") + refused.join(QStringLiteral("\n")),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

// The on-screen labels, in the current language, of the parameters the lines set.
QStringList MainWidget::screenLabels(const QStringList &lines) const
{
    QStringList labels;
    for (const QString &line : lines) {
        const CtControlInformation *control =
            CtControlsManager::getInstance()->findControlByLine(line);
        labels << (control != nullptr ? control->getScreenLabel() : line.trimmed());
    }
    return labels;
}

// The wait of a synchronous exchange disables the buttons and pages for its length only.
void MainWidget::onExchangeWaitStarted(const QString &command)
{
    m_actionBar->setStatus(PortClosed);
    emit m_configurationWidget->sigSetStatus(false);
    const bool listing = command == CtProtocol::listingCommand();
    scheduleWait(listing ? CtSerialPortThread::readBoundSeconds()
                         : CtSerialPortThread::commandBoundSeconds(),
                 listing ? tr("Reading parameters, seconds left: ")
                         : tr("Waiting for the unit, seconds left: "));
}

void MainWidget::onExchangeWaitFinished()
{
    stopWait();
    m_actionBar->setStatus(m_status);
    emit m_configurationWidget->sigSetStatus(m_pagesEnabled);
}

// The signal meter holds the link while it polls: the actions wait until it is paused or closed.
void MainWidget::onWatchRunning(bool running)
{
    m_actionBar->setHeld(running, CtSignalMeterWindow::linkHeldReason());
}

void MainWidget::onWriteLog(const QString &text)
{
    emit m_logWidget->writeLogInfomation(text);
}

// The overlay belongs to one exchange: its timeout and its Cancel end that one only.
void MainWidget::stopWaitedExchange()
{
    if (!CtWaitingExchange::getInstance()->cancel()) {
        CtSerialPortThread::getInstance()->onStopTask();
    }
}

void MainWidget::onWaitTimeout()
{
    writeLog(tr("Timeout, stop test"));
    QMessageBox::information(this, tr("Tips"), tr("Timeout, reset"), QMessageBox::Ok);
}

void MainWidget::onWaitCancel()
{
    m_readCancelled = m_reading;
    stopWaitedExchange();
    qCDebug(lcApp) << Q_FUNC_INFO << "Cancel";
    writeLog(tr("Cancel"));
}

void MainWidget::onStopTest()
{
    CtSerialPortThread::getInstance()->onStopTask();
}

void MainWidget::onTitleBarPressed()
{
    m_dragOrigin = pos();
}

void MainWidget::onTitleBarMoved(const QPoint &offset)
{
    move(m_dragOrigin + offset);
}

void MainWidget::setPagesStatus(bool enabled)
{
    m_exchangeRunning = !enabled;
    m_pagesEnabled = enabled;
    emit m_configurationWidget->sigSetStatus(enabled);
}

void MainWidget::scheduleWait(int seconds, const QString &prefix)
{
    m_pendingWaitSeconds = seconds;
    m_pendingWaitPrefix = prefix;
    m_waitDelayTimer->start();
}

void MainWidget::onShowPendingWait()
{
    m_countingDownWidget->startCounting(m_pendingWaitSeconds, m_pendingWaitPrefix);
}

void MainWidget::stopWait()
{
    m_waitDelayTimer->stop();
    m_countingDownWidget->stopCounting();
}

// The file is written only from a listing the unit confirmed, and replaces an earlier backup
// of the same name only once it is whole: a failed backup never costs the previous one.
void MainWidget::onBackup()
{
    const QString fileName = askBackupFileName();
    qCDebug(lcApp) << Q_FUNC_INFO << fileName;
    if (fileName.isEmpty()) {
        return;
    }
    const QStringList lines = readUnitListing();
    if (lines.isEmpty()) {
        writeLog(tr("Back up Error") + QStringLiteral(": ") + tr("no complete listing"));
        m_record->recordBackup(lines, fileName, tr("no complete listing"));
        return;
    }
    QString error;
    if (!CtParameterFile::save(fileName, lines, &error)) {
        writeLog(tr("Back up Error") + QStringLiteral(": ") + error);
        m_record->recordBackup(lines, fileName, error);
        return;
    }
    m_record->recordBackup(lines, fileName, QString());
    reportValuesNotSavedAsTheyAre(lines);
    writeLog(tr("Back up Success"));
}

// A value that would read back otherwise (one ending in a carriage return) is named, so that
// nobody takes the file for an exact copy of it.
void MainWidget::reportValuesNotSavedAsTheyAre(const QStringList &lines)
{
    for (const QString &label : CtParameterFile::labelsNotSavedAsTheyAre(lines)) {
        writeLog(tr("Back up: the value of %1 cannot be saved as it is").arg(label));
    }
    for (const CtListingValues::Replaced &replaced : CtListingValues::replacedCharacters(lines)) {
        writeLog(tr("Back up: the value of %1 holds replacement characters from character %2, "
                    "for bytes the unit sent that are no UTF-8 text")
                     .arg(screenLabelOf(replaced.label))
                     .arg(replaced.position));
    }
}

void MainWidget::importParameters()
{
    const QString fileName = askImportFileName();
    qCDebug(lcApp) << Q_FUNC_INFO << "path:" << fileName;
    QStringList fileLines;
    if (fileName.isEmpty() || !readParameterFile(fileName, &fileLines)) {
        return;
    }
    const QStringList unitLines = readUnitListing();
    if (unitLines.isEmpty()) {
        writeLog(tr("Read configuration fail"));
        return;
    }
    if (isFileOfThisUnit(fileLines, unitLines)) {
        queueDifferingLines(fileName, fileLines, unitLines);
    }
}

// A file of another model is logged as a mismatch naming both device types; a file naming none
// is refused for that reason.
bool MainWidget::isFileOfThisUnit(const QStringList &fileLines, const QStringList &unitLines)
{
    switch (CtImportSelection::kindOf(fileLines, unitLines)) {
    case CtImportSelection::OtherDeviceType:
        writeLog(tr("Device Type Mismatch") + QStringLiteral(": ") +
                 CtImportSelection::otherDeviceTypeText(fileLines, unitLines));
        return false;
    case CtImportSelection::NoDeviceType:
        writeLog(tr("Import refused") + QStringLiteral(": ") +
                 CtImportSelection::noDeviceTypeText());
        return false;
    case CtImportSelection::SameKind:
        break;
    }
    return true;
}

// A name typed without a suffix gets the parameter file's, so that Import's filter shows it.
QString MainWidget::askBackupFileName()
{
    QFileDialog dialog(this, tr("Back up To"),
                       QDir(parameterFileFolder()).filePath(ParameterFileName),
                       QStringLiteral("cfg%1 (*.cfg)").arg(tr("File")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ParameterFileSuffix);
    return chosenParameterFile(dialog);
}

QString MainWidget::askImportFileName()
{
    // The all-files label is the same in every language.
    const QString filter = QStringLiteral("cfg%1 (*.cfg);; ").arg(tr("document")) +
                           QString::fromUtf8("所有文件") + QStringLiteral(" (*.*);; ");
    QFileDialog dialog(this, tr("choose Import file"), parameterFileFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenParameterFile(dialog);
}

// The file the user chose, empty when the dialog was cancelled; its folder is where the next
// file dialog starts, in this run and the next.
QString MainWidget::chosenParameterFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString fileName = dialog.selectedFiles().constFirst();
    CtSettings::getInstance()->setValue(CtSettings::ParameterFilesGroup, CtSettings::FolderKey,
                                        QFileInfo(fileName).absolutePath());
    return fileName;
}

// The folder of the last backup or import while it exists, the user's documents before that.
QString MainWidget::parameterFileFolder()
{
    const QString remembered =
        CtSettings::getInstance()
            ->getValue(CtSettings::ParameterFilesGroup, CtSettings::FolderKey)
            .toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) {
        return remembered;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool MainWidget::readParameterFile(const QString &fileName, QStringList *lines)
{
    QString problem;
    if (!CtImportSelection::readFile(fileName, lines, &problem)) {
        warnUnreadableFile(problem);
        return false;
    }
    return true;
}

void MainWidget::warnUnreadableFile(const QString &reason)
{
    QMessageBox::warning(this, tr("Error"), tr("read file error:%1").arg(reason), QMessageBox::Ok);
}

// The unit's whole listing, or nothing when the unit did not confirm it.
QStringList MainWidget::readUnitListing()
{
    const QStringList lines = CtWaitingExchange::getInstance()->run(CtProtocol::listingCommand());
    if (CtReplyVerdict::judgeLastToFirst(lines) != CtReplyVerdict::Verdict::Success) {
        return QStringList();
    }
    return lines;
}

// The file's values that differ from the unit's go out once the user has agreed to them.
void MainWidget::queueDifferingLines(const QString &fileName, const QStringList &fileLines,
                                     const QStringList &unitLines)
{
    const QVector<CtChangePreviewDialog::Change> changes = differingLines(fileLines, unitLines);
    if (changes.isEmpty()) {
        writeLog(tr("Import: the file holds the unit's values, nothing sent"));
        return;
    }
    if (!confirmChanges(CtChangePreviewDialog::ImportChanges, changes)) {
        return;
    }
    QStringList lines;
    for (const CtChangePreviewDialog::Change &change : changes) {
        lines << change.line;
    }
    m_record->beginWrite(CtRecordEvent::importKind(), lines,
                         fileName.isEmpty()
                             ? QString()
                             : QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
    startWriting(lines);
}

// A refused value is named in the log pane by the label its control shows.
QVector<CtChangePreviewDialog::Change> MainWidget::differingLines(const QStringList &fileLines,
                                                                  const QStringList &unitLines)
{
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines(fileLines, unitLines);
    for (const CtParameterCatalogue::Parameter *parameter : selection.refused) {
        const CtControlInformation *control =
            CtControlsManager::getInstance()->findControlByKey(parameter->key);
        writeLog(CtCommandValue::refusalText(
            control ? control->getScreenLabel() : CtParameterCatalogue::screenText(*parameter)));
    }
    QVector<CtChangePreviewDialog::Change> changes;
    for (const CtImportSelection::Change &change : selection.changes) {
        changes << CtChangePreviewDialog::Change{change.line, change.unitValue};
    }
    return changes;
}

void MainWidget::writeLog(const QString &text)
{
    m_logWidget->appendNote(text);
}

// The file mode's keys act anywhere in the window.
void MainWidget::createFileActions()
{
    m_fileMode = new CtFileMode(this);
    connect(m_fileMode, &CtFileMode::sigShownChanged, this, &MainWidget::onFileModeChanged);
    setAcceptDrops(true);
    const struct
    {
        const char *name;
        const char *keys;
        void (MainWidget::*slot)();
    } actions[] = {
        {"openFileAction", "Ctrl+O", &MainWidget::onOpenFileAsked},
        {"saveFileAction", "Ctrl+S", &MainWidget::onSaveFile},
        {"saveFileAsAction", "Ctrl+Shift+S", &MainWidget::onSaveFileAs},
        {"compareAction", "Ctrl+D", &MainWidget::onCompare},
        {"closeFileAction", "Ctrl+W", &MainWidget::onCloseFile},
        {"switchValuesAction", "F6", &MainWidget::onSwitchShownValues},
    };
    for (const auto &entry : actions) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(QKeySequence(QLatin1String(entry.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, entry.slot);
        addAction(action);
    }
}

// While a file is shown, the title names its device type and its name.
void MainWidget::updateTitle()
{
    const QString title = m_fileMode != nullptr && m_fileMode->isShown()
                              ? m_fileMode->title()
                              : tr("RX-3XX ConfigureTool-") + Version;
    m_titleBar->setTitle(title);
    setWindowTitle(title);
}

// The pages show over the prompt while a file is shown; the prompt returns with the unit's
// values until the unit has been read.
void MainWidget::onFileModeChanged()
{
    updateTitle();
    showPrompt(m_status != ParametersRead);
    if (!m_fileMode->isShown()) {
        m_promptWidget->appendText(nextStepPrompt());
    }
}

// The prompt covers the pages: while they show a file, the unit's prompts wait behind them.
// The pages the prompt covers are hidden with it, so that Tab never goes to a control no one
// can see.
void MainWidget::showPrompt(bool shown)
{
    const bool covered = shown && (m_fileMode == nullptr || !m_fileMode->isShown());
    m_promptWidget->setVisible(covered);
    m_configurationWidget->setVisible(!covered);
}

bool MainWidget::openParameterFile(const QString &fileName)
{
    if (!mayDropFileEdits()) {
        return false;
    }
    QString problem;
    if (!m_fileMode->open(fileName, &problem)) {
        warnUnreadableFile(problem);
        return false;
    }
    reportFileValues();
    return true;
}

// The file mode is announced, and every value a write to a unit would leave out is named, as
// an import names them.
void MainWidget::reportFileValues()
{
    const CtParameterDocument *document = m_fileMode->document();
    const QString name = QDir::toNativeSeparators(document->fileName());
    m_promptWidget->appendText(tr("File mode: the pages show %1, no unit involved.").arg(name));
    writeLog(tr("File mode: %1").arg(m_fileMode->title()));
    if (document->values().deviceTypeIndex() == CtDeviceModel::UnknownDeviceType) {
        writeLog(tr("The file names no device type this tool knows: \"%1\"")
                     .arg(document->values().deviceType()));
    }
    QString unendedLabel;
    if (document->hasUnendedText(&unendedLabel)) {
        writeLog(unendedLabel.isEmpty()
                     ? tr("The file's last line has no line end and is left out")
                     : tr("The file's last line (%1) has no line end and is left out")
                           .arg(unendedLabel));
    }
    for (const QString &label : document->valuesNotSendable()) {
        const CtControlInformation *control =
            CtControlsManager::getInstance()->findControlByLabel(label);
        writeLog(CtCommandValue::refusalText(control ? control->getScreenLabel() : label));
    }
}

void MainWidget::onOpenFileAsked()
{
    const QString fileName = askOpenFileName(tr("Open parameter file"));
    if (!fileName.isEmpty()) {
        openParameterFile(fileName);
    }
}

void MainWidget::onSaveFile()
{
    if (!m_fileMode->isOpen()) {
        writeLog(tr("No parameter file is open: Ctrl+O opens one"));
        return;
    }
    saveFileAs(m_fileMode->document()->fileName());
}

void MainWidget::onSaveFileAs()
{
    if (!m_fileMode->isOpen()) {
        writeLog(tr("No parameter file is open: Ctrl+O opens one"));
        return;
    }
    const QString fileName = askSaveFileName();
    if (!fileName.isEmpty()) {
        saveFileAs(fileName);
    }
}

// A refused edit is named by the save itself, before any preview.
bool MainWidget::saveFileAs(const QString &fileName)
{
    CtParameterDocument *document = m_fileMode->document();
    if (document->refusedEdits().isEmpty() && !confirmFileEdits(*document)) {
        return false;
    }
    QString problem;
    if (!document->saveAs(fileName, &problem)) {
        writeLog(tr("Not saved: %1").arg(problem));
        return false;
    }
    writeLog(tr("Saved to %1").arg(QDir::toNativeSeparators(fileName)));
    updateTitle();
    return true;
}

// The edits go into the file only as the user agrees to them, in the preview a Write shows.
bool MainWidget::confirmFileEdits(const CtParameterDocument &document)
{
    QVector<CtChangePreviewDialog::Change> changes;
    for (const CtParameterCatalogue::Parameter *parameter : document.editedParameters()) {
        QString line;
        if (CtSettingLine::composeSendable(parameter->commandPrefix,
                                           document.values().current(parameter->key), &line)) {
            changes << CtChangePreviewDialog::Change{line, document.values().old(parameter->key)};
        }
    }
    if (changes.isEmpty()) {
        return true;
    }
    CtChangePreviewDialog preview(CtChangePreviewDialog::SaveChanges, changes, this);
    return preview.exec() == QDialog::Accepted;
}

// Save, Discard or Cancel, Cancel the default: true when the edits are saved or given up.
bool MainWidget::mayDropFileEdits()
{
    if (!m_fileMode->hasUnsavedEdits()) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes"),
                    tr("%1 has changes that are not saved.")
                        .arg(QFileInfo(m_fileMode->document()->fileName()).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return saveFileAs(m_fileMode->document()->fileName());
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWidget::onCloseFile()
{
    if (m_fileMode->isOpen() && mayDropFileEdits()) {
        m_fileMode->close();
        writeLog(tr("File closed"));
    }
}

void MainWidget::onSwitchShownValues()
{
    if (m_fileMode->isShown()) {
        m_fileMode->showUnit();
    } else {
        m_fileMode->showFile();
    }
}

void MainWidget::onCloseRequested()
{
    if (mayDropFileEdits() && settleUnsentEdits(CloseWindow)) {
        QCoreApplication::quit();
    }
}

void MainWidget::closeEvent(QCloseEvent *event)
{
    if (mayDropFileEdits() && settleUnsentEdits(CloseWindow)) {
        CtBaseShadowWidget::closeEvent(event);
    } else {
        event->ignore();
    }
}

void MainWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFileOf(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWidget::dropEvent(QDropEvent *event)
{
    const QString fileName = localFileOf(event->mimeData());
    if (!fileName.isEmpty()) {
        event->acceptProposedAction();
        openParameterFile(fileName);
    }
}

// One local ".cfg" file, the only kind the window takes when dropped.
QString MainWidget::localFileOf(const QMimeData *data)
{
    if (data == nullptr || data->urls().size() != 1 || !data->urls().first().isLocalFile()) {
        return QString();
    }
    const QString fileName = data->urls().first().toLocalFile();
    return QFileInfo(fileName).suffix().compare(QLatin1String(ParameterFileSuffix),
                                                Qt::CaseInsensitive) == 0
               ? fileName
               : QString();
}

QString MainWidget::askOpenFileName(const QString &title)
{
    const QString filter = QStringLiteral("cfg%1 (*.cfg);; ").arg(tr("document")) +
                           QString::fromUtf8("所有文件") + QStringLiteral(" (*.*);; ");
    QFileDialog dialog(this, title, parameterFileFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenParameterFile(dialog);
}

QString MainWidget::askSaveFileName()
{
    QFileDialog dialog(this, tr("Save parameter file as"), m_fileMode->document()->fileName(),
                       QStringLiteral("cfg%1 (*.cfg)").arg(tr("File")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ParameterFileSuffix);
    return chosenParameterFile(dialog);
}

// The open file's values that differ from the unit's go out as an import's would.
void MainWidget::applyOpenFile()
{
    const QStringList fileLines = m_fileMode->document()->lines();
    const QStringList unitLines = readUnitListing();
    if (unitLines.isEmpty()) {
        writeLog(tr("Read configuration fail"));
        return;
    }
    if (isFileOfThisUnit(fileLines, unitLines)) {
        queueDifferingLines(m_fileMode->document()->fileName(), fileLines, unitLines);
    }
}

void MainWidget::applyChosenFileValues(const QStringList &fileLines, const QStringList &unitLines,
                                       const QSet<QString> &chosenKeys)
{
    if (chosenKeys.isEmpty()) {
        writeLog(tr("Import: no parameter chosen, nothing sent"));
        return;
    }
    if (isFileOfThisUnit(fileLines, unitLines)) {
        queueDifferingLines(QString(),
                            CtParameterComparison::chosenLines(fileLines, unitLines, chosenKeys),
                            unitLines);
    }
}

// What the pages show first: the connected unit, read, against the open file or a chosen one;
// else the open file against a chosen one; else two chosen files. "Apply file values" of a
// unit's comparison goes into the import's preview.
void MainWidget::onCompare()
{
    QStringList left;
    QStringList right;
    QString leftName;
    QString rightName;
    bool unitOnLeft = false;
    if (!compareSides(&left, &right, &leftName, &rightName, &unitOnLeft)) {
        return;
    }
    CtCompareDialog dialog(CtParameterComparison::compare(left, right), leftName, rightName,
                           unitOnLeft, this);
    if (dialog.exec() == QDialog::Accepted && unitOnLeft) {
        applyChosenFileValues(right, left, dialog.chosenKeys());
    }
}

bool MainWidget::compareSides(QStringList *left, QStringList *right, QString *leftName,
                              QString *rightName, bool *unitOnLeft)
{
    const CtParameterDocument *document = m_fileMode->document();
    if (m_status == ParametersRead && !m_fileMode->isShown()) {
        *left = readUnitListing();
        if (left->isEmpty()) {
            writeLog(tr("Read configuration fail"));
            return false;
        }
        *leftName = tr("Unit");
        *unitOnLeft = true;
    } else if (document != nullptr) {
        *left = document->lines();
        *leftName = QFileInfo(document->fileName()).fileName();
    } else {
        const QString fileName = askOpenFileName(tr("Compare the file"));
        if (fileName.isEmpty() || !readParameterFile(fileName, left)) {
            return false;
        }
        *leftName = QFileInfo(fileName).fileName();
    }
    if (*unitOnLeft && document != nullptr) {
        *right = document->lines();
        *rightName = QFileInfo(document->fileName()).fileName();
        return true;
    }
    const QString fileName = askOpenFileName(tr("Compare %1 with").arg(*leftName));
    if (fileName.isEmpty() || !readParameterFile(fileName, right)) {
        return false;
    }
    *rightName = QFileInfo(fileName).fileName();
    if (*rightName == *leftName) {
        *rightName = QDir::toNativeSeparators(fileName);
    }
    return true;
}
