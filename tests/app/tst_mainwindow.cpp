/*
 * Works the main window with mouse, keyboard and dialog answers, and checks both what it shows and
 * which lines the simulator received. From openTypedPortThenLogin to exitThenClose the cases share
 * one unit and one login, so each starts from the values and status the case before it left, and
 * has to leave no edit pending that the next does not expect. The status runs 0 with the port
 * closed, 1 opened, 2 logged in, 3 read and 4 after Exit, and the mask of enabled buttons changes
 * with it. Results that arrive from the port are polled for, as they come after the click has
 * returned.
 */
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QSerialPort>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <cerrno>

#include "CtActionBar.h"
#include "CtChangePreviewDialog.h"
#include "CtCommonOperationsWidget.h"
#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtLogInformationConfigurationWidget.h"
#include "CtPortOpenFailure.h"
#include "CtPromptWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtWaitingExchange.h"
#include "DialogAnswerer.h"
#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxCountingDownWidget.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "PxPaths.h"
#include "PxPushButton.h"
#include "PxTitleBar.h"
#include "PxUtility.h"
#include "Registry.h"
#include "SimulatorProcess.h"
#include "UnitValues.h"

// The user's flows end to end: the real main window, offscreen, against the unit simulator
// on a pseudo-terminal. The window and the unit are shared along one session (open, login,
// read, write, translate, exit, close); the later cases each bring a unit of their own. The
// window's dialogs are answered as the user would; unless a case says otherwise, the user
// agrees to every preview of a Write.
// With CONFIGTOOL_SCREENSHOT_DIR set, the window is also saved there at start-up and after a
// read, in Chinese and in English, and the preview of a Write.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUpShowsTheFirstPromptInChinese();
    void regionsStandAtTheirPlaces_data();
    void regionsStandAtTheirPlaces();
    void draggingTheTitleBarMovesTheWindow();
    // Has to run before a port is opened: an open port disables the three choices, and Tab would
    // then skip them.
    void keyboardGoesThroughThePanelAsItReads();
    void failedOpenSaysWhyAndAsksForThePortAgain_data();
    void failedOpenSaysWhyAndAsksForThePortAgain();
    void busyPortNamesItsHolder();
    void openTypedPortThenLogin();
    void readFillsThePages();
    void writePreviewListsExactlyTheLinesThatGoOut();
    void writeAnsweredInThePreview_data();
    void writeAnsweredInThePreview();
    void refusedValueStaysChangedAndIsWrittenAgain();
    void writeWithNothingChangedSendsNothing();
    void destructiveOperationsAskFirst_data();
    void destructiveOperationsAskFirst();
    void abortedClickOnFactorySendsNothing_data();
    void abortedClickOnFactorySendsNothing();
    void keyboardReachesEveryButtonAndWrites();
    void everyButtonAndControlIsNamed();
    void deviceLogNamesItsFile();
    void translateKeepsWhatEveryControlShows();
    void exitThenClose();
    void languageChangePromptsTheNextStep();

    void deviceTypeDecidesTheIoTab_data();
    void deviceTypeDecidesTheIoTab();
    void refusedLoginKeepsThePortOpened();
    void bootTextLogsInAndReadsWithoutAClick();
    void readThatTimesOutKeepsTheStatus();
    void cancelOnTheWaitOverlayStopsTheRead_data();
    void cancelOnTheWaitOverlayStopsTheRead();
    void factoryResetReadsBackIntoThePages_data();
    void factoryResetReadsBackIntoThePages();

private:
    // As members, both folders are held from before initTestCase creates the window until after
    // cleanupTestCase has deleted it.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    KeptFolder m_recordFolder{KeptFolder::recordFolder()};
    // Gives the first descendant of that class, or null where there is none. The helpers use the
    // result without a check, so they count on the window having each region they name.
    template <typename T>
    T *region() const
    {
        return m_window->findChild<T *>();
    }
    static QString text(const char *source);
    QStringList promptLines() const;
    QString logText() const;
    QString enabledButtons() const;
    PxPushButton *action(int type) const;
    void press(int type);
    QComboBox *portChoice() const;
    void openPort(const QString &name);
    // A unit of its own, holding the state's values where it gives any.
    bool startUnit(const QStringList &arguments, const QMap<QString, QString> &state = {});
    bool openAndLogIn(const QStringList &arguments, const QMap<QString, QString> &state = {});
    void closePortAndUnit();
    void setValue(const QString &label, const QString &value);
    // The window, or the dialog given.
    void saveScreenshot(const QString &name, QWidget *shown = nullptr);
    CtCommonOperationsWidget *showOperations() const;
    QList<QWidget *> focusCycle() const;

    // Created in initTestCase and deleted in cleanupTestCase; it has no parent, so nothing else
    // deletes it.
    MainWidget *m_window = nullptr;
    // Null while no unit runs. startUnit replaces it, so a pointer or a count taken from an
    // earlier unit must not be used after that call.
    SimulatorProcess *m_unit = nullptr;
    DialogAnswerer *m_answerer = nullptr;
    // Holds the state file of the shared unit, whose path is handed to the simulator, so the
    // folder has to outlive that unit.
    QTemporaryDir m_unitFiles;
};

namespace {
const char *const ScreenshotVariable = "CONFIGTOOL_SCREENSHOT_DIR";
const QString MissingPort = "/dev/rx3xx-no-such-port";

// Every debug trace of the session, from either thread, so that no password shows in one.
QMutex tracesMutex;
// Touched only with tracesMutex held.
QStringList traces;
QtMessageHandler previousHandler = nullptr;

// Keeps a copy of the message and passes it on, so that the handler installed before, and with it
// the test's normal output, goes on working. The lock covers the append alone and is released
// before that handler runs, so slow output does not hold up the other thread.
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
    // The line break between the traces keeps a match from being made up of the end of one message
    // and the start of the next.
    return traces.join("\n").contains(text);
}
} // namespace

// Looks the text up in the language set at the moment of the call. A result kept from before a
// press of Translate is still in the old language, so expected texts have to be fetched after the
// change.
QString TestMainWindow::text(const char *source)
{
    return QCoreApplication::translate("MainWidget", source);
}

void TestMainWindow::initTestCase()
{
    // The tool's traces are off by default: the password check needs every one of them.
    QLoggingCategory::setFilterRules(QStringLiteral("rx3xx.*.debug=true"));
    // Installed before the window is created, so the traces of its construction are collected too.
    previousHandler = qInstallMessageHandler(recordTrace);
    // The program's own font, as its start sets it.
    QApplication::setFont(PxUtility::getInstance()->getFont(12, false, QString()));
    m_window = new MainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_answerer = new DialogAnswerer(this);
    // A standing answer for the whole session. Cases that need something else queue one with
    // answerNext, and rely on that one being taken first.
    m_answerer->answerEvery("CtChangePreviewDialog", DialogAnswerer::acceptPreview());
}

