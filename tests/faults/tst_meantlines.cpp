// The real window against the simulated unit, checked by what the unit received: the window
// sends only what the user meant, keeps what the user did and says what really happened. A read
// makes no change of its own; files of the model are imported however their lines stand; the
// device log is one exchange and a cut one says so; unsent edits are asked about; the keyboard
// does no harm; one login at a time; the preview and the log pane name what matters.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "ConnectionStatus.h"
#include "CtChangePreviewDialog.h"
#include "CtCommonOperationsWidget.h"
#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtDeviceModel.h"
#include "CtDialWidget.h"
#include "CtParameterCatalogue.h"
#include "CtSettings.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "Registry.h"
#include "WindowFaultHarness.h"

Q_DECLARE_METATYPE(std::function<void(QByteArray &)>)

namespace {
using Values = QMap<QString, QString>;
using FileEdit = std::function<void(QByteArray &)>;
const QString Model = QStringLiteral("RX-300");
const QString UnknownCode = QStringLiteral("97");
const QString ApnLine = QStringLiteral("AT+APN=meant.apn\r\n");

// The part of the log pane's note on a value no list item carries that follows the value.
QString unofferedNoteEnd()
{
    return QCoreApplication::translate(
               "MainWidget",
               "%1: the unit holds %2, which is none of the list's choices; it is kept")
        .section(QStringLiteral("%2"), 1);
}

// The unit's state label of a parameter: its listing label without the colon.
QString stateLabel(const CtParameterCatalogue::Parameter &parameter)
{
    QString label = parameter.listingLabel;
    label.chop(1);
    return label;
}

// Every list of the model, each at the value the chooser picks from its items.
QMap<QString, QString> everyList(const std::function<QString(const QStringList &)> &choose)
{
    const int model = CtDeviceModel::indexOf(Model);
    QMap<QString, QString> values;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        if (parameter.kind == CtParameterCatalogue::ComboBox && parameter.countsFor(model)) {
            values.insert(stateLabel(parameter),
                          choose(CtParameterCatalogue::allowedValues(parameter, model)));
        }
    }
    return values;
}

// The message boxes shown while it ran, answered with OK.
class MessageBoxWatch : public QObject
{
public:
    MessageBoxWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box != nullptr && box->isVisible()) {
                    texts << box->text();
                    box->done(QMessageBox::Ok);
                }
            }
        });
        m_timer.start(20);
    }
    QStringList texts;

private:
    QTimer m_timer;
};
} // namespace

class TestMeantLines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsOnThePortBox();
    void tabSkipsWhatThePromptCovers();
    void loginSendsOnePlusPlusPlus();
    void readMakesNoChange_data();
    void readMakesNoChange();
    void importOfTheModelsFile_data();
    void importOfTheModelsFile();
    void deviceLogIsOneExchange();
    void cutDeviceLogSaysSo_data();
    void cutDeviceLogSaysSo();
    void unsentEditsAskFirst_data();
    void unsentEditsAskFirst();
    void languageChangeKeepsTheTab();
    void failedOpenKeepsTheWorkingPort();
    void cancelledReadIsACancel();
    void secondEnterAfterWriteKeepsTheLog();
    void networkQueryByKey_data();
    void networkQueryByKey();
    void bytesThatAreNoTextAreNamed();
    void previewCanBeRead();

private:
    void showTabOf(QWidget *widget);
    PxPushButton *readLogButton() const;
    PxLabelAndLineEdit *networkQuery() const;
    // The device log file the log pane names as read in full since this length of its text.
    QString readLogFile(int logSince) const;
    QString backupOfUnit(const QStringList &options);
    QStringList linesSentBy(const std::function<void()> &action);
    bool waitIdle();

    std::unique_ptr<WindowFaultHarness> m_harness;
    QTemporaryDir m_files;
};

void TestMeantLines::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
}

void TestMeantLines::cleanupTestCase()
{
    m_harness.reset();
}

