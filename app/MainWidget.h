#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include "CtBaseShadowWidget.h"
#include "CtChangePreviewDialog.h"
#include "CtWriteTally.h"

class CtActionBar;
class CtFileMode;
class CtParameterDocument;
class CtConfigurationWidget;
class CtLogInformationConfigurationWidget;
class CtPromptWidget;
class CtSerialPortConfigurationWidget;
class CtWindowRecord;
class PxCountingDownWidget;
class PxTitleBar;
class QCloseEvent;
class QFileDialog;
class QMimeData;
class QTimer;

// The tool's one window: owns every visible region, wires them to each other and to the
// link worker, and runs the user's flows (open, login, read, write, exit) from the action
// bar's presses and the worker's results.
class MainWidget : public CtBaseShadowWidget
{
    Q_OBJECT
public:
    explicit MainWidget(QWidget *parent = nullptr);

    void changeStatus(int status);
    int getStatus() const { return m_status; }
    void importParameters();
    void retranslateTexts() override;

    // File mode: a parameter file on the pages, without a unit. Opening asks first when the
    // file open before has unsaved edits; false when nothing was opened.
    bool openParameterFile(const QString &fileName);

signals:
    void sigReadParameters();
    void sigHideDial();
    void sigLogin();
    void sigExit();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void onBackup();
    void onActionButtonClicked(int type);
    void onGetParameters(QString params);
    void onWriteSuccess(QString command);
    void onWriteRefused(const QString &command);
    void onExchangeWaitStarted(const QString &command);
    void onExchangeWaitFinished();

    void onPortOpenResult(bool result);
    void onPortOpenFailed(const QString &reason);
    void onPortClosed();
    void onPortLost();
    void onLoginResult(bool result);
    void onReadResult(bool result);
    void onExitResult(bool result);
    void onReadLogStarted();
    void onReadLogFinished();
    void onWriteQueueDrained();
    void onWriteLog(const QString &text);
    void onWaitTimeout();
    void onWaitCancel();
    void onStopTest();
    void onTitleBarPressed();
    void onTitleBarMoved(const QPoint &offset);
    void onShowPendingWait();
    // The station's record of the connected unit (Ctrl+H).
    void onShowHistory();
    void onWatchRunning(bool running);
    void onOpenFileAsked();
    void onSaveFile();
    void onSaveFileAs();
    void onCompare();
    void onCloseFile();
    void onSwitchShownValues();
    void onCloseRequested();
    void onFileModeChanged();

private:
    void connectSignalToThread();
    void createWidgets();
    void createTitleBar();
    void connectSignalToActionBar();
    void reportSettingsWriteErrors();
    void installStartLanguage();

    // Whether a write was started.
    bool writeChangedParameters();
    bool hasUnsentEdits() const;
    // Whether the flow of nextAction may go on now.
    bool settleUnsentEdits(int nextAction);
    void runActionAfterWrite();
    bool confirmChanges(CtChangePreviewDialog::Kind kind,
                        const QVector<CtChangePreviewDialog::Change> &changes);
    void startWriting(const QStringList &lines);
    void reportWrite();
    QStringList screenLabels(const QStringList &lines) const;
    QString nextStepPrompt() const;
    void readParameters();
    void translate();
    void reportUnofferedValues();
    QString screenLabelOf(const QString &listingLabel) const;
    void setPagesStatus(bool enabled);
    QString askBackupFileName();
    QString askImportFileName();
    QString chosenParameterFile(QFileDialog &dialog);
    static QString parameterFileFolder();
    bool readParameterFile(const QString &fileName, QStringList *lines);
    void reportValuesNotSavedAsTheyAre(const QStringList &lines);
    bool isFileOfThisUnit(const QStringList &fileLines, const QStringList &unitLines);
    void warnUnreadableFile(const QString &reason);
    QStringList readUnitListing();
    void queueDifferingLines(const QString &fileName, const QStringList &fileLines,
                             const QStringList &unitLines);
    void createRecord();
    QVector<CtChangePreviewDialog::Change> differingLines(const QStringList &fileLines,
                                                          const QStringList &unitLines);
    void writeLog(const QString &text);

    void createFileActions();
    void updateTitle();
    bool mayDropFileEdits();
    bool saveFileAs(const QString &fileName);
    bool confirmFileEdits(const CtParameterDocument &document);
    void showPrompt(bool shown);
    QString askOpenFileName(const QString &title);
    QString askSaveFileName();
    void reportFileValues();
    void applyOpenFile();
    void applyChosenFileValues(const QStringList &fileLines, const QStringList &unitLines,
                               const QSet<QString> &chosenKeys);
    bool compareSides(QStringList *left, QStringList *right, QString *leftName, QString *rightName,
                      bool *unitOnLeft);
    static QString localFileOf(const QMimeData *data);

    void scheduleWait(int seconds, const QString &prefix);
    void stopWait();
    void stopWaitedExchange();

    int m_status;
    bool m_languageFlag = true;
    PxCountingDownWidget *m_countingDownWidget = nullptr;
    QPoint m_dragOrigin;
    QString m_skinImageDir;
    PxTitleBar *m_titleBar = nullptr;
    CtActionBar *m_actionBar = nullptr;
    CtPromptWidget *m_promptWidget = nullptr;
    CtSerialPortConfigurationWidget *m_serialPortWidget = nullptr;
    CtConfigurationWidget *m_configurationWidget = nullptr;
    CtLogInformationConfigurationWidget *m_logWidget = nullptr;
    // Defers the wait overlay, so that work which ends quickly never flashes it.
    QTimer *m_waitDelayTimer = nullptr;
    int m_pendingWaitSeconds = 0;
    QString m_pendingWaitPrefix;
    // The next close of the port is the unit's loss, not the user's Close.
    bool m_portLost = false;
    // What the Operation page was given last, restored after a synchronous exchange's wait.
    bool m_pagesEnabled = true;
    CtWriteTally m_writeTally;
    CtWindowRecord *m_record = nullptr;
    CtFileMode *m_fileMode = nullptr;
    // What follows a write the user asked for before another flow (ActionType, or these).
    enum
    {
        NoAction = -1,
        CloseWindow = -2
    };
    int m_actionAfterWrite = NoAction;
    // A read of the listing is under way; the user cancelled it.
    bool m_reading = false;
    bool m_readCancelled = false;
    // The pages and buttons are disabled for an exchange.
    bool m_exchangeRunning = false;
};

#endif // MAINWIDGET_H
