#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "CtActionBar.h"
#include "CtCommonOperationsWidget.h"
#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtLogInformationConfigurationWidget.h"
#include "CtPromptWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "MainWidget.h"
#include "PxCountingDownWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxPaths.h"
#include "PxPushButton.h"
#include "PxTitleBar.h"
#include "PxUtility.h"
#include "SimulatorProcess.h"

// The user's flows end to end: the real main window, offscreen, against the unit simulator
// on a pseudo-terminal. The window and the unit are shared along one session (open, login,
// read, write, translate, exit, close); the later cases each bring a unit of their own.
// With CONFIGTOOL_SCREENSHOT_DIR set, the window is also saved there at start-up and after a
// read, in Chinese and in English.
class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUpShowsTheFirstPromptInChinese();
    void regionsStandAtTheirPlaces_data();
    void regionsStandAtTheirPlaces();
    void draggingTheTitleBarMovesTheWindow();
    void failedOpenAsksForThePortAgain();
    void openTypedPortThenLogin();
    void readFillsThePages();
    void writeSendsExactlyTheChangedValues();
    void refusedValueStaysChangedAndIsWrittenAgain();
    void writeWithNothingChangedSendsNothing();
    void translateKeepsWhatEveryControlShows();
    void exitThenClose();
    void languageChangePromptsTheNextStep();

    void deviceTypeDecidesTheIoTab_data();
    void deviceTypeDecidesTheIoTab();
    void refusedLoginKeepsThePortOpened();
    void bootTextLogsInAndReadsWithoutAClick();
    void readThatTimesOutKeepsTheStatus();
    void cancelOnTheWaitOverlayStopsTheRead();

private:
    template <typename T>
    T *region() const
    {
        return window->findChild<T *>();
    }
    static QString text(const char *source);
    QStringList promptLines() const;
    QString logText() const;
    QString enabledButtons() const;
    PxPushButton *action(int type) const;
    void press(int type);
    QComboBox *portChoice() const;
    void openPort(const QString &name);
    bool startUnit(const QStringList &arguments);
    bool openAndLogIn(const QStringList &arguments);
    void closePortAndUnit();
    CtControlInformation *control(const QString &label) const;
    void setValue(const QString &label, const QString &value);
    void saveScreenshot(const QString &name);

    MainWidget *window = nullptr;
    SimulatorProcess *unit = nullptr;
    QTemporaryDir unitFiles;
};

namespace {
const char *const ScreenshotVariable = "CONFIGTOOL_SCREENSHOT_DIR";
const QString MissingPort = "/dev/rx3xx-no-such-port";

// Every debug trace of the session, from either thread, so that no password shows in one.
QMutex tracesMutex;
QStringList traces;
QtMessageHandler previousHandler = nullptr;

void recordTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&tracesMutex);
        traces << message;
    }
    previousHandler(type, context, message);
}

bool tracesContain(const QString &text)
{
    QMutexLocker locker(&tracesMutex);
    return traces.join("\n").contains(text);
}
} // namespace

QString MainWindowTest::text(const char *source)
{
    return QCoreApplication::translate("MainWidget", source);
}

void MainWindowTest::initTestCase()
{
    QDir(PxUtility::getInstance()->getPath(PxPaths::ApplicationDirectory) + "settings")
        .removeRecursively();
    // The tool's traces are off by default: the password check needs every one of them.
    QLoggingCategory::setFilterRules(QStringLiteral("rx3xx.*.debug=true"));
    previousHandler = qInstallMessageHandler(recordTrace);
    window = new MainWidget;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void MainWindowTest::cleanupTestCase()
{
    closePortAndUnit();
    delete window;
    QDir(PxUtility::getInstance()->getPath(PxPaths::ApplicationDirectory) + "settings")
        .removeRecursively();
}

QStringList MainWindowTest::promptLines() const
{
    return region<CtPromptWidget>()->findChild<QTextEdit *>()->toPlainText().split("\n");
}

QString MainWindowTest::logText() const
{
    return region<CtLogInformationConfigurationWidget>()->findChild<QTextEdit *>()->toPlainText();
}

PxPushButton *MainWindowTest::action(int type) const
{
    for (PxPushButton *button : region<CtActionBar>()->findChildren<PxPushButton *>()) {
        if (button->property("ActionType").toInt() == type) {
            return button;
        }
    }
    return nullptr;
}

// One character per action button, Login to Translate: 1 enabled, 0 disabled.
QString MainWindowTest::enabledButtons() const
{
    QString mask;
    for (int type = Login; type <= Translate; ++type) {
        mask += action(type)->isEnabled() ? '1' : '0';
    }
    return mask;
}

void MainWindowTest::press(int type)
{
    QTest::mouseClick(action(type), Qt::LeftButton);
}

QComboBox *MainWindowTest::portChoice() const
{
    return region<CtSerialPortConfigurationWidget>()
        ->findChild<PxLabelAndComboBox *>("portChoice")
        ->comboBox();
}

void MainWindowTest::openPort(const QString &name)
{
    QLineEdit *edit = portChoice()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::mouseClick(region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>(),
                      Qt::LeftButton);
}

bool MainWindowTest::startUnit(const QStringList &arguments)
{
    closePortAndUnit();
    unit = new SimulatorProcess(this);
    return unit->start(arguments);
}

bool MainWindowTest::openAndLogIn(const QStringList &arguments)
{
    if (!startUnit(arguments)) {
        return false;
    }
    openPort(unit->portName());
    if (!QTest::qWaitFor([this] { return window->getStatus() == 1; }, 5000)) {
        return false;
    }
    press(Login);
    return QTest::qWaitFor([this] { return window->getStatus() == 2; }, 8000);
}

void MainWindowTest::closePortAndUnit()
{
    if (!portChoice()->isEnabled()) {
        QTest::mouseClick(region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>(),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return portChoice()->isEnabled(); }, 10000));
    }
    delete unit;
    unit = nullptr;
}