bool TestMeantLines::waitIdle()
{
    return QTest::qWaitFor(
        [this] {
            return m_harness->status() == ParametersRead &&
                   m_harness->enabledButtons() == QLatin1String("0111111") &&
                   !m_harness->waitOverlay()->isVisible();
        },
        15000);
}

QStringList TestMeantLines::linesSentBy(const std::function<void()> &action)
{
    const int before = m_harness->unit->recordedLines().size();
    action();
    return m_harness->unit->recordedLines().mid(before);
}

void TestMeantLines::readMakesNoChange_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("named");

    QTest::newRow("every list at its first item")
        << everyList([](const QStringList &items) { return items.first(); }) << false;
    QTest::newRow("every list at its last item")
        << everyList([](const QStringList &items) { return items.last(); }) << false;
    QTest::newRow("every list at a code it does not name")
        << everyList([](const QStringList &) { return UnknownCode; }) << true;
    QTest::newRow("no server") << Values{{"Total Servers", "0"}} << true;
}

// The unit is read first with values the lists take, then with the row's values: nothing asks
// during the read, a value no item carries is named in the log pane, and a Write of one edit
// sends that one line.
void TestMeantLines::readMakesNoChange()
{
    QFETCH(Values, values);
    QFETCH(bool, named);

    QVERIFY(m_harness->openAndLogIn({"--type", Model}));
    QVERIFY(m_harness->readParameters());
    QVERIFY(m_harness->closePortAndUnit());
    QVERIFY(m_harness->openAndLogIn({"--type", Model}, values));
    MessageBoxWatch boxes;
    const int logBefore = m_harness->logText().size();
    QVERIFY(m_harness->readParameters());
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" / ")));
    const QString readLog = m_harness->logText().mid(logBefore);
    const int namedCount = readLog.count(unofferedNoteEnd());
    QCOMPARE(namedCount > 0, named);
    if (values.size() == 1) {
        QCOMPARE(namedCount, 1);
    }

    const QStringList sent = linesSentBy([this] {
        QVERIFY(WindowFaultHarness::setValue("Access Point Name", "meant.apn"));
        m_harness->press(Write);
        QVERIFY(waitIdle());
    });
    QCOMPARE(sent, QStringList{ApnLine});
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" / ")));
}

// A backup of a unit started with these options, made through the window; empty on failure.
QString TestMeantLines::backupOfUnit(const QStringList &options)
{
    static int backups = 0;
    const QString name = m_files.filePath(QString("backup-%1.cfg").arg(++backups));
    if (!m_harness->openAndLogIn(options) || !m_harness->readParameters()) {
        return QString();
    }
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
    m_harness->press(Backup);
    return waitIdle() && QFile::exists(name) ? name : QString();
}

void TestMeantLines::importOfTheModelsFile_data()
{
    QTest::addColumn<QStringList>("backupUnit");
    QTest::addColumn<QStringList>("importUnit");
    // Applied to the backup's bytes before the import.
    QTest::addColumn<FileEdit>("edit");
    QTest::addColumn<QStringList>("sent");

    const QStringList plain{"--type", Model};
    const QStringList echoing = plain + QStringList{"--echo"};
    const auto otherApn = [](QByteArray &bytes) {
        bytes.replace("Access Point Name:cmnet", "Access Point Name:other");
    };
    const QStringList apnLine{"AT+APN=other\r\n"};
    QTest::newRow("final empty line trimmed")
        << plain << plain << FileEdit([otherApn](QByteArray &bytes) {
               otherApn(bytes);
               bytes.chop(2);
           })
        << apnLine;
    QTest::newRow("from a unit that echoes") << echoing << plain << FileEdit(otherApn) << apnLine;
    QTest::newRow("into a unit that echoes") << plain << echoing << FileEdit(otherApn) << apnLine;
    QTest::newRow("label in lower case") << plain << plain << FileEdit([](QByteArray &bytes) {
        bytes.replace("Access Point Name:cmnet", "access point name:other");
    }) << apnLine;
    QTest::newRow("blanks after every value")
        << plain << plain << FileEdit([](QByteArray &bytes) { bytes.replace("\r\n", "  \r\n"); })
        << QStringList();
}