void TestMainWindow::cleanupTestCase()
{
    // The port is closed by a click in the window, so this has to come before the window is
    // deleted.
    closePortAndUnit();
    delete m_window;
}

// An empty prompt splits into one empty line, not none. The cases therefore compare the number of
// lines with the number before their step, for example linesBefore + 3.
QStringList TestMainWindow::promptLines() const
{
    return region<CtPromptWidget>()->findChild<QTextEdit *>()->toPlainText().split("\n");
}

QString TestMainWindow::logText() const
{
    return region<CtLogInformationConfigurationWidget>()->findChild<QTextEdit *>()->toPlainText();
}

// Finds a button by its "ActionType" property, not by its text, which changes with the language.
// Returns null for a type the bar does not have; press and enabledButtons do not check for that.
PxPushButton *TestMainWindow::action(int type) const
{
    for (PxPushButton *button : region<CtActionBar>()->findChildren<PxPushButton *>()) {
        if (button->property("ActionType").toInt() == type) {
            return button;
        }
    }
    return nullptr;
}

// One character per action button, Login to Translate: 1 enabled, 0 disabled.
QString TestMainWindow::enabledButtons() const
{
    QString mask;
    // The types from Login to Translate have to be consecutive, and the masks compared in the
    // cases have seven characters. "1000001" means only Login and Translate can be used, "0111111"
    // everything but Login, and "0000000" nothing, as with a closed port or during an exchange.
    for (int type = Login; type <= Translate; ++type) {
        mask += action(type)->isEnabled() ? '1' : '0';
    }
    return mask;
}

void TestMainWindow::press(int type)
{
    QTest::mouseClick(action(type), Qt::LeftButton);
}

// Its enabled state also tells whether a port is open: closePortAndUnit takes a disabled choice as
// an open port.
QComboBox *TestMainWindow::portChoice() const
{
    return region<CtSerialPortConfigurationWidget>()
        ->findChild<PxLabelAndComboBox *>("portChoice")
        ->comboBox();
}

void TestMainWindow::openPort(const QString &name)
{
    QLineEdit *edit = portChoice()->lineEdit();
    // Typed keys replace a selection, so without this the name would be added to whatever the
    // field already shows.
    edit->selectAll();
    QTest::keyClicks(edit, name);
    // The same button opens and closes, so this is meant for a closed port. The click does not
    // wait for the result; callers poll the status or the prompt.
    QTest::mouseClick(region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>(),
                      Qt::LeftButton);
}

// Closes the previous port and unit first, so a case can call it whatever the last one left. The
// state is written before the simulator starts, and if that fails the && leaves it unstarted and
// returns false. The port is not opened here.
bool TestMainWindow::startUnit(const QStringList &arguments, const QMap<QString, QString> &state)
{
    closePortAndUnit();
    m_unit = new SimulatorProcess(this);
    return (state.isEmpty() || m_unit->writeState(state)) && m_unit->start(arguments);
}

// Takes the window to status 2 with a fresh unit and returns false at the first step that fails: 5
// seconds for the port to open, 8 for the login. The caller's QVERIFY then ends the case before it
// presses anything else.
bool TestMainWindow::openAndLogIn(const QStringList &arguments, const QMap<QString, QString> &state)
{
    if (!startUnit(arguments, state)) {
        return false;
    }
    openPort(m_unit->portName());
    if (!QTest::qWaitFor([this] { return m_window->getStatus() == 1; }, 5000)) {
        return false;
    }
    press(Login);
    return QTest::qWaitFor([this] { return m_window->getStatus() == 2; }, 8000);
}

void TestMainWindow::closePortAndUnit()
{
    // Clicks only when a port is open, since on a closed one the same button would open it. The
    // port is closed before the simulator is deleted, so the window does not lose its device in
    // the middle of an exchange.
    if (!portChoice()->isEnabled()) {
        QTest::mouseClick(region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>(),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return portChoice()->isEnabled(); }, 10000));
    }
    delete m_unit;
    // Lets the function be called again with no unit, which happens when a case ends with it and
    // the next one starts its own unit.
    m_unit = nullptr;
}

// Puts the value into the control as an edit; nothing is sent until Write. An unknown label fails
// the test here, but QVERIFY2 leaves only this helper and the case runs on.
void TestMainWindow::setValue(const QString &label, const QString &value)
{
    PxLabelAndLineEdit *lineEdit = Registry::edit(label);
    QVERIFY2(lineEdit != nullptr, qPrintable(label));
    lineEdit->setText(value);
}

void TestMainWindow::saveScreenshot(const QString &name, QWidget *shown)
{
    const QString directory = qEnvironmentVariable(ScreenshotVariable);
    if (!directory.isEmpty()) {
        // With the variable set, a picture that cannot be saved fails the case instead of being
        // skipped quietly.
        QVERIFY((shown != nullptr ? shown : m_window)->grab().save(directory + "/" + name));
    }
}

CtCommonOperationsWidget *TestMainWindow::showOperations() const
{
    auto *operations = m_window->findChild<CtCommonOperationsWidget *>();
    QTabWidget *tabs = region<CtConfigurationWidget>()->tabWidget();
    // The page is found by what it contains, not by its index, because the number of tabs depends
    // on the device type. It has to be the current one so that its buttons are shown before a case
    // clicks them.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(operations)) {
            tabs->setCurrentIndex(i);
        }
    }
    return operations;
}

// The widgets that Tab visits, once round, from the first one after the window itself.
QList<QWidget *> TestMainWindow::focusCycle() const
{
    QList<QWidget *> visited;
    QApplication::setActiveWindow(m_window);
    if (!QTest::qWaitForWindowActive(m_window)) {
        // An empty list tells the caller that the window never became active; its own checks then
        // fail.
        return visited;
    }
    m_window->setFocus(Qt::OtherFocusReason);
    // Stops at the first widget seen before: with A, B, C and then A again the result is A, B, C.
    // The limit of 500 ends the walk should Tab never come back to a visited widget.
    for (int step = 0; step < 500; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        if (visited.contains(focused)) {
            break;
        }
        visited << focused;
    }
    return visited;
}

void TestMainWindow::startUpShowsTheFirstPromptInChinese()
{
    QCOMPARE(m_window->size(), QSize(1039, 664));
    QTRY_COMPARE(promptLines().last(), text("Please click Serial Port Button."));
    // Without a loaded translation, text() returns its source and the check above would pass in
    // English. This one fails then.
    QVERIFY(promptLines().last() != QString("Please click Serial Port Button."));
    QVERIFY(region<CtPromptWidget>()->isVisible());
    // Before a port is open even Translate is disabled.
    QCOMPARE(enabledButtons(), QString("0000000"));
    QStringList titles;
    for (QLabel *label : region<PxTitleBar>()->findChildren<QLabel *>()) {
        titles << label->text();
    }
    QVERIFY2(titles.contains("RX-3XX ConfigureTool-v1.1.3"), qPrintable(titles.join("|")));
    saveScreenshot("screenshot-startup.png");
}