CtControlInformation *MainWindowTest::control(const QString &label) const
{
    return CtControlsManager::getInstance()->findControlByLabel(label);
}

void MainWindowTest::setValue(const QString &label, const QString &value)
{
    auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(control(label)->getControl());
    QVERIFY2(lineEdit != nullptr, qPrintable(label));
    lineEdit->setText(value);
}

void MainWindowTest::saveScreenshot(const QString &name)
{
    const QString directory = qEnvironmentVariable(ScreenshotVariable);
    if (!directory.isEmpty()) {
        QVERIFY(window->grab().save(directory + "/" + name));
    }
}

void MainWindowTest::startUpShowsTheFirstPromptInChinese()
{
    QCOMPARE(window->size(), QSize(1039, 664));
    QTRY_COMPARE(promptLines().last(), text("Please click Serial Port Button."));
    QVERIFY(promptLines().last() != QString("Please click Serial Port Button."));
    QVERIFY(region<CtPromptWidget>()->isVisible());
    QCOMPARE(enabledButtons(), QString("0000000"));
    QStringList titles;
    for (QLabel *label : region<PxTitleBar>()->findChildren<QLabel *>()) {
        titles << label->text();
    }
    QVERIFY2(titles.contains("RX-3XX ConfigureTool-v1.1.3"), qPrintable(titles.join("|")));
    saveScreenshot("screenshot-startup.png");
}

void MainWindowTest::regionsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("title bar") << "PxTitleBar" << QRect(0, 0, 993, 30);
    QTest::newRow("serial port panel")
        << "CtSerialPortConfigurationWidget" << QRect(0, 30, 400, 120);
    QTest::newRow("configuration tabs") << "CtConfigurationWidget" << QRect(400, 30, 593, 548);
    QTest::newRow("prompt") << "CtPromptWidget" << QRect(400, 30, 593, 548);
    QTest::newRow("action bar") << "CtActionBar" << QRect(400, 578, 593, 50);
    QTest::newRow("log pane") << "CtLogInformationConfigurationWidget" << QRect(0, 150, 400, 468);
    QTest::newRow("countdown overlay") << "PxCountingDownWidget" << QRect(0, 0, 993, 618);
}

void MainWindowTest::regionsStandAtTheirPlaces()
{
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QWidget *found = nullptr;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (className == widget->metaObject()->className()) {
            found = widget;
        }
    }
    QVERIFY(found != nullptr);
    QCOMPARE(found->geometry(), geometry);
    QCOMPARE(found->parentWidget()->geometry(), QRect(23, 23, 993, 618));
}

void MainWindowTest::draggingTheTitleBarMovesTheWindow()
{
    PxTitleBar *titleBar = region<PxTitleBar>();
    const QPoint before = window->pos();
    const QPoint pressAt(300, 15);
    const QPoint pressGlobal = titleBar->mapToGlobal(pressAt);
    QTest::mousePress(titleBar, Qt::LeftButton, Qt::NoModifier, pressAt);
    for (const QPoint &offset : {QPoint(10, 5), QPoint(30, -10)}) {
        QMouseEvent move(QEvent::MouseMove, pressAt + offset, pressGlobal + offset, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &move);
    }
    QTest::mouseRelease(titleBar, Qt::LeftButton, Qt::NoModifier, pressAt + QPoint(30, -10));
    QTRY_COMPARE(window->pos(), before + QPoint(30, -10));
    QCOMPARE(titleBar->pos(), QPoint(0, 0));
}