// A backup of a unit of the model, made in any of the ways the model's units give one, is
// imported into another of its units: only the line the file changes is sent.
void TestMeantLines::importOfTheModelsFile()
{
    QFETCH(QStringList, backupUnit);
    QFETCH(QStringList, importUnit);
    QFETCH(FileEdit, edit);
    QFETCH(QStringList, sent);

    const QString name = backupOfUnit(backupUnit);
    QVERIFY(!name.isEmpty());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(bytes.contains("Access Point Name:cmnet"));
    edit(bytes);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    QVERIFY(m_harness->openAndLogIn(importUnit));
    QVERIFY(m_harness->readParameters());
    const int logBefore = m_harness->logText().size();
    QStringList previewRows;
    if (!sent.isEmpty()) {
        m_harness->answerer.answerNext("CtChangePreviewDialog", [&](QWidget *preview) {
            previewRows = DialogAnswerer::previewRows(preview);
            DialogAnswerer::acceptPreview()(preview);
        });
    }
    QStringList lines = linesSentBy([&] {
        m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
        m_harness->press(Import);
        QVERIFY(waitIdle());
    });
    // The preview shows the unit's value beside the file's, whatever the label's letter case.
    if (!sent.isEmpty()) {
        QCOMPARE(previewRows.size(), 1);
        QVERIFY2(previewRows.first().endsWith("|cmnet|other"), qPrintable(previewRows.first()));
    }
    const QString log = m_harness->logText().mid(logBefore);
    QVERIFY2(!log.contains(QCoreApplication::translate("MainWidget", "Device Type Mismatch")),
             qPrintable(log));
    QCOMPARE(lines.takeFirst(), QString("AT+SHOW\r\n"));
    QCOMPARE(lines, sent);
    if (sent.isEmpty()) {
        QVERIFY2(log.contains(QCoreApplication::translate(
                     "MainWidget", "Import: the file holds the unit's values, nothing sent")),
                 qPrintable(log));
    }
}

void TestMeantLines::showTabOf(QWidget *widget)
{
    QTabWidget *tabs = m_harness->region<CtConfigurationWidget>()->tabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(widget)) {
            tabs->setCurrentIndex(i);
        }
    }
}

PxPushButton *TestMeantLines::readLogButton() const
{
    return m_harness->region<CtCommonOperationsWidget>()->button(CtCommonOperationsWidget::ReadLog);
}

PxLabelAndLineEdit *TestMeantLines::networkQuery() const
{
    const QString label = QCoreApplication::translate("CtDialWidget", "Query Registered Network:");
    for (auto *row : m_harness->region<CtDialWidget>()->findChildren<PxLabelAndLineEdit *>()) {
        if (row->lineEdit()->accessibleName() == label) {
            return row;
        }
    }
    return nullptr;
}

QString TestMeantLines::readLogFile(int logSince) const
{
    const QString success =
        QCoreApplication::translate("CtSerialPortThread", "Read Log Success") + ": ";
    const QString log = m_harness->logText().mid(logSince);
    return log.contains(success) ? log.section(success, 1).section("\n", 0, 0) : QString();
}