void TestMainWindow::regionsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("title bar") << "PxTitleBar" << QRect(0, 0, 993, 30);
    QTest::newRow("serial port panel")
        << "CtSerialPortConfigurationWidget" << QRect(0, 30, 400, 120);
    QTest::newRow("configuration tabs") << "CtConfigurationWidget" << QRect(400, 30, 593, 548);
    // The same rectangle as the tabs: the prompt lies over them until a unit has been read.
    QTest::newRow("prompt") << "CtPromptWidget" << QRect(400, 30, 593, 548);
    QTest::newRow("action bar") << "CtActionBar" << QRect(400, 578, 593, 50);
    QTest::newRow("log pane") << "CtLogInformationConfigurationWidget" << QRect(0, 150, 400, 468);
    QTest::newRow("countdown overlay") << "PxCountingDownWidget" << QRect(0, 0, 993, 618);
}

void TestMainWindow::regionsStandAtTheirPlaces()
{
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QWidget *found = nullptr;
    // The class name must match exactly, so an object of a subclass is not found. With several
    // matches the last one is kept.
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (className == widget->metaObject()->className()) {
            found = widget;
        }
    }
    QVERIFY(found != nullptr);
    QCOMPARE(found->geometry(), geometry);
    // The geometries in the table are relative to this content area, which is inset by 23 on each
    // side: 993 + 46 = 1039 and 618 + 46 = 664, the window's size checked at start-up.
    QCOMPARE(found->parentWidget()->geometry(), QRect(23, 23, 993, 618));
}

