#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include <QPoint>
#include <QString>
#include <QStringList>

#include "CtBaseShadowWidget.h"
#include "CtChangePreviewDialog.h"
#include "CtWriteTally.h"

class CtActionBar;
class CtConfigurationWidget;
class CtLogInformationConfigurationWidget;
class CtPromptWidget;
class CtSerialPortConfigurationWidget;
class PxCountingDownWidget;
class PxTitleBar;
class QFileDialog;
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
    int getStatus() const { return status; }
    void importParameters();
    void retranslateTexts() override;

signals:
    void sigReadParameters();
    void sigHideDial();
    void sigLogin();
    void sigExit();
    void sigBackup();
    void sigImportParameters();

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

private:
    void connectSignalToThread();
    void createWidgets();
    void createTitleBar();
    void connectSignalToActionBar();
    void reportSettingsWriteErrors();
    void installStartLanguage();

    void writeChangedParameters();
    bool confirmChanges(CtChangePreviewDialog::Kind kind,
                        const QVector<CtChangePreviewDialog::Change> &changes);
    void startWriting(const QStringList &lines);
    void reportWrite();
    QStringList screenLabels(const QStringList &lines) const;
    QString nextStepPrompt() const;
    void readParameters();
    void translate();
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
    void queueDifferingLines(const QStringList &fileLines, const QStringList &unitLines);
    QVector<CtChangePreviewDialog::Change> differingLines(const QStringList &fileLines,
                                                          const QStringList &unitLines);
    void writeLog(const QString &text);
    void reportOpenFailure();
    void scheduleWait(int seconds, const QString &prefix);
    void stopWait();

    int status;
    bool languageFlag = true;
    PxCountingDownWidget *countingDownWidget = nullptr;
    QPoint dragOrigin;
    QString skinImageDir;
    PxTitleBar *titleBar = nullptr;
    CtActionBar *actionBar = nullptr;
    CtPromptWidget *promptWidget = nullptr;
    CtSerialPortConfigurationWidget *serialPortWidget = nullptr;
    CtConfigurationWidget *configurationWidget = nullptr;
    CtLogInformationConfigurationWidget *logWidget = nullptr;
    // Defers the wait overlay, so that work which ends quickly never flashes it.
    QTimer *waitDelayTimer = nullptr;
    int pendingWaitSeconds = 0;
    QString pendingWaitPrefix;
    // The next close of the port is the unit's loss, not the user's Close.
    bool portLost = false;
    // Why the last open failed, until the failed result arrives.
    QString openFailure;
    // What the Operation page was given last, restored after a synchronous exchange's wait.
    bool pagesEnabled = true;
    CtWriteTally writeTally;
};

#endif // MAINWIDGET_H