void MainWindowTest::failedOpenAsksForThePortAgain()
{
    openPort(MissingPort);
    QTRY_COMPARE(
        promptLines().mid(promptLines().size() - 2),
        QStringList({text("Open Serial Port fail"), text("Please click Serial Port Button.")}));
    QCOMPARE(window->getStatus(), 0);
    QCOMPARE(enabledButtons(), QString("0000000"));
}

void MainWindowTest::openTypedPortThenLogin()
{
    // The unit starts with values that hold ":" and ",", read back whole.
    const QString statePath = unitFiles.filePath("state.txt");
    QFile state(statePath);
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write(
        "Server's Ip:192.168.10.20\nCustom Register Info:ID:7,b\nAccess Point Name:cmnet\n");
    state.close();
    QVERIFY(startUnit({"--type", "RX-300", "--refuse", "AT+APN=", "--state", statePath}));
    region<CtSerialPortConfigurationWidget>()
        ->findChild<PxLabelAndComboBox *>("baudRateChoice")
        ->setCurrentText("115200");
    openPort(unit->portName());
    QTRY_COMPARE(promptLines().last(), text("Serial port success,Please click Login Button."));
    QCOMPARE(enabledButtons(), QString("1000001"));

    press(Login);
    QTRY_COMPARE(enabledButtons(), QString("0101001"));
    QCOMPARE(window->getStatus(), 2);
    QVERIFY(logText().contains("+++"));
    QVERIFY(region<CtPromptWidget>()->isVisible());
}

void MainWindowTest::readFillsThePages()
{
    press(Read);
    QCOMPARE(enabledButtons(), QString("0000000"));
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(window->getStatus(), 3);
    QVERIFY(!region<CtPromptWidget>()->isVisible());
    QVERIFY(!region<PxCountingDownWidget>()->isVisible());

    QCOMPARE(control("Server's Ip")->getCurrentValue(), QString("192.168.10.20"));
    QCOMPARE(control("Custom Register Info")->getCurrentValue(), QString("ID:7,b"));
    QCOMPARE(control("Access Point Name")->getCurrentValue(), QString("cmnet"));
    QCOMPARE(region<CtConfigurationWidget>()->findChild<QTabWidget *>()->count(), 8);
    QVERIFY(CtControlsManager::getInstance()->getChangedAtCommands().isEmpty());
    saveScreenshot("screenshot-chinese.png");
}

void MainWindowTest::writeSendsExactlyTheChangedValues()
{
    // Values holding ":" and "," are confirmed and read back whole.
    setValue("PPP Authentication Password:", "s3cret");
    setValue("Server's Ip:", "2001:db8::1");
    setValue("Custom Register Info:", "ID:7,a");
    const QStringList expected = {"AT+CONNRGST=ID:7,a\r\n", "AT+IPAD=2001:db8::1\r\n",
                                  "AT+PASSWORD=s3cret\r\n"};
    const int recordedBefore = unit->recordedLines().size();

    press(Write);
    QCOMPARE(enabledButtons(), QString("0000000"));
    QTRY_COMPARE(unit->recordedLines().mid(recordedBefore), expected);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QVERIFY(CtControlsManager::getInstance()->getChangedAtCommands().isEmpty());
    QCOMPARE(control("Custom Register Info")->getOldValue(), QString("ID:7,a"));
    QCOMPARE(control("Server's Ip")->getOldValue(), QString("2001:db8::1"));
    const QMap<QString, QString> state = unit->state();
    QCOMPARE(state.value("Custom Register Info"), QString("ID:7,a"));
    QCOMPARE(state.value("Server's Ip"), QString("2001:db8::1"));
    QCOMPARE(state.value("PPP Authentication Password"), QString("s3cret"));

    setValue("Server's Ip:", "10.0.0.1");
    press(Read);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(control("Server's Ip")->getCurrentValue(), QString("2001:db8::1"));
    QCOMPARE(control("Custom Register Info")->getCurrentValue(), QString("ID:7,a"));
    QVERIFY(logText().contains(":AT+PASSWORD=******\n"));
    QVERIFY(!logText().contains("s3cret"));
    QVERIFY(!tracesContain("s3cret"));
}