void TestMainWindow::draggingTheTitleBarMovesTheWindow()
{
    PxTitleBar *titleBar = region<PxTitleBar>();
    const QPoint before = m_window->pos();
    const QPoint pressAt(300, 15);
    // Taken once, before the window moves; the same local point maps to another global one
    // afterwards.
    const QPoint pressGlobal = titleBar->mapToGlobal(pressAt);
    QTest::mousePress(titleBar, Qt::LeftButton, Qt::NoModifier, pressAt);
    // Both offsets count from the point of the press, not from each other, so the window has to
    // end at (30, -10) and not at the sum (40, -5).
    for (const QPoint &offset : {QPoint(10, 5), QPoint(30, -10)}) {
        // Built by hand so that the move carries the left button as held down, which makes it a
        // drag.
        QMouseEvent move(QEvent::MouseMove, pressAt + offset, pressGlobal + offset, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(titleBar, &move);
    }
    QTest::mouseRelease(titleBar, Qt::LeftButton, Qt::NoModifier, pressAt + QPoint(30, -10));
    QTRY_COMPARE(m_window->pos(), before + QPoint(30, -10));
    // The window has moved, not the title bar inside it.
    QCOMPARE(titleBar->pos(), QPoint(0, 0));
}

// Port, baud rate, check, Open: the keyboard follows the panel from left to right and down.
void TestMainWindow::keyboardGoesThroughThePanelAsItReads()
{
    const QList<QWidget *> cycle = focusCycle();
    auto *panel = region<CtSerialPortConfigurationWidget>();
    const QList<QWidget *> panelOrder = {
        portChoice(), panel->findChild<PxLabelAndComboBox *>("baudRateChoice")->comboBox(),
        panel->findChild<PxLabelAndComboBox *>("checkChoice")->comboBox(),
        panel->findChild<PxPushButton *>("openButton")};
    const int first = cycle.indexOf(panelOrder.first());
    // A port choice that Tab does not reach gives -1 and stops here. The next check wants the four
    // widgets directly after one another, so another widget in between fails as well.
    QVERIFY(first >= 0);
    QCOMPARE(cycle.mid(first, panelOrder.size()), panelOrder);
}

void TestMainWindow::failedOpenSaysWhyAndAsksForThePortAgain_data()
{
    QTest::addColumn<QString>("port");
    // The two error columns describe the same failure, once as QSerialPort reports it and once as
    // the system's error number. The expected reason is built from both.
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("systemError");
    // What the message says after the system's reason.
    QTest::addColumn<QString>("then");

    QTest::newRow("no such device")
        << MissingPort << int(QSerialPort::DeviceNotFoundError) << ENOENT
        << QCoreApplication::translate(
               "CtPortOpenFailure",
               "There is no such device: check the name and that the unit's cable is plugged in.");
    // The kernel refuses to open this file for writing, whoever asks; its group may not write
    // it either, so joining the group is no way: only its owner could be given it.
    QTest::newRow("access refused")
        << "/sys/devices/system/cpu/online" << int(QSerialPort::PermissionError) << EACCES
        << QCoreApplication::translate(
               "CtPortOpenFailure",
               "Only its owner, the user \"%1\", may use it: run the program as that user, or "
               "have the device given to a group of yours that may read and write it (a udev "
               "rule).")
               .arg(QFileInfo("/sys/devices/system/cpu/online").owner());
}

// The prompt gives the system's reason, and for a refused access how to get it, in the
// window's language.
void TestMainWindow::failedOpenSaysWhyAndAsksForThePortAgain()
{
    QFETCH(QString, port);
    QFETCH(int, error);
    QFETCH(int, systemError);
    QFETCH(QString, then);

    const int linesBefore = promptLines().size();
    openPort(port);
    // A failed open adds three lines: the failure, its reason and the request for the port.
    QTRY_COMPARE(promptLines().size(), linesBefore + 3);
    const QString reason = CtPortOpenFailure::describe(port, QSerialPort::SerialPortError(error),
                                                       qt_error_string(systemError));
    QCOMPARE(promptLines().mid(linesBefore),
             QStringList({text("Open Serial Port fail"), reason,
                          text("Please click Serial Port Button.")}));
    // The comparison above uses the program's own function for the expected text and would accept
    // whatever it returns. These checks look at the content itself: the port, the system's message
    // and the advice at the end.
    QVERIFY(reason.contains(port));
    // The system's message is looked up in the QIODevice context, which gives the message itself
    // where it has no translation.
    QVERIFY(reason.contains(QCoreApplication::translate(
        "QIODevice", qt_error_string(systemError).toUtf8().constData())));
    QVERIFY2(reason.endsWith(then), qPrintable(reason));
    QVERIFY(!reason.contains("usermod"));
    QVERIFY(logText().contains(reason));
    QCOMPARE(m_window->getStatus(), 0);
    QCOMPARE(enabledButtons(), QString("0000000"));
}

// A port another program holds is named as in use, with the process its lock file names; no
// line reaches the unit and no group is suggested.
void TestMainWindow::busyPortNamesItsHolder()
{
    QVERIFY(startUnit({}));
    // The test plays the other program. QSerialPort locks a port it has opened, so the window's
    // attempt fails, and the process named in the message has to be this one.
    QSerialPort holder(m_unit->portName());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    const int linesBefore = promptLines().size();
    openPort(m_unit->portName());
    QTRY_COMPARE(promptLines().size(), linesBefore + 3);
    // The middle one of the three new lines; value() gives an empty string if it is missing.
    const QString reason = promptLines().value(linesBefore + 1);
    const QString inUse =
        QCoreApplication::translate("CtPortOpenFailure",
                                    "Another program (process %1) is using the port: close it "
                                    "and open the port again.")
            .arg(QCoreApplication::applicationPid());
    QVERIFY2(reason.endsWith(inUse), qPrintable(reason));
    QVERIFY(!reason.contains("usermod"));
    QCOMPARE(m_window->getStatus(), 0);
    holder.close();
    QCOMPARE(m_unit->recordedLines(), QStringList());
}

void TestMainWindow::openTypedPortThenLogin()
{
    // The unit starts with values that hold ":" and ",", read back whole.
    const QString statePath = m_unitFiles.filePath("state.txt");
    QFile state(statePath);
    // Each line is a label, a colon and a value, and only the first colon separates: "Custom
    // Register Info:ID:7,b" has to be read back as "ID:7,b".
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write(
        "Server's Ip:192.168.10.20\nCustom Register Info:ID:7,b\nAccess Point Name:cmnet\n");
    // Closing writes the text out, so the file is complete before the simulator reads it.
    state.close();
    // The refusal of AT+APN= stays in force for the whole shared session;
    // refusedValueStaysChangedAndIsWrittenAgain needs it. The other cases of the session therefore
    // must not leave an access point name to be written.
    QVERIFY(startUnit({"--type", "RX-300", "--refuse", "AT+APN=", "--state", statePath}));
    region<CtSerialPortConfigurationWidget>()
        ->findChild<PxLabelAndComboBox *>("baudRateChoice")
        ->setCurrentText("115200");
    openPort(m_unit->portName());
    QTRY_COMPARE(promptLines().last(), text("Serial port success,Please click Login Button."));
    QCOMPARE(enabledButtons(), QString("1000001"));

    press(Login);
    QTRY_COMPARE(enabledButtons(), QString("0101001"));
    QCOMPARE(m_window->getStatus(), 2);
    QVERIFY(logText().contains("+++"));
    QVERIFY(region<CtPromptWidget>()->isVisible());
}

void TestMainWindow::readFillsThePages()
{
    press(Read);
    // Checked without polling: the buttons have to be disabled when the click returns, so that no
    // second exchange can be started during the read.
    QCOMPARE(enabledButtons(), QString("0000000"));
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(m_window->getStatus(), 3);
    QVERIFY(!region<CtPromptWidget>()->isVisible());
    QVERIFY(!region<PxCountingDownWidget>()->isVisible());

    QCOMPARE(UnitValues::current(Registry::parameter("Server's Ip")), QString("192.168.10.20"));
    QCOMPARE(UnitValues::current(Registry::parameter("Custom Register Info")), QString("ID:7,b"));
    QCOMPARE(UnitValues::current(Registry::parameter("Access Point Name")), QString("cmnet"));
    QCOMPARE(region<CtConfigurationWidget>()->findChild<QTabWidget *>()->count(), 8);
    // The values just read count as the unit's own, not as edits. Otherwise the next Write would
    // send the listing back.
    QVERIFY(CtControlsManager::getInstance()->collectChanges().lines.isEmpty());
    saveScreenshot("screenshot-chinese.png");
}

// The preview names each line's page and parameter, the unit's value and the new one (a list's
// item with its raw value, a password masked), in the order the lines then go out; values
// holding ":" and "," are confirmed and read back whole.
void TestMainWindow::writePreviewListsExactlyTheLinesThatGoOut()
{
    setValue("PPP Authentication Password:", "s3cret");
    setValue("Server's Ip:", "2001:db8::1");
    setValue("Custom Register Info:", "ID:7,a");
    auto *networkMode = Registry::combo("net mode");
    const QString oldMode = Registry::parameter("net mode")->getOldValue();
    // Choosing the value the unit already holds would be no change, and the fourth line expected
    // below would be missing.
    QVERIFY(oldMode != "3");
    networkMode->setCurrentData("3");
    // The lines go out in an order of their own, not in that of the edits: the password, set first
    // above, comes third.
    const QStringList expected = {"AT+CONNRGST=ID:7,a\r\n", "AT+IPAD=2001:db8::1\r\n",
                                  "AT+PASSWORD=s3cret\r\n", "AT+NETMODE=3\r\n"};
    const int recordedBefore = m_unit->recordedLines().size();
    QString title;
    QStringList rows;
    m_answerer->answerNext("CtChangePreviewDialog", [&](QWidget *dialog) {
        auto *preview = qobject_cast<CtChangePreviewDialog *>(dialog);
        title = preview->windowTitle();
        rows = DialogAnswerer::previewRows(preview);
        // While the preview is open, nothing may have been sent yet.
        QCOMPARE(m_unit->recordedLines().size(), recordedBefore);
        saveScreenshot("screenshot-preview.png", preview);
        // This answer takes the place of the standing one, so it has to accept the preview itself.
        DialogAnswerer::acceptPreview()(dialog);
    });

    press(Write);
    // The preview has been answered by the time the click returns, so the title and the rows can
    // be compared without polling, while the lines are still on their way.
    QCOMPARE(enabledButtons(), QString("0000000"));
    QCOMPARE(
        title,
        QCoreApplication::translate("CtChangePreviewDialog", "Parameters to write: %1").arg(4));
    const auto page = [](const char *title) {
        return QCoreApplication::translate("CtConfigurationWidget", title);
    };
    const auto label = [this](const char *listingLabel) {
        return Registry::parameter(listingLabel)->getScreenLabel();
    };
    // A password the unit does not have is shown as empty, one it has as eight asterisks. The new
    // one appears only as the word for "changed".
    const QString password =
        Registry::parameter("PPP Authentication Password")->getOldValue().isEmpty()
            ? QString()
            : QString("********");
    // A list's value is its text followed by the raw value in brackets, as in "LTE (3)".
    const QString modeText = networkMode->itemTextOf(oldMode) + " (" + oldMode + ")";
    QCOMPARE(
        rows,
        QStringList({
            page("Work mode") + "|" + label("Custom Register Info") + "|ID:7,b|ID:7,a",
            page("Central Services") + "|" + label("Server's Ip") + "|192.168.10.20|2001:db8::1",
            page("Wireless Dialing") + "|" + label("PPP Authentication Password") + "|" + password +
                "|" + QCoreApplication::translate("CtChangePreviewDialog", "changed"),
            page("Wireless Dialing") + "|" + label("net mode") + "|" + modeText + "|LTE (3)",
        }));
    QTRY_COMPARE(m_unit->recordedLines().mid(recordedBefore), expected);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    // Once the unit has confirmed the lines, the new values become the old ones, so there is
    // nothing left to write.
    QVERIFY(CtControlsManager::getInstance()->collectChanges().lines.isEmpty());
    QCOMPARE(Registry::parameter("Custom Register Info")->getOldValue(), QString("ID:7,a"));
    QCOMPARE(Registry::parameter("Server's Ip")->getOldValue(), QString("2001:db8::1"));
    const QMap<QString, QString> state = m_unit->state();
    QCOMPARE(state.value("Custom Register Info"), QString("ID:7,a"));
    QCOMPARE(state.value("Server's Ip"), QString("2001:db8::1"));
    QCOMPARE(state.value("PPP Authentication Password"), QString("s3cret"));

    setValue("Server's Ip:", "10.0.0.1");
    // The edit is dropped when the read asks.
    m_answerer->answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Discard));
    press(Read);
    QTRY_COMPARE(m_answerer->pendingAnswers(), 0);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(UnitValues::current(Registry::parameter("Server's Ip")), QString("2001:db8::1"));
    QCOMPARE(UnitValues::current(Registry::parameter("Custom Register Info")), QString("ID:7,a"));
    // The log keeps the command but masks its value. The password may show neither there nor in
    // the traces of the session.
    QVERIFY(logText().contains(":AT+PASSWORD=******\n"));
    QVERIFY(!logText().contains("s3cret"));
    QVERIFY(!tracesContain("s3cret"));
}