// While the device log streams in, the network query cannot start and the wait overlay
// shows; a click on the query sends nothing, then or later, and the log is saved whole.
void TestMeantLines::deviceLogIsOneExchange()
{
    const KeptFolder logFolder(KeptFolder::logFolder());
    const int logLines = 1500;
    QVERIFY(m_harness->openAndLogIn(
        {"--type", Model, "--baud", "115200", "--log-lines", QString::number(logLines)}));
    QVERIFY(m_harness->readParameters());
    const int logSince = m_harness->logText().size();
    QStringList sent = linesSentBy([&] {
        showTabOf(readLogButton());
        QTest::mouseClick(readLogButton(), Qt::LeftButton);
        QTRY_VERIFY(m_harness->waitOverlay()->isVisible());
        QVERIFY(!networkQuery()->lineEdit()->isEnabled());
        showTabOf(networkQuery());
        QTest::mouseClick(networkQuery()->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!readLogFile(logSince).isEmpty(), 15000);
        QVERIFY(waitIdle());
        QVERIFY(networkQuery()->lineEdit()->isEnabled());
        QTest::qWait(2500);
    });
    QCOMPARE(sent, QStringList{"AT+READFILELOG\r\n"});
    QFile file(readLogFile(logSince));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\nOK\r\n"));
    QVERIFY(bytes.contains(QByteArray::number(logLines).rightJustified(5, '0')));
}

void TestMeantLines::cutDeviceLogSaysSo_data()
{
    QTest::addColumn<QStringList>("options");
    // What cuts the log once its first bytes are in the file: "pull" ends the unit, "Esc"
    // presses Esc on the wait overlay; nothing else waits for the log to end by itself.
    QTest::addColumn<QString>("cut");
    QTest::addColumn<int>("boundMiB");
    QTest::addColumn<QString>("reason");
    // Whether a ".partial" file stays; none when nothing of the log was received.
    QTest::addColumn<bool>("kept");

    QTest::newRow("Esc before the log")
        << QStringList{"--silent", "AT+READFILELOG"} << "Esc" << 0 << "it was cancelled" << false;

    const QStringList slowLog{"--baud", "115200", "--log-lines", "4000"};
    QTest::newRow("unit pulled") << slowLog << "pull" << 0 << "the unit was lost" << true;
    QTest::newRow("Esc") << slowLog << "Esc" << 0 << "it was cancelled" << true;
    QTest::newRow("size bound") << QStringList{"--log-lines", "70000"} << QString() << 1
                                << "it grew past %1 MiB, the bound for a device log" << true;
    QTest::newRow("noise without line ends")
        << QStringList{"--flood", "AT+READFILELOG", "--flood-bytes", "300000"} << QString() << 0
        << "a line of it grew past any line of a log" << true;
}

// A log cut before the unit's verdict is never kept under a log's own name: its file is marked
// ".partial", or removed when it holds no whole line, and the log pane says which and why.
void TestMeantLines::cutDeviceLogSaysSo()
{
    QFETCH(QStringList, options);
    QFETCH(QString, cut);
    QFETCH(int, boundMiB);
    QFETCH(QString, reason);
    QFETCH(bool, kept);

    const KeptFolder logFolder(KeptFolder::logFolder());
    CtSettings *settings = CtSettings::getInstance();
    settings->setValue(CtSettings::DeviceLogGroup, CtSettings::SizeLimitKey,
                       boundMiB > 0 ? QVariant(boundMiB) : QVariant());
    QVERIFY(m_harness->openAndLogIn(QStringList{"--type", Model} + options));
    QVERIFY(m_harness->readParameters());
    const int logSince = m_harness->logText().size();
    const QDir folder(logFolder.path());
    showTabOf(readLogButton());
    QTest::mouseClick(readLogButton(), Qt::LeftButton);
    if (!cut.isEmpty() && kept) {
        QTRY_VERIFY(!folder.entryInfoList({"*.log"}, QDir::Files).isEmpty() &&
                    folder.entryInfoList({"*.log"}, QDir::Files).first().size() > 0);
    }
    if (cut == "pull") {
        m_harness->unit->stop();
    } else if (cut == "Esc") {
        QTRY_VERIFY(m_harness->waitOverlay()->isVisible());
        QTest::keyClick(m_harness->waitOverlay(), Qt::Key_Escape);
    }
    const QString cutNote = QCoreApplication::translate(
        "CtSerialPortThread", kept
                                  ? "Device log cut short: %1. The %2 bytes received are kept in %3"
                                  : "Device log not kept: %1, and nothing of it was received");
    QString because = QCoreApplication::translate("CtSerialPortThread", reason.toUtf8());
    if (boundMiB > 0) {
        because = because.arg(boundMiB);
    }
    const QString expected = cutNote.section("%1", 0, 0) + because;
    QTRY_VERIFY2_WITH_TIMEOUT(m_harness->logText().mid(logSince).contains(expected),
                              qPrintable(m_harness->logText().mid(logSince).right(600)), 20000);
    QTRY_VERIFY(!m_harness->waitOverlay()->isVisible());
    settings->setValue(CtSettings::DeviceLogGroup, CtSettings::SizeLimitKey, QVariant());

    QCOMPARE(folder.entryList({"*.log"}, QDir::Files), QStringList());
    const QFileInfoList partial = folder.entryInfoList({"*.log.partial"}, QDir::Files);
    QCOMPARE(partial.size(), kept ? 1 : 0);
    if (kept) {
        QVERIFY(m_harness->logText().mid(logSince).contains(partial.first().absoluteFilePath()));
        QFile file(partial.first().absoluteFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().endsWith("\r\nOK\r\n"));
    }
}