void MainWindowTest::refusedValueStaysChangedAndIsWrittenAgain()
{
    const QString oldName = control("Access Point Name")->getOldValue();
    QCOMPARE(oldName, QString("cmnet"));
    const QString line = "AT+APN=internet.test\r\n";
    setValue("Access Point Name:", "internet.test");
    press(Write);
    QTRY_COMPARE(unit->recordedLines().count(line), 1);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(CtControlsManager::getInstance()->getChangedAtCommands(), QStringList({line}));
    QCOMPARE(unit->state().value("Access Point Name"), oldName);

    // The refusal is summed up in the log pane and listed in a warning box by the parameter's
    // on-screen label, and the Operation page is given back.
    const QString label = control("Access Point Name")->getScreenLabel();
    QVERIFY(!label.isEmpty());
    QTRY_VERIFY(logText().contains(
        text("Write finished: %1 of %2 lines written, %3 refused").arg(0).arg(1).arg(1) + " (" +
        label + ")"));
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = window->findChild<QMessageBox *>()) != nullptr && box->isVisible());
    QVERIFY(box->text().contains(label));
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(window->findChild<QMessageBox *>() == nullptr);
    QVERIFY(window->findChild<CtCommonOperationsWidget *>()
                ->button(CtCommonOperationsWidget::Restart)
                ->isEnabled());

    press(Write);
    QTRY_COMPARE(unit->recordedLines().count(line), 2);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    setValue("Access Point Name:", oldName);
}

void MainWindowTest::writeWithNothingChangedSendsNothing()
{
    QVERIFY(CtControlsManager::getInstance()->getChangedAtCommands().isEmpty());
    const QString logBefore = logText();
    press(Write);
    QCOMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(logText(), logBefore);
}

// A language change only changes texts: a pending edit and every read value stay as shown, the
// listing is not read again, and the next Write sends exactly the user's edits.
void MainWindowTest::translateKeepsWhatEveryControlShows()
{
    CtControlsManager *registry = CtControlsManager::getInstance();
    setValue("Modem's ID number:", "00000042");
    auto *choice =
        qobject_cast<PxLabelAndComboBox *>(control("The PPP authentication")->getControl());
    QVERIFY(choice != nullptr);
    choice->setCurrentIndex((choice->currentIndex() + 1) % choice->comboBox()->count());
    const QStringList changed = registry->getChangedAtCommands();
    QCOMPARE(changed.size(), 2);
    const QStringList labels = unit->state().keys();
    QStringList shown;
    for (const QString &label : labels) {
        CtControlInformation *information = control(label);
        shown << (information != nullptr ? information->getCurrentValue() : QString());
    }
    const int showsBefore = unit->recordedLines().count("AT+SHOW\r\n");

    press(Translate);
    QTRY_COMPARE(action(Translate)->text(), QString::fromUtf8("中文"));
    QCOMPARE(action(Read)->text(), QString("Read"));
    QCOMPARE(enabledButtons(), QString("0111111"));
    saveScreenshot("screenshot-english.png");
    press(Translate);
    QTRY_COMPARE(action(Translate)->text(), QString("English"));
    press(Translate);
    QTRY_COMPARE(action(Translate)->text(), QString::fromUtf8("中文"));

    QStringList shownAfter;
    for (const QString &label : labels) {
        CtControlInformation *information = control(label);
        shownAfter << (information != nullptr ? information->getCurrentValue() : QString());
    }
    QCOMPARE(shownAfter, shown);
    QCOMPARE(registry->getChangedAtCommands(), changed);
    QCOMPARE(unit->recordedLines().count("AT+SHOW\r\n"), showsBefore);

    const int recordedBefore = unit->recordedLines().size();
    press(Write);
    QTRY_COMPARE(unit->recordedLines().mid(recordedBefore), changed);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(registry->getChangedAtCommands(), QStringList());
    press(Translate);
    QTRY_COMPARE(action(Translate)->text(), QString("English"));
}

void MainWindowTest::exitThenClose()
{
    press(Exit);
    QTRY_COMPARE(promptLines().last(), text("Close Widget success"));
    QVERIFY(region<CtPromptWidget>()->isVisible());
    QCOMPARE(enabledButtons(), QString("1000001"));
    QCOMPARE(window->getStatus(), 4);

    QTest::mouseClick(region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>(),
                      Qt::LeftButton);
    QTRY_COMPARE(
        promptLines().mid(promptLines().size() - 2),
        QStringList({text("Close Serial port success"), text("Please click Serial Port Button.")}));
    QCOMPARE(enabledButtons(), QString("0000000"));
    QCOMPARE(window->getStatus(), 0);
}