void TestMainWindow::writeAnsweredInThePreview_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("sent");

    // Key 0 is no key: it stands for a press of the Cancel button.
    QTest::newRow("Cancel pressed") << 0 << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    // This row has to stay last. The two before it leave the edit 6001 in place, and sending it
    // here leaves nothing pending for the next case.
    QTest::newRow("Enter in the list") << int(Qt::Key_Return) << true;
}

// Only OK sends: a cancelled preview sends nothing and leaves the edit in place, for the next
// Write.
void TestMainWindow::writeAnsweredInThePreview()
{
    QFETCH(int, key);
    QFETCH(bool, sent);

    setValue("Server's Port:", "6001");
    const QString line = "AT+PORT=6001\r\n";
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList{line});
    const int recordedBefore = m_unit->recordedLines().size();
    // Stays 0 if no preview opened, which the check after the press would show.
    int rowsShown = 0;
    m_answerer->answerNext("CtChangePreviewDialog", [&](QWidget *dialog) {
        QTableWidget *table = DialogAnswerer::previewTable(dialog);
        rowsShown = table->rowCount();
        if (key == 0) {
            DialogAnswerer::cancelPreview()(dialog);
        } else {
            // The key goes to the table, not to the dialog, so it has to take effect with the
            // focus in the list.
            QTest::keyClick(table, Qt::Key(key));
        }
    });

    press(Write);
    QCOMPARE(rowsShown, 1);
    QCOMPARE(m_answerer->pendingAnswers(), 0);
    if (sent) {
        QTRY_COMPARE(m_unit->recordedLines().mid(recordedBefore), QStringList{line});
        QTRY_COMPARE(enabledButtons(), QString("0111111"));
        QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList());
        return;
    }
    QCOMPARE(enabledButtons(), QString("0111111"));
    // Nothing announces that no line was sent, so a stray one is given 300 ms to arrive before the
    // count is compared.
    QTest::qWait(300);
    QCOMPARE(m_unit->recordedLines().size(), recordedBefore);
    QCOMPARE(UnitValues::current(Registry::parameter("Server's Port")), QString("6001"));
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList{line});
}

void TestMainWindow::refusedValueStaysChangedAndIsWrittenAgain()
{
    const QString oldName = Registry::parameter("Access Point Name")->getOldValue();
    QCOMPARE(oldName, QString("cmnet"));
    const QString line = "AT+APN=internet.test\r\n";
    setValue("Access Point Name:", "internet.test");
    press(Write);
    QTRY_COMPARE(m_unit->recordedLines().count(line), 1);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    // A refused line does not update the old value, so the same change is collected again and the
    // next Write repeats it.
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList({line}));
    QCOMPARE(m_unit->state().value("Access Point Name"), oldName);

    // The refusal is summed up in the log pane and listed in a warning box by the parameter's
    // on-screen label, and the Operation page is given back.
    const QString label = Registry::parameter("Access Point Name")->getScreenLabel();
    QVERIFY(!label.isEmpty());
    QTRY_VERIFY(logText().contains(
        text("Write finished: %1 of %2 lines written, %3 refused").arg(0).arg(1).arg(1) + " (" +
        label + ")"));
    QMessageBox *box = nullptr;
    // The box is looked for again on each try, as it opens only after the unit's answer. It is
    // closed by its own button here, not by the answerer, so that its text can be read first.
    QTRY_VERIFY((box = m_window->findChild<QMessageBox *>()) != nullptr && box->isVisible());
    QVERIFY(box->text().contains(label));
    box->button(QMessageBox::Ok)->click();
    // The box has to be gone before the next Write, or the search for the second box would find
    // this one.
    QTRY_VERIFY(m_window->findChild<QMessageBox *>() == nullptr);
    QVERIFY(m_window->findChild<CtCommonOperationsWidget *>()
                ->button(CtCommonOperationsWidget::Restart)
                ->isEnabled());

    press(Write);
    QTRY_COMPARE(m_unit->recordedLines().count(line), 2);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QTRY_VERIFY((box = m_window->findChild<QMessageBox *>()) != nullptr && box->isVisible());
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(m_window->findChild<QMessageBox *>() == nullptr);
    // Takes the edit back; the next case requires that nothing is changed.
    setValue("Access Point Name:", oldName);
}

// No preview opens; the log pane says why nothing happened.
void TestMainWindow::writeWithNothingChangedSendsNothing()
{
    QVERIFY(CtControlsManager::getInstance()->collectChanges().lines.isEmpty());
    const QString logBefore = logText();
    // The standing answer would accept a preview without a trace, so the number of answered
    // dialogs is what shows that none opened.
    const int answeredBefore = m_answerer->answered();
    const int recordedBefore = m_unit->recordedLines().size();
    press(Write);
    QCOMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(m_answerer->answered(), answeredBefore);
    QCOMPARE(logText().mid(logBefore.size()).trimmed(),
             text("Write: no parameter changed, nothing sent"));
    QTest::qWait(300);
    QCOMPARE(m_unit->recordedLines().size(), recordedBefore);
}

void TestMainWindow::destructiveOperationsAskFirst_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("question");
    // As in the table of the preview, 0 stands for a press of the button, here No.
    QTest::addColumn<int>("key");

    const QString factory = QCoreApplication::translate(
        "CtCommonOperationsWidget",
        "Return the unit to its factory settings? Every parameter it holds is replaced.");
    const QString restart = QCoreApplication::translate(
        "CtCommonOperationsWidget",
        "Restart the unit now? It stops its work until it has started again.");
    QTest::newRow("Return To Factory, No pressed")
        << int(CtCommonOperationsWidget::ReturnToFactory) << factory << 0;
    QTest::newRow("Return To Factory, Enter takes the default")
        << int(CtCommonOperationsWidget::ReturnToFactory) << factory << int(Qt::Key_Return);
    QTest::newRow("Restart, No pressed") << int(CtCommonOperationsWidget::Restart) << restart << 0;
    QTest::newRow("Restart, Esc") << int(CtCommonOperationsWidget::Restart) << restart
                                  << int(Qt::Key_Escape);
}