void TestMeantLines::unsentEditsAskFirst_data()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("sent");
    // What the access point shows afterwards: the edit or the unit's value.
    QTest::addColumn<bool>("editKept");

    const QString edited = QStringLiteral("AT+APN=edited.apn\r\n");
    const QString listing = QStringLiteral("AT+SHOW\r\n");
    QTest::newRow("Read, write them")
        << int(Read) << int(QMessageBox::Save) << QStringList{edited, listing} << true;
    QTest::newRow("Read, discard")
        << int(Read) << int(QMessageBox::Discard) << QStringList{listing} << false;
    QTest::newRow("Read, cancel") << int(Read) << int(QMessageBox::Cancel) << QStringList() << true;
    QTest::newRow("Import, cancel")
        << int(Import) << int(QMessageBox::Cancel) << QStringList() << true;
    QTest::newRow("close, cancel") << -1 << int(QMessageBox::Cancel) << QStringList() << true;
    QTest::newRow("close, discard") << -1 << int(QMessageBox::Discard) << QStringList() << false;
}

// Read, Import and a close of the window with an edit not written ask first; each answer does
// what it says and nothing more reaches the unit.
void TestMeantLines::unsentEditsAskFirst()
{
    QFETCH(int, flow);
    QFETCH(int, answer);
    QFETCH(QStringList, sent);
    QFETCH(bool, editKept);

    QVERIFY(m_harness->openAndLogIn({"--type", Model}));
    QVERIFY(m_harness->readParameters());
    QVERIFY(WindowFaultHarness::setValue("Access Point Name", "edited.apn"));
    const int answered = m_harness->answerer.answered();
    m_harness->answerer.answerNext("QMessageBox",
                                   DialogAnswerer::press(QMessageBox::StandardButton(answer)));
    const QStringList lines = linesSentBy([&] {
        if (flow < 0) {
            m_harness->window->close();
        } else {
            m_harness->press(flow);
        }
        QTRY_VERIFY(m_harness->answerer.answered() > answered);
        QVERIFY(waitIdle());
        QTest::qWait(300);
    });
    QCOMPARE(lines, sent);
    QCOMPARE(m_harness->window->isVisible(), flow >= 0 || answer == QMessageBox::Cancel);
    m_harness->window->show();
    QCOMPARE(Registry::edit("Access Point Name")->text() == "edited.apn", editKept);
    QCOMPARE(m_harness->unit->state().value("Access Point Name") == "edited.apn",
             answer == QMessageBox::Save);
}