// After a language change the prompt names the next step of the current status, in the new
// language.
void MainWindowTest::languageChangePromptsTheNextStep()
{
    const auto translateAndExpect = [this](const char *source) {
        const QString languageButton = action(Translate)->text();
        const int linesBefore = promptLines().size();
        press(Translate);
        QTRY_VERIFY(action(Translate)->text() != languageButton);
        QTRY_COMPARE(promptLines().size(), linesBefore + 1);
        QCOMPARE(promptLines().last(), text(source));
    };
    QVERIFY(startUnit({}));
    openPort(unit->portName());
    QTRY_COMPARE(window->getStatus(), 1);
    translateAndExpect("Serial port success,Please click Login Button.");
    press(Login);
    QTRY_COMPARE(window->getStatus(), 2);
    translateAndExpect("Sign in success,Please click Read Button.");
    press(Exit);
    QTRY_COMPARE(window->getStatus(), 4);
    translateAndExpect("Close Widget success,Please click Login Button.");
    translateAndExpect("Close Widget success,Please click Login Button.");
    closePortAndUnit();
}

void MainWindowTest::deviceTypeDecidesTheIoTab_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withIoTab");
    QTest::newRow("RX-300-V removes it") << "RX-300-V" << false;
    QTest::newRow("RX-300 brings it back") << "RX-300" << true;
}

void MainWindowTest::deviceTypeDecidesTheIoTab()
{
    QFETCH(QString, type);
    QFETCH(bool, withIoTab);
    QVERIFY(openAndLogIn({"--type", type}));
    press(Read);
    QTRY_COMPARE(window->getStatus(), 3);
    QTabWidget *tabs = region<CtConfigurationWidget>()->findChild<QTabWidget *>();
    QCOMPARE(tabs->count(), withIoTab ? 8 : 7);
    const QString ioTitle = QCoreApplication::translate("CtConfigurationWidget", "I/0 Application");
    QCOMPARE(tabs->tabText(3) == ioTitle, withIoTab);
    closePortAndUnit();
}

void MainWindowTest::refusedLoginKeepsThePortOpened()
{
    QVERIFY(startUnit({"--refuse", "+++"}));
    openPort(unit->portName());
    QTRY_COMPARE(window->getStatus(), 1);
    const QStringList before = promptLines();
    press(Login);
    QTRY_COMPARE(promptLines().size(), before.size() + 2);
    press(Login);
    QTRY_COMPARE(promptLines().size(), before.size() + 4);
    const QString failed = text("Sign in fail");
    const QString opened = text("Serial port success,Please click Login Button.");
    QCOMPARE(promptLines().mid(before.size()), QStringList({failed, opened, failed, opened}));
    QCOMPARE(enabledButtons(), QString("1000001"));
    closePortAndUnit();
}

void MainWindowTest::bootTextLogsInAndReadsWithoutAClick()
{
    QVERIFY(startUnit({"--boot", "--boot-ms", "1500"}));
    openPort(unit->portName());
    QTRY_VERIFY_WITH_TIMEOUT(window->getStatus() == 3, 15000);
    QVERIFY(!region<CtPromptWidget>()->isVisible());
    QVERIFY(!unit->recordedLines().contains("+++"));
    QVERIFY(unit->recordedLines().contains("AT+SHOW\r\n"));
    QCOMPARE(enabledButtons(), QString("0111111"));
    closePortAndUnit();
}

void MainWindowTest::readThatTimesOutKeepsTheStatus()
{
    QVERIFY(openAndLogIn({"--silent", "AT+SHOW"}));
    press(Read);
    QTRY_VERIFY(region<PxCountingDownWidget>()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(promptLines().last(), text("Read configuration fail"), 40000);
    QVERIFY(!region<PxCountingDownWidget>()->isVisible());
    QCOMPARE(window->getStatus(), 2);
    QCOMPARE(enabledButtons(), QString("0101001"));
    closePortAndUnit();
}

void MainWindowTest::cancelOnTheWaitOverlayStopsTheRead()
{
    QVERIFY(openAndLogIn({"--silent", "AT+SHOW"}));
    press(Read);
    PxCountingDownWidget *overlay = region<PxCountingDownWidget>();
    QTRY_VERIFY(overlay->isVisible());
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(overlay->findChild<PxPushButton *>(), Qt::LeftButton);
    QVERIFY(!overlay->isVisible());
    QVERIFY(logText().endsWith(text("Cancel") + "\n"));
    QTRY_COMPARE(promptLines().last(), text("Read configuration fail"));
    QVERIFY(elapsed.elapsed() < 5000);
    QCOMPARE(enabledButtons(), QString("0101001"));
    closePortAndUnit();
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