// The question's default is No: Enter, Esc or No send nothing. (Yes: tst_operationpage.)
void TestMainWindow::destructiveOperationsAskFirst()
{
    QFETCH(int, operation);
    QFETCH(QString, question);
    QFETCH(int, key);

    CtCommonOperationsWidget *operations = showOperations();
    const int recordedBefore = m_unit->recordedLines().size();
    QString asked;
    bool defaultIsNo = false;
    m_answerer->answerNext("QMessageBox", [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        asked = box->text();
        // Checked apart from the answer: the rows for Esc and No would pass with any default.
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        if (key == 0) {
            DialogAnswerer::press(QMessageBox::No)(box);
        } else {
            QTest::keyClick(box, Qt::Key(key));
        }
    });
    QTest::mouseClick(operations->button(CtCommonOperationsWidget::Operation(operation)),
                      Qt::LeftButton);
    QCOMPARE(m_answerer->pendingAnswers(), 0);
    QCOMPARE(asked, question);
    QVERIFY(defaultIsNo);
    // Gives a wrongly sent line half a second to reach the unit before the count is compared.
    QTest::qWait(500);
    QCOMPARE(m_unit->recordedLines().size(), recordedBefore);
    QCOMPARE(enabledButtons(), QString("0111111"));
}

void TestMainWindow::abortedClickOnFactorySendsNothing_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");

    QTest::newRow("dragged off and released outside") << int(Qt::LeftButton) << QPoint(120, 14);
    QTest::newRow("dragged off and released above") << int(Qt::LeftButton) << QPoint(40, -20);
    // Released where it was pressed, so only the choice of the mouse button keeps this from being
    // a click.
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(40, 14);
}

// Only a left click released on the button is a click: the question is never asked, and the
// user who would have said yes to it is not asked to.
void TestMainWindow::abortedClickOnFactorySendsNothing()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);

    PxPushButton *factory = showOperations()->button(CtCommonOperationsWidget::ReturnToFactory);
    const int recordedBefore = m_unit->recordedLines().size();
    // Would say Yes if the question came up, and the factory command would then reach the unit.
    // The answer still pending at the end shows that it never did. The answerer belongs to this
    // case, so the unused Yes is gone before a later question could take it.
    DialogAnswerer yes;
    yes.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    QTest::mousePress(factory, Qt::MouseButton(button), Qt::NoModifier, QPoint(40, 14));
    QMouseEvent move(QEvent::MouseMove, releaseAt, factory->mapToGlobal(releaseAt), Qt::NoButton,
                     Qt::MouseButton(button), Qt::NoModifier);
    QApplication::sendEvent(factory, &move);
    // Once dragged off, the button must no longer look pressed. In the row for the right button
    // the point lies inside, and the second half of the condition holds.
    QVERIFY(!factory->isPressed() || factory->rect().contains(releaseAt));
    QTest::mouseRelease(factory, Qt::MouseButton(button), Qt::NoModifier, releaseAt);
    QTest::qWait(500);
    QCOMPARE(yes.pendingAnswers(), 1);
    QCOMPARE(m_unit->recordedLines().size(), recordedBefore);
    QVERIFY(!factory->isPressed());
}

// From the keyboard alone: Tab reaches every button in reading order, and Enter on Write opens
// the preview, whose Enter sends the line.
void TestMainWindow::keyboardReachesEveryButtonAndWrites()
{
    const QList<QWidget *> cycle = focusCycle();
    QList<PxPushButton *> buttons;
    for (QWidget *widget : cycle) {
        if (auto *button = qobject_cast<PxPushButton *>(widget)) {
            buttons << button;
        }
    }
    QList<PxPushButton *> usable;
    for (PxPushButton *button : m_window->findChildren<PxPushButton *>()) {
        if (button->isVisible() && button->isEnabled()) {
            usable << button;
        }
    }
    // The cycle holds each widget once, so equal numbers mean that Tab reaches as many buttons as
    // are visible and enabled.
    QCOMPARE(buttons.size(), usable.size());
    // Login is not in the list because it is disabled after a login, and Tab passes over it.
    const QList<PxPushButton *> actions = {action(Exit),   action(Write),  action(Read),
                                           action(Import), action(Backup), action(Translate)};
    const int firstAction = buttons.indexOf(actions.first());
    QCOMPARE(buttons.mid(firstAction, actions.size()), actions);
    // With the port open, the panel's choices are disabled: its button is all Tab finds there.
    auto *open = region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>("openButton");
    QVERIFY(cycle.contains(open));
    QVERIFY(cycle.indexOf(open) < cycle.indexOf(actions.first()));
    QVERIFY(cycle.indexOf(actions.last()) <
            cycle.indexOf(region<CtLogInformationConfigurationWidget>()->findChild<PxPushButton *>(
                "clearButton")));

    setValue("Server's Port:", "6002");
    const int recordedBefore = m_unit->recordedLines().size();
    // Ends because the cycle checked above contains Write; without that check a missing button
    // would make this loop endless.
    while (QApplication::focusWidget() != action(Write)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    m_answerer->answerNext("CtChangePreviewDialog",
                           [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Enter); });
    QTest::keyClick(action(Write), Qt::Key_Return);
    QTRY_COMPARE(m_unit->recordedLines().mid(recordedBefore), QStringList{"AT+PORT=6002\r\n"});
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
}

// Assistive technology sees every skinned button as a button named by its text (the title bar's
// by what they do) that it can press, and every labelled control named by its label.
void TestMainWindow::everyButtonAndControlIsNamed()
{
    const QList<PxPushButton *> buttons = m_window->findChildren<PxPushButton *>();
    // Counts the hidden and disabled buttons too, so the number has to be changed along with the
    // window's buttons.
    QCOMPARE(buttons.size(), 22);
    for (PxPushButton *button : buttons) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Button);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(button->objectName()));
        if (!button->text().isEmpty()) {
            // Buttons without a text have only the check that their name is not empty; those of
            // the title bar are compared by name below.
            QCOMPARE(name, button->text());
        }
    }
    QStringList titleBarNames;
    for (PxPushButton *button : region<PxTitleBar>()->findChildren<PxPushButton *>()) {
        titleBarNames << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    }
    QCOMPARE(titleBarNames, QStringList({QCoreApplication::translate("PxTitleBar", "Minimize"),
                                         QCoreApplication::translate("PxTitleBar", "Maximize"),
                                         QCoreApplication::translate("PxTitleBar", "Close")}));
    int controls = 0;
    for (auto *row : m_window->findChildren<PxLabelAndComboBox *>()) {
        QCOMPARE(row->comboBox()->accessibleName(), row->label()->text());
        ++controls;
    }
    for (auto *row : m_window->findChildren<PxLabelAndLineEdit *>()) {
        QCOMPARE(row->lineEdit()->accessibleName(), row->label()->text());
        ++controls;
    }
    // Keeps the two loops from passing because they found hardly any controls.
    QVERIFY(controls > 100);

    PxPushButton *clear =
        region<CtLogInformationConfigurationWidget>()->findChild<PxPushButton *>("clearButton");
    QVERIFY(!logText().isEmpty());
    // The transcript is recent: Clear asks first.
    m_answerer->answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    // Pressed through the accessibility interface, not the mouse, so the action has to lead to the
    // same question and the same result as a click.
    QAccessible::queryAccessibleInterface(clear)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(logText(), QString());
}