void TestMeantLines::languageChangeKeepsTheTab()
{
    QVERIFY(m_harness->openAndLogIn({"--type", Model}));
    QVERIFY(m_harness->readParameters());
    QTabWidget *tabs = m_harness->region<CtConfigurationWidget>()->tabWidget();
    tabs->setCurrentIndex(tabs->count() - 2);
    QWidget *shown = tabs->currentWidget();
    const QStringList sent = linesSentBy([&] {
        for (int change = 0; change < 2; ++change) {
            m_harness->press(Translate);
            QVERIFY(waitIdle());
            QCOMPARE(tabs->currentWidget(), shown);
        }
    });
    QCOMPARE(sent, QStringList());
}

// The settings keep the port that opened last; an Open of a mistyped name fails and leaves it.
void TestMeantLines::failedOpenKeepsTheWorkingPort()
{
    QVERIFY(m_harness->openAndLogIn({"--type", Model}));
    const QString working = m_harness->unit->portName();
    QVERIFY(m_harness->closePortAndUnit());
    QVERIFY(WindowFaultHarness::settingsText().contains(working));
    m_harness->openPort(QStringLiteral("/dev/rx3xx-mistyped"));
    QTRY_VERIFY(m_harness->panelShowsClosed() && m_harness->openButton()->isEnabled());
    QVERIFY(!WindowFaultHarness::settingsText().contains("rx3xx-mistyped"));
    QVERIFY(WindowFaultHarness::settingsText().contains(working));
}

// A read the user cancels says "Cancel", in the prompt and in the log pane, on lines of their
// own, and nowhere calls itself a failure.
void TestMeantLines::cancelledReadIsACancel()
{
    QVERIFY(m_harness->openAndLogIn({"--type", Model, "--baud", "9600"}));
    QVERIFY(m_harness->readParameters());
    QVERIFY(m_harness->closePortAndUnit());
    QVERIFY(m_harness->openAndLogIn({"--type", Model, "--baud", "9600"}));
    const int logSince = m_harness->logText().size();
    const int promptSince = m_harness->promptLines().size();
    m_harness->press(Read);
    QTRY_VERIFY(m_harness->waitOverlay()->isVisible());
    QTest::qWait(400);
    QTest::keyClick(m_harness->waitOverlay(), Qt::Key_Escape);
    QTRY_COMPARE(m_harness->enabledButtons().left(1), QString("0"));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_harness->status() == LoggedIn && m_harness->action(Read)->isEnabled(), 10000);
    QTest::qWait(2500);
    const QString cancel = QCoreApplication::translate("MainWidget", "Cancel");
    const QString failed = QCoreApplication::translate("MainWidget", "Read configuration fail");
    const QStringList log = m_harness->logText().mid(logSince).split("\n");
    QVERIFY2(log.contains(cancel), qPrintable(log.join("\n")));
    QVERIFY2(!m_harness->logText().mid(logSince).contains(failed), qPrintable(log.join("\n")));
    const QStringList prompt = m_harness->promptLines().mid(promptSince);
    QVERIFY(prompt.contains(cancel));
    QVERIFY(!prompt.contains(failed));
}