// The success line gives the full path of the file it wrote.
void TestMainWindow::deviceLogNamesItsFile()
{
    const KeptFolder logFolder(KeptFolder::logFolder());
    // Earlier text is left out of the search, so only what this click adds can match.
    const int logSize = logText().size();
    QTest::mouseClick(showOperations()->button(CtCommonOperationsWidget::ReadLog), Qt::LeftButton);
    const QString success =
        QCoreApplication::translate("CtSerialPortThread", "Read Log Success") + ": ";
    QTRY_VERIFY(logText().mid(logSize).contains(success));
    // Takes what follows the success words up to the end of that line, which is the path alone.
    const QString path = logText().mid(logSize).section(success, 1).section("\n", 0, 0);
    const QFileInfo written(path);
    QVERIFY2(written.isAbsolute() && written.isFile(), qPrintable(path));
    QCOMPARE(written.absolutePath(), QDir(logFolder.path()).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Ending with the unit's closing OK shows that the reply was saved to its end.
    QVERIFY(file.readAll().endsWith("\r\nOK\r\n"));
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
}

// A language change only changes texts: a pending edit and every read value stay as shown, the
// listing is not read again, and the next Write sends exactly the user's edits.
void TestMainWindow::translateKeepsWhatEveryControlShows()
{
    CtControlsManager *registry = CtControlsManager::getInstance();
    // The leading zeros have to survive both the language change and the Write; handled as a
    // number, the value would become 42.
    setValue("Modem's ID number:", "00000042");
    auto *choice = Registry::combo("The PPP authentication");
    QVERIFY(choice != nullptr);
    // The next item, going round at the end, so the choice differs from the present one as long as
    // the list has at least two: of three items, index 2 leads to 0.
    choice->setCurrentIndex((choice->currentIndex() + 1) % choice->comboBox()->count());
    const QStringList changed = registry->collectChanges().lines;
    QCOMPARE(changed.size(), 2);
    // Taken from the unit's own state, so the comparison covers each parameter it holds. A label
    // without a control adds an empty string, which keeps both lists in step.
    const QStringList labels = m_unit->state().keys();
    QStringList shown;
    for (const QString &label : labels) {
        CtControlInformation *information = Registry::parameter(label);
        shown << (information != nullptr ? UnitValues::current(information) : QString());
    }
    const int showsBefore = m_unit->recordedLines().count("AT+SHOW\r\n");

    // The button names the language it switches to, so "中文" on it means that the window is now in
    // English. The three presses go to English, back to Chinese and to English again.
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
        CtControlInformation *information = Registry::parameter(label);
        shownAfter << (information != nullptr ? UnitValues::current(information) : QString());
    }
    QCOMPARE(shownAfter, shown);
    QCOMPARE(registry->collectChanges().lines, changed);
    // No further AT+SHOW: the values have stayed in the controls and were not fetched from the
    // unit again.
    QCOMPARE(m_unit->recordedLines().count("AT+SHOW\r\n"), showsBefore);

    const int recordedBefore = m_unit->recordedLines().size();
    press(Write);
    QTRY_COMPARE(m_unit->recordedLines().mid(recordedBefore), changed);
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    QCOMPARE(registry->collectChanges().lines, QStringList());
    // Returns the window to Chinese for the cases that follow.
    press(Translate);
    QTRY_COMPARE(action(Translate)->text(), QString("English"));
}

void TestMainWindow::exitThenClose()
{
    press(Exit);
    QTRY_COMPARE(promptLines().last(), text("Close Widget success"));
    QVERIFY(region<CtPromptWidget>()->isVisible());
    QCOMPARE(enabledButtons(), QString("1000001"));
    QCOMPARE(m_window->getStatus(), 4);

    QTest::mouseClick(region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>(),
                      Qt::LeftButton);
    // The last two lines are compared together, as the second follows the first and polling for
    // one alone could catch the prompt between them.
    QTRY_COMPARE(
        promptLines().mid(promptLines().size() - 2),
        QStringList({text("Close Serial port success"), text("Please click Serial Port Button.")}));
    QCOMPARE(enabledButtons(), QString("0000000"));
    QCOMPARE(m_window->getStatus(), 0);
}

// After a language change the prompt names the next step of the current status, in the new
// language.
void TestMainWindow::languageChangePromptsTheNextStep()
{
    // Presses Translate and expects exactly one new prompt line. The source is translated after
    // the change, so the comparison is in the new language. A failing check leaves only the
    // lambda, and the case goes on.
    const auto translateAndExpect = [this](const char *source) {
        const QString languageButton = action(Translate)->text();
        const int linesBefore = promptLines().size();
        press(Translate);
        QTRY_VERIFY(action(Translate)->text() != languageButton);
        QTRY_COMPARE(promptLines().size(), linesBefore + 1);
        QCOMPARE(promptLines().last(), text(source));
    };
    QVERIFY(startUnit({}));
    openPort(m_unit->portName());
    QTRY_COMPARE(m_window->getStatus(), 1);
    translateAndExpect("Serial port success,Please click Login Button.");
    press(Login);
    QTRY_COMPARE(m_window->getStatus(), 2);
    translateAndExpect("Sign in success,Please click Read Button.");
    press(Exit);
    QTRY_COMPARE(m_window->getStatus(), 4);
    translateAndExpect("Close Widget success,Please click Login Button.");
    // The fourth change in all, so the case ends in the language it began with.
    translateAndExpect("Close Widget success,Please click Login Button.");
    closePortAndUnit();
}

void TestMainWindow::deviceTypeDecidesTheIoTab_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withIoTab");
    QTest::newRow("RX-300-V removes it") << "RX-300-V" << false;
    // Runs after the row that removed the tab, on the same window, so it checks that the page
    // really comes back.
    QTest::newRow("RX-300 brings it back") << "RX-300" << true;
}

void TestMainWindow::deviceTypeDecidesTheIoTab()
{
    QFETCH(QString, type);
    QFETCH(bool, withIoTab);
    QVERIFY(openAndLogIn({"--type", type}));
    press(Read);
    QTRY_COMPARE(m_window->getStatus(), 3);
    QTabWidget *tabs = region<CtConfigurationWidget>()->findChild<QTabWidget *>();
    QCOMPARE(tabs->count(), withIoTab ? 8 : 7);
    const QString ioTitle = QCoreApplication::translate("CtConfigurationWidget", "I/0 Application");
    // The page stands at index 3; without it another page moves up to that place, so the title
    // there has to differ.
    QCOMPARE(tabs->tabText(3) == ioTitle, withIoTab);
    closePortAndUnit();
}