void TestMeantLines::startsOnThePortBox()
{
    QApplication::setActiveWindow(m_harness->window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    QCOMPARE(QApplication::focusWidget(), m_harness->portChoice());
}

// Behind the prompt Tab goes only to what the user sees.
void TestMeantLines::tabSkipsWhatThePromptCovers()
{
    QVERIFY(m_harness->closePortAndUnit());
    QApplication::setActiveWindow(m_harness->window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    m_harness->portChoice()->setFocus();
    auto *pages = m_harness->region<CtConfigurationWidget>();
    for (int press = 0; press < 30; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(focus->isVisible() && !pages->isAncestorOf(focus),
                 qPrintable(focus->metaObject()->className()));
    }
}

// Login clicked again and again while the unit takes its time sends one "+++".
void TestMeantLines::loginSendsOnePlusPlusPlus()
{
    QVERIFY(m_harness->startUnit({"--type", Model, "--reply-delay", "800"}));
    m_harness->openPort(m_harness->unit->portName());
    QTRY_COMPARE(m_harness->status(), int(PortOpened));
    for (int click = 0; click < 4; ++click) {
        m_harness->press(Login);
        QCOMPARE(m_harness->action(Login)->isEnabled(), false);
        QTest::qWait(100);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_harness->status(), int(LoggedIn), 5000);
    QTest::qWait(1000);
    QCOMPARE(m_harness->unit->recordedLines().join(QString()).count("+++"), 1);
}

// Enter accepts the preview, a second Enter right after finds the buttons waiting for the
// write: it reaches neither Clear nor any other control, the log pane keeps its transcript and
// the unit gets the one line.
void TestMeantLines::secondEnterAfterWriteKeepsTheLog()
{
    QVERIFY(m_harness->openAndLogIn({"--type", Model, "--reply-delay", "500"}));
    QVERIFY(m_harness->readParameters());
    QVERIFY(WindowFaultHarness::setValue("Access Point Name", "entered.apn"));
    QApplication::setActiveWindow(m_harness->window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    m_harness->answerer.answerNext("CtChangePreviewDialog", [](QWidget *preview) {
        QTest::keyClick(preview, Qt::Key_Return);
    });
    const QString logBefore = m_harness->logText();
    const QStringList sent = linesSentBy([&] {
        m_harness->action(Write)->setFocus();
        QTest::keyClick(m_harness->action(Write), Qt::Key_Return);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : m_harness->window.get(), Qt::Key_Return);
        QVERIFY(waitIdle());
    });
    QCOMPARE(sent, QStringList{"AT+APN=entered.apn\r\n"});
    QVERIFY(!logBefore.isEmpty());
    QVERIFY(m_harness->logText().contains(logBefore.right(200)));
}

void TestMeantLines::networkQueryByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TestMeantLines::networkQueryByKey()
{
    QFETCH(int, key);
    QVERIFY(m_harness->openAndLogIn({"--type", Model}));
    QVERIFY(m_harness->readParameters());
    showTabOf(networkQuery());
    const QStringList sent = linesSentBy([&] {
        QTest::keyClick(networkQuery()->lineEdit(), Qt::Key(key));
        QTRY_VERIFY(!networkQuery()->lineEdit()->text().isEmpty());
        QVERIFY(waitIdle());
    });
    QCOMPARE(sent, QStringList{"AT+FINDNETMODE\r\n"});
}

// The unit puts bytes that are no UTF-8 text into the middle of its access point ("cmnet"):
// the read and the backup name the parameter and where in its value they stand.
void TestMeantLines::bytesThatAreNoTextAreNamed()
{
    QVERIFY(m_harness->openAndLogIn({"--type", Model, "--corrupt-value", "Access Point Name"}));
    const int logSince = m_harness->logText().size();
    QVERIFY(m_harness->readParameters());
    const QString label = Registry::parameter("Access Point Name")->getScreenLabel();
    const QString atRead = QCoreApplication::translate(
                               "MainWidget", "%1: the unit sent bytes that are no UTF-8 text, from "
                                             "character %2 of the value; they show as %3")
                               .arg(label)
                               .arg(3)
                               .arg(QChar(QChar::ReplacementCharacter));
    QVERIFY2(m_harness->logText().mid(logSince).contains(atRead),
             qPrintable(m_harness->logText().mid(logSince).right(500)));

    const QString name = m_files.filePath("corrupt.cfg");
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
    const int backupSince = m_harness->logText().size();
    m_harness->press(Backup);
    QVERIFY(waitIdle());
    const QString atBackup =
        QCoreApplication::translate("MainWidget",
                                    "Back up: the value of %1 holds replacement characters from "
                                    "character %2, for bytes the unit sent that are no UTF-8 text")
            .arg(label)
            .arg(3);
    QVERIFY2(m_harness->logText().mid(backupSince).contains(atBackup),
             qPrintable(m_harness->logText().mid(backupSince).right(500)));
    QVERIFY(QFile::exists(name));
}

// Two line-edit parameters of the model whose rows show the same label, by listing label.
static QStringList sharedLabelPair()
{
    const int model = CtDeviceModel::indexOf(Model);
    QMap<QString, QString> byScreenLabel;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        const QString label = stateLabel(parameter);
        if (parameter.kind != CtParameterCatalogue::LineEdit || !parameter.countsFor(model) ||
            parameter.secret || Registry::edit(label) == nullptr) {
            continue;
        }
        const QString shown = Registry::parameter(label)->getScreenLabel();
        if (byScreenLabel.contains(shown)) {
            return {byScreenLabel.value(shown), label};
        }
        byScreenLabel.insert(shown, label);
    }
    return {};
}

// The preview of a write reads whole: the count above the rows, a long value whole in its
// tooltip, a secret "changed" until asked to show, rows of a shared label with their group,
// and room for twenty rows; what it shows of a secret stays in it.
void TestMeantLines::previewCanBeRead()
{
    QVERIFY(m_harness->openAndLogIn({"--type", Model}));
    QVERIFY(m_harness->readParameters());
    const QStringList shared = sharedLabelPair();
    QCOMPARE(shared.size(), 2);
    const QString longValue = QString(120, QLatin1Char('a')) + "end";
    QVERIFY(WindowFaultHarness::setValue("Access Point Name", longValue));
    QVERIFY(WindowFaultHarness::setValue("PPP Authentication Password", "pwsecret"));
    QVERIFY(WindowFaultHarness::setValue(shared.at(0), "7001"));
    QVERIFY(WindowFaultHarness::setValue(shared.at(1), "7002"));
    QStringList failures;
    m_harness->answerer.answerNext("CtChangePreviewDialog", [&](QWidget *preview) {
        QTableWidget *table = DialogAnswerer::previewTable(preview);
        const auto cell = [table](int row, int column) { return table->item(row, column); };
        int secretRow = -1;
        int groupedRows = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString value = cell(row, CtChangePreviewDialog::NewValueColumn)->text();
            if (value == longValue &&
                cell(row, CtChangePreviewDialog::NewValueColumn)->toolTip() != longValue) {
                failures << "long value without its tooltip";
            }
            if (value == QCoreApplication::translate("CtChangePreviewDialog", "changed")) {
                secretRow = row;
            }
            if (cell(row, CtChangePreviewDialog::ParameterColumn)->text().contains(" / ")) {
                ++groupedRows;
            }
        }
        if (secretRow < 0 || groupedRows != 2) {
            failures << QString("secret row %1, grouped rows %2").arg(secretRow).arg(groupedRows);
        }
        auto *show = preview->findChild<QCheckBox *>("showSecrets");
        if (show == nullptr) {
            failures << "no show toggle";
        } else if (secretRow >= 0) {
            show->setChecked(true);
            if (cell(secretRow, CtChangePreviewDialog::NewValueColumn)->text() != "pwsecret") {
                failures << "the toggle does not show the secret";
            }
        }
        const int rowHeight = table->verticalHeader()->defaultSectionSize();
        if (table->viewport()->height() < 20 * rowHeight) {
            failures << QString("room for %1 rows").arg(table->viewport()->height() / rowHeight);
        }
        const QString count =
            QCoreApplication::translate("CtChangePreviewDialog", "Parameters to write: %1")
                .arg(table->rowCount());
        bool countShown = false;
        for (QLabel *label : preview->findChildren<QLabel *>()) {
            countShown = countShown || label->text().contains(count);
        }
        if (!countShown) {
            failures << "the count is only in the title";
        }
        DialogAnswerer::acceptPreview()(preview);
    });
    const QStringList sent = linesSentBy([&] {
        m_harness->press(Write);
        QVERIFY(waitIdle());
    });
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
    QCOMPARE(sent.size(), 4);
    QVERIFY(sent.contains("AT+PASSWORD=pwsecret\r\n"));
    QVERIFY(!m_harness->logText().contains("pwsecret"));
}

QTEST_MAIN(TestMeantLines)
#include "tst_meantlines.moc"