void TestMainWindow::refusedLoginKeepsThePortOpened()
{
    QVERIFY(startUnit({"--refuse", "+++"}));
    openPort(m_unit->portName());
    QTRY_COMPARE(m_window->getStatus(), 1);
    const QStringList before = promptLines();
    press(Login);
    // Each refused login adds the failure and the request to log in. Waiting for both lines keeps
    // the second attempt from starting before the first has ended.
    QTRY_COMPARE(promptLines().size(), before.size() + 2);
    press(Login);
    QTRY_COMPARE(promptLines().size(), before.size() + 4);
    const QString failed = text("Sign in fail");
    const QString opened = text("Serial port success,Please click Login Button.");
    QCOMPARE(promptLines().mid(before.size()), QStringList({failed, opened, failed, opened}));
    QCOMPARE(enabledButtons(), QString("1000001"));
    closePortAndUnit();
}

void TestMainWindow::bootTextLogsInAndReadsWithoutAClick()
{
    QVERIFY(startUnit({"--boot", "--boot-ms", "1500"}));
    openPort(m_unit->portName());
    // Reaches status 3 with no press of Login or Read. The wait is longer than the usual one
    // because start-up, login and reading all fall into it.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->getStatus() == 3, 15000);
    QVERIFY(!region<CtPromptWidget>()->isVisible());
    QVERIFY(!m_unit->recordedLines().contains("+++"));
    QVERIFY(m_unit->recordedLines().contains("AT+SHOW\r\n"));
    QCOMPARE(enabledButtons(), QString("0111111"));
    closePortAndUnit();
}

void TestMainWindow::readThatTimesOutKeepsTheStatus()
{
    // The unit logs in normally but leaves AT+SHOW unanswered, so the read can end only by its
    // time limit.
    QVERIFY(openAndLogIn({"--silent", "AT+SHOW"}));
    press(Read);
    QTRY_VERIFY(region<PxCountingDownWidget>()->isVisible());
    // Waits for the window's own limit to run out, which takes longer than the default polling
    // time.
    QTRY_COMPARE_WITH_TIMEOUT(promptLines().last(), text("Read configuration fail"), 40000);
    QVERIFY(!region<PxCountingDownWidget>()->isVisible());
    // The login still holds after a failed read, and Read can be pressed again.
    QCOMPARE(m_window->getStatus(), 2);
    QCOMPARE(enabledButtons(), QString("0101001"));
    closePortAndUnit();
}

void TestMainWindow::cancelOnTheWaitOverlayStopsTheRead_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel pressed") << false;
    QTest::newRow("Esc") << true;
}

void TestMainWindow::cancelOnTheWaitOverlayStopsTheRead()
{
    QFETCH(bool, byKey);
    QVERIFY(openAndLogIn({"--silent", "AT+SHOW"}));
    // Without an active window Qt reports no focus widget, and the row for Esc depends on one.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const int logSize = logText().size();
    press(Read);
    PxCountingDownWidget *overlay = region<PxCountingDownWidget>();
    QTRY_VERIFY(overlay->isVisible());
    QElapsedTimer elapsed;
    elapsed.start();
    if (byKey) {
        // The overlay has taken the keyboard focus from the Read button.
        QCOMPARE(QApplication::focusWidget(), overlay->findChild<PxPushButton *>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(overlay->findChild<PxPushButton *>(), Qt::LeftButton);
    }
    // Not polled: the overlay has to be gone as soon as the key or click has been handled.
    QVERIFY(!overlay->isVisible());
    QVERIFY(logText().endsWith(text("Cancel") + "\n"));
    // The user's Cancel is no failure of the read.
    QTRY_COMPARE(promptLines().last(), text("Cancel"));
    // Only the text since the press counts, as earlier cases may have logged the same failure.
    QVERIFY(!logText().mid(logSize).contains(text("Read configuration fail")));
    // Shows that the Cancel ended the read, not the time limit that would have ended it later.
    QVERIFY(elapsed.elapsed() < 5000);
    QCOMPARE(enabledButtons(), QString("0101001"));
    closePortAndUnit();
}

void TestMainWindow::factoryResetReadsBackIntoThePages_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<QString>("shown");

    QTest::newRow("confirmed: the pages show the factory values")
        << QStringList() << QStringList{"AT+FACTORY\r\n", "AT+SHOW\r\n", "AT+CSQ\r\n"} << "cmnet";
    // A refused reset changes nothing in the unit, so no listing is read and the page keeps the
    // value it had.
    QTest::newRow("refused: nothing follows")
        << QStringList{"--refuse", "AT+FACTORY"} << QStringList{"AT+FACTORY\r\n", "AT+CSQ\r\n"}
        << "changed";
}

// The window waits for the reset under its overlay; once the unit has confirmed it, the listing
// is read back ahead of anything asked later, and the pages show what the unit holds now.
void TestMainWindow::factoryResetReadsBackIntoThePages()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, received);
    QFETCH(QString, shown);

    // Starts from a value other than the factory's "cmnet", so the pages show whether the reset
    // was read back.
    QVERIFY(openAndLogIn(unitOptions, {{"Access Point Name", "changed"}}));
    press(Read);
    QTRY_COMPARE(m_window->getStatus(), 3);
    QCOMPARE(UnitValues::current(Registry::parameter("Access Point Name")), QString("changed"));
    CtCommonOperationsWidget *operations = showOperations();
    const int before = m_unit->recordedLines().size();
    // Set up before the click, as a spy records only signals sent after its creation.
    QSignalSpy waits(CtWaitingExchange::getInstance(), &CtWaitingExchange::sigWaitStarted);

    m_answerer->answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    QTest::mouseClick(operations->button(CtCommonOperationsWidget::ReturnToFactory),
                      Qt::LeftButton);
    QCOMPARE(m_answerer->pendingAnswers(), 0);
    QCOMPARE(waits.count(), 1);
    QCOMPARE(waits.first().first().toString(), QString("AT+FACTORY\r\n"));
    // Asked for while the reset is still waiting for its answer. In the confirmed row AT+CSQ has
    // to arrive after AT+SHOW, although it was requested before the listing could be.
    QTest::mouseClick(operations->button(CtCommonOperationsWidget::DetectionSignal),
                      Qt::LeftButton);
    QTRY_COMPARE(m_unit->recordedLines().mid(before), received);
    QTRY_COMPARE(UnitValues::current(Registry::parameter("Access Point Name")), shown);
    // The values read back after the reset count as the unit's own, so none of them is offered for
    // writing.
    QVERIFY(CtControlsManager::getInstance()->collectChanges().lines.isEmpty());
    QTRY_COMPARE(enabledButtons(), QString("0111111"));
    closePortAndUnit();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
