/*
 * Tests run against one main window and one simulated unit that live from initTestCase to
 * cleanupTestCase, so a unit's values and edits carry over from one test to the next unless a test
 * reads the unit again. The backup taken at the start is the raw material: tests replace a few
 * bytes in a copy, write it to the temporary directory and open it through the window. Answers to
 * dialogs are queued before the key or button that opens them, because the dialogs run inside that
 * call. Results are then read from four places: the pages' controls, the bytes on disk, the log
 * and the lines the unit recorded.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>

#include "CtCommandLine.h"
#include "CtCompareDialog.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtFileMode.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"
#include "CtParametersManager.h"
#include "CtPromptWidget.h"
#include "DialogAnswerer.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "WindowFaultHarness.h"

// Parameter files on the pages without a unit: opened by the keys, a drop or the command line,
// shown exactly as a read of a unit with the same listing shows it, edited on the same
// controls and saved with every other byte as it stood; compared with the unit or another
// file, and applied to the unit through the import's preview. The real window offscreen, the
// simulator as the unit, every dialog answered as the user would.
class TestFileMode : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once before all tests and cleanupTestCase once after them, while
    // cleanup follows each test and, for a test with a table, each of its rows.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Qt Test fills the table for a test from the slot of the same name ending in _data, so the
    // two names must change together.
    void fileOfEachModelShowsAsItsUnit_data();
    void fileOfEachModelShowsAsItsUnit();
    void fileOpensByDropAndCommandLine();
    void whatTheFileCannotHoldIsNamed_data();
    void whatTheFileCannotHoldIsNamed();
    void unreadableFileLeavesTheOpenOne();
    void saveChangesOnlyTheEditedLine_data();
    void saveChangesOnlyTheEditedLine();
    void saveAsGivesANewFileToItsOwnerOnly();
    void refusedEditSavesNothing();
    void unsavedEditsAsk_data();
    void unsavedEditsAsk();
    void closingTheWindowAsksToo();
    void unitAndFileValuesStayApart();
    void writeInFileModeSendsTheFilesDifferences();
    void comparison_data();
    void comparison();
    void comparisonOfTheShownFileIsWithAFile();
    void comparisonFiltersCopiesAndShowsSecrets();
    void applyFromComparisonSendsOnlyTheChosenLines();

private:
    bool readUnit(const QString &model);
    QString backupOfUnit(const QString &name);
    QString writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    void pressKeys(const QKeySequence &keys);
    void openFile(const QString &path);
    void typeValue(const QString &label, const QString &value);
    QStringList shownParameters() const;
    bool rowShows(const QWidget *control) const;
    QStringList sentSettings() const;
    CtFileMode *fileMode() const { return m_harness->window->findChild<CtFileMode *>(); }
    // The size is the log's length in characters noted before a step, so only text logged after
    // that step is returned and messages of earlier tests cannot satisfy a check.
    QString logSince(int size) const { return m_harness->logText().mid(size); }
    // Opens the comparison with Ctrl+D, answering the file dialogs with these files, and runs
    // the answer on the dialog.
    void compare(const QStringList &files, const DialogAnswerer::Answer &answer);
    static QStringList compareRows(QWidget *dialog);
    static QString text(const char *context, const char *source);
    static QString label(const QString &listingLabel);
    static QString page(const QString &listingLabel);

    // Created in initTestCase rather than with the test object, and valid until cleanupTestCase
    // resets it; the helpers use it without a check.
    std::unique_ptr<WindowFaultHarness> m_harness;
    // One directory serves all tests and is removed with this object, so a name used twice means
    // the same file.
    QTemporaryDir m_files;
    // The RX-300 unit's listing as its backup holds it.
    QByteArray m_backup;
};

QString TestFileMode::text(const char *context, const char *source)
{
    // The source must match the program's text letter for letter. Qt returns the source itself
    // when it finds no translation, so the comparison works with and without a translation loaded.
    return QCoreApplication::translate(context, source);
}

QString TestFileMode::label(const QString &listingLabel)
{
    // Takes the label as the parameter file writes it, such as "Access Point Name", and gives the
    // one the pages show. The label must be one the registry knows, since the result is used at
    // once.
    return Registry::parameter(listingLabel)->getScreenLabel();
}

QString TestFileMode::page(const QString &listingLabel)
{
    return CtChangePreviewDialog::pageTitle(Registry::parameter(listingLabel));
}

void TestFileMode::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_harness = std::make_unique<WindowFaultHarness>();
    m_harness->window->activateWindow();
    // Shortcuts reach only an active window, so nothing else is worth starting before this holds.
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    QVERIFY(readUnit("RX-300"));
    m_backup = readFile(backupOfUnit("rx300.cfg"));
    // Fixes the model and the CR LF line ends of the backup at the start, because many tests
    // search it for exact text and build their expected bytes from it.
    QVERIFY(m_backup.startsWith("Device Type:RX-300\r\n"));
}

void TestFileMode::cleanupTestCase()
{
    // Members are destroyed in reverse order of declaration, which would remove the temporary
    // directory before the window. Resetting here lets the window and the unit go first, while the
    // directory still exists.
    m_harness.reset();
}

// Every dialog a test expected has shown; a file left open goes without asking.
void TestFileMode::cleanup()
{
    // An answer still queued means that an expected dialog did not open. Left unchecked it could
    // answer a dialog of a later test.
    QCOMPARE(m_harness->answerer.pendingAnswers(), 0);
    fileMode()->close();
}

bool TestFileMode::readUnit(const QString &model)
{
    // The model goes to the unit as its "--type" argument; a failed login skips the read and gives
    // false.
    return m_harness->openAndLogIn({"--type", model}) && m_harness->readParameters();
}

// The window's own backup of the connected unit.
QString TestFileMode::backupOfUnit(const QString &name)
{
    const QString path = m_files.filePath(name);
    // A file left under this name could pass for the new backup if the window wrote nothing, so it
    // goes first.
    QFile::remove(path);
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(path));
    m_harness->press(Backup);
    return path;
}

QString TestFileMode::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    // An empty path reports a failed open or a short write. Truncating matters because rows of one
    // table reuse a name: a shorter file must not keep the tail of a longer one. The file object
    // closes on return, so the bytes are on disk before the caller opens the path.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size()
               ? path
               : QString();
}

QByteArray TestFileMode::readFile(const QString &path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened from comparing equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The keys reach the window's shortcuts only while it is the active window, which it is not
// always again once a dialog has closed.
void TestFileMode::pressKeys(const QKeySequence &keys)
{
    m_harness->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    QTest::keySequence(m_harness->window.get(), keys);
}

void TestFileMode::openFile(const QString &path)
{
    // The answer has to be waiting before the keys are sent, as the file dialog opens while they
    // are handled.
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(path));
    pressKeys(QKeySequence(QStringLiteral("Ctrl+O")));
}

void TestFileMode::typeValue(const QString &label, const QString &value)
{
    QLineEdit *edit = Registry::edit(label)->findChild<QLineEdit *>();
    // With the old text selected, the first key replaces it. Typing goes through key events as a
    // user's input does, unlike setText, which sets the text directly.
    edit->selectAll();
    QTest::keyClicks(edit, value);
}

// A row shows when nothing between it and its page is hidden: the page itself may be a tab not
// chosen.
bool TestFileMode::rowShows(const QWidget *control) const
{
    for (const QWidget *widget = control; widget != nullptr; widget = widget->parentWidget()) {
        // This test comes before the hidden test on purpose. A stack hides the pages that are not
        // current, so checking the page's own flag would report each row on an unchosen tab as
        // hidden. For control, row, page, stack the walk checks control and row, then stops at the
        // page with true.
        if (qobject_cast<const QStackedWidget *>(widget->parentWidget()) != nullptr) {
            return true;
        }
        // isHidden tells whether this widget itself was hidden, while isVisible would also be
        // false because of a hidden ancestor such as the unchosen page.
        if (widget->isHidden()) {
            return false;
        }
    }
    // Reached only when no stack was found above the control, or the control is null: such a row
    // is on no page.
    return false;
}

// Each parameter's row as the pages show it for the model they show: shown or hidden, and what
// its control shows. A parameter of other models is left out: its page or row never shows.
QStringList TestFileMode::shownParameters() const
{
    // The model is the one the pages show at this moment, so the result has to be taken again
    // after a switch between unit and file.
    const int model = CtParametersManager::getInstance()->getDeviceTypeIndex();
    QStringList shown;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        const CtControlInformation *control =
            CtControlsManager::getInstance()->findControlByKey(parameter.key);
        if (!parameter.countsFor(model) || control == nullptr || control->getControl() == nullptr) {
            continue;
        }
        QString value;
        // A list gives its text and its stored data, so two items with the same text but different
        // data still compare as different. Any other control is taken to be a line edit with a
        // label.
        if (auto *combo = qobject_cast<PxLabelAndComboBox *>(control->getControl())) {
            value = combo->currentText() + " (" + combo->currentData().toString() + ")";
        } else {
            value = qobject_cast<PxLabelAndLineEdit *>(control->getControl())->text();
        }
        shown << parameter.key + (rowShows(control->getControl()) ? " shown " : " hidden ") + value;
    }
    return shown;
}

QStringList TestFileMode::sentSettings() const
{
    // Works on a copy of the unit's record and strips the lines that only read or switch mode.
    // What remains keeps the order of sending, and the tests compare that order too. Tests that
    // use it read the unit first.
    QStringList lines = m_harness->unit->recordedLines();
    lines.removeAll("AT+SHOW\r\n");
    lines.removeAll("+++");
    // The station record's question for the unit's identity sets nothing.
    lines.removeAll("AT+DIMEI?\r\n");
    return lines;
}

void TestFileMode::compare(const QStringList &files, const DialogAnswerer::Answer &answer)
{
    // One file is queued when the left side is the unit or the shown file, two when both sides are
    // chosen, left before right. The answer collects its results into the caller's locals, which
    // are read as soon as this returns, so the comparison has to open and close within the key
    // press.
    for (const QString &file : files) {
        m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(file));
    }
    m_harness->answerer.answerNext("CtCompareDialog", answer);
    pressKeys(QKeySequence(QStringLiteral("Ctrl+D")));
}

QStringList TestFileMode::compareRows(QWidget *dialog)
{
    auto *table = dialog->findChild<QTableWidget *>("compareTable");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The filter hides rows instead of removing them, so skipping hidden ones gives what the
        // user sees.
        if (table->isRowHidden(row)) {
            continue;
        }
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells << table->item(row, column)->text();
        }
        // A row reads parameter, page, left value, right value, for instance "Device
        // Type||RX-300|RX-330-V", where the page is empty.
        rows << cells.join("|");
    }
    return rows;
}

void TestFileMode::fileOfEachModelShowsAsItsUnit_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shownBefore");
    // Each row names a different model for the unit shown before, so that opening the file has to
    // change the pages' model.
    QTest::newRow("RX-300") << "RX-300"
                            << "RX-330-V";
    QTest::newRow("RX-300-V") << "RX-300-V"
                              << "RX-300";
    QTest::newRow("RX-330-V") << "RX-330-V"
                              << "RX-300-V";
}

// The pages show another model's unit when the file is opened: they take the file's model,
// rows and values as a read of the file's unit gave them, and the unit's values stay its own.
void TestFileMode::fileOfEachModelShowsAsItsUnit()
{
    QFETCH(QString, model);
    QFETCH(QString, shownBefore);

    QVERIFY(readUnit(model));
    const QStringList asRead = shownParameters();
    const QString name = model + "-reference.cfg";
    const QString path = backupOfUnit(name);
    QVERIFY(readUnit(shownBefore));
    // Without this difference the later comparison with asRead would hold even if opening the file
    // changed nothing.
    QVERIFY(shownParameters() != asRead);
    const QStringList unitShown = shownParameters();

    const int sentBefore = m_harness->unit->recordedLines().size();
    openFile(path);
    // The title carries the file's model and its name without the directory, as in "RX-300 -
    // RX-300-reference.cfg".
    QCOMPARE(m_harness->window->windowTitle(), model + " - " + name);
    QVERIFY(!m_harness->region<CtPromptWidget>()->isVisible());
    QCOMPARE(shownParameters(), asRead);
    // The values loaded from a file are the starting point for its edits, so a file just opened
    // has no changes to collect.
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList());
    QCOMPARE(CtParameterValues::getInstance()->deviceType(), shownBefore);
    // Showing a file is no exchange with the unit.
    QCOMPARE(m_harness->unit->recordedLines().size(), sentBefore);

    // F6 switches the pages between the open file and the unit; the file stays open behind the
    // unit's pages.
    pressKeys(QKeySequence(QStringLiteral("F6")));
    QCOMPARE(shownParameters(), unitShown);
    QVERIFY(m_harness->window->windowTitle() != model + " - " + name);
}

void TestFileMode::fileOpensByDropAndCommandLine()
{
    const QString path = writeFile("dropped.cfg", m_backup);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A drag reaches a window as an enter event and then a drop, so both are sent, in that order.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_harness->window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_harness->window.get(), &drop);
    QCOMPARE(m_harness->window->windowTitle(), QString("RX-300 - dropped.cfg"));

    // Only a parameter file is taken.
    QMimeData other;
    // The bytes are those of a valid parameter file, so the refusal can only come from the name.
    other.setUrls({QUrl::fromLocalFile(writeFile("notes.txt", m_backup))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so only the window's own acceptance could make the check below
    // fail.
    refused.ignore();
    QCoreApplication::sendEvent(m_harness->window.get(), &refused);
    QVERIFY(!refused.isAccepted());

    const QString named = writeFile("named.cfg", m_backup);
    // The first argument stands for the program's name and the second is the file to open. Parsing
    // only stores it; openFile then hands it to a window that already exists.
    const CtCommandLine commandLine({"rx3xx-configtool", named});
    QCOMPARE(commandLine.getOutcome(), CtCommandLine::Run);
    commandLine.openFile(m_harness->window.get());
    QCOMPARE(m_harness->window->windowTitle(), QString("RX-300 - named.cfg"));
}

void TestFileMode::whatTheFileCannotHoldIsNamed_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("named");

    QTest::newRow("a value no setting line may carry")
        << QByteArray("Access Point Name:cmnet") << QByteArray("Access Point Name:cm\tnet")
        << QCoreApplication::translate("CtCommandValue", "%1: not written, the value holds a "
                                                         "line break or another control character")
               .arg(label("Access Point Name"));
    // The replacement takes away the blank line at the end and leaves "Remark:no line end" without
    // a line end. The message names only the part before the colon, "Remark".
    QTest::newRow("text after the last line end")
        << QByteArray("\r\nOK\r\n\r\n") << QByteArray("\r\nOK\r\nRemark:no line end")
        << text("MainWidget", "The file's last line (%1) has no line end and is left out")
               .arg("Remark");
    QTest::newRow("a device type the tool does not know")
        << QByteArray("Device Type:RX-300") << QByteArray("Device Type:RX-999")
        << text("MainWidget", "The file names no device type this tool knows: \"%1\"")
               .arg("RX-999");
}

void TestFileMode::whatTheFileCannotHoldIsNamed()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, named);

    QByteArray bytes = m_backup;
    // replace does nothing when the text is absent, so this makes sure that the file really
    // differs from the backup.
    QVERIFY(bytes.contains(from));
    const int logSize = m_harness->logText().size();
    openFile(writeFile("odd.cfg", bytes.replace(from, to)));
    QVERIFY2(logSince(logSize).contains(named), qPrintable(logSince(logSize)));
}

// A file no import could take is refused as an import refuses it, and the file open before
// stays open and shown.
void TestFileMode::unreadableFileLeavesTheOpenOne()
{
    openFile(writeFile("kept.cfg", m_backup));
    QString shown;
    m_harness->answerer.answerNext("QMessageBox", [&shown](QWidget *dialog) {
        // The text is copied before the button is pressed, while the box still exists.
        shown = qobject_cast<QMessageBox *>(dialog)->text();
        DialogAnswerer::press(QMessageBox::Ok)(dialog);
    });
    // Zero bytes written equal a size of zero, so writeFile still returns the path of the empty
    // file.
    openFile(writeFile("empty.cfg", QByteArray()));
    QCOMPARE(
        shown,
        text("MainWidget", "read file error:%1").arg(text("CtParameterFile", "the file is empty")));
    QCOMPARE(m_harness->window->windowTitle(), QString("RX-300 - kept.cfg"));
}

void TestFileMode::saveChangesOnlyTheEditedLine_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("apnLine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("savedApnLine");

    QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("Access Point Name:cmnet")
                           << "office.apn" << QByteArray("Access Point Name:office.apn");
    QTest::newRow("LF") << QByteArray("\n") << QByteArray("Access Point Name:cmnet") << "office.apn"
                        << QByteArray("Access Point Name:office.apn");
    // Only the first colon separates label from value; the later ones belong to the value and must
    // come back unchanged.
    QTest::newRow("value with colons typed")
        << QByteArray("\r\n") << QByteArray("Access Point Name:cmnet") << "apn:ipv6:1"
        << QByteArray("Access Point Name:apn:ipv6:1");
    // The blank after the colon is part of the file's form and not of the value: the edit starts
    // from "apn:v4:2", and the saved line keeps the blank in front of "apn:v6".
    QTest::newRow("value with colons replaced, blank kept")
        << QByteArray("\r\n") << QByteArray("Access Point Name: apn:v4:2") << "apn:v6"
        << QByteArray("Access Point Name: apn:v6");
}

// The file is saved in its own form: its line ends, its other lines (a value with ":" among
// them) and what follows its last line byte for byte; the edited value replaces its own line
// after the preview lists it.
void TestFileMode::saveChangesOnlyTheEditedLine()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, apnLine);
    QFETCH(QString, typed);
    QFETCH(QByteArray, savedApnLine);

    QByteArray bytes = m_backup;
    bytes.replace("Access Point Name:cmnet", apnLine);
    // An unedited value with colons and a trailing blank shows whether saving rewrites lines it
    // should only copy: splitting or trimming this one would change its bytes.
    bytes.replace("Custom Register Info:REGISTER", "Custom Register Info:key:value:3 ");
    // The line ends are changed last, after the replacements above, and throughout the file, so
    // the "LF" row holds no CR LF at all.
    bytes.replace("\r\n", lineEnd);
    const QString path = writeFile("round-trip.cfg", bytes);
    ::chmod(QFile::encodeName(path).constData(), 0640);
    openFile(path);
    typeValue("Access Point Name", typed);

    QStringList previewRows;
    m_harness->answerer.answerNext("CtChangePreviewDialog", [&previewRows](QWidget *dialog) {
        previewRows = DialogAnswerer::previewRows(dialog);
        DialogAnswerer::acceptPreview()(dialog);
    });
    pressKeys(QKeySequence(QStringLiteral("Ctrl+S")));
    // Takes all after the first colon, then drops the blank: "Access Point Name: apn:v4:2" gives
    // "apn:v4:2", the old value the preview shows.
    const QString oldValue = QString::fromUtf8(apnLine.mid(apnLine.indexOf(':') + 1)).trimmed();
    QCOMPARE(previewRows, QStringList{page("Access Point Name") + "|" + label("Access Point Name") +
                                      "|" + oldValue + "|" + typed});
    // The expected bytes are the written ones with a single line exchanged, so a change anywhere
    // else in the file fails here.
    QCOMPARE(readFile(path), QByteArray(bytes).replace(apnLine, savedApnLine));
    // The word struct is needed because the function stat has the same name and would hide the
    // type.
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask leaves the permission bits and drops the file type that st_mode also holds.
    QCOMPARE(status.st_mode & 0777, 0640u);
    // Saved, the file has nothing left to save and closes without asking.
    QVERIFY(!fileMode()->hasUnsavedEdits());
    pressKeys(QKeySequence(QStringLiteral("Ctrl+W")));
    QVERIFY(!fileMode()->isOpen());
}

void TestFileMode::saveAsGivesANewFileToItsOwnerOnly()
{
    const QString original = writeFile("original.cfg", m_backup);
    openFile(original);
    typeValue("Access Point Name", "copy.apn");
    const QString copy = m_files.filePath("copy.cfg");
    // The copy must not exist yet: the mode checked below is the one given to a new file.
    QFile::remove(copy);
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(copy));
    pressKeys(QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    // The edit goes to the copy only, and from then on the copy is the open file, as the title
    // shows.
    QCOMPARE(readFile(original), m_backup);
    QCOMPARE(readFile(copy),
             QByteArray(m_backup).replace("Access Point Name:cmnet", "Access Point Name:copy.apn"));
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(copy).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
    QCOMPARE(m_harness->window->windowTitle(), QString("RX-300 - copy.cfg"));
}

// A value no setting line may carry stays an edit: nothing is written, the log says why.
void TestFileMode::refusedEditSavesNothing()
{
    const QString path = writeFile("refused.cfg", m_backup);
    openFile(path);
    // The tab is set directly because Qt uses the Tab key to move the focus, so typing it would
    // not put it into the value.
    Registry::edit("Access Point Name")->setText("bad\tvalue");
    const int logSize = m_harness->logText().size();
    pressKeys(QKeySequence(QStringLiteral("Ctrl+S")));
    // section keeps the text before "%1", so the check finds the message whatever reason follows
    // it.
    QVERIFY(logSince(logSize).contains(text("MainWidget", "Not saved: %1").section("%1", 0, 0)));
    QCOMPARE(readFile(path), m_backup);
    QVERIFY(fileMode()->hasUnsavedEdits());
}

void TestFileMode::unsavedEditsAsk_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("stillOpen");

    QTest::newRow("Save") << "Save" << true << false;
    QTest::newRow("Discard") << "Discard" << false << false;
    QTest::newRow("Cancel") << "Cancel" << false << true;
    // "Enter" is no button: the test presses Return on the box, which must act like "Cancel".
    QTest::newRow("Enter takes the default, Cancel") << "Enter" << false << true;
}

// Closing the file (Ctrl+W) or opening another with edits not saved asks first.
void TestFileMode::unsavedEditsAsk()
{
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(bool, stillOpen);

    const QString path = writeFile("unsaved.cfg", m_backup);
    openFile(path);
    typeValue("Access Point Name", "unsaved.apn");
    QStringList buttons;
    m_harness->answerer.answerNext("QMessageBox", [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        for (QAbstractButton *button : box->buttons()) {
            buttons << QString::number(box->standardButton(button));
        }
        // Cancel as the default means that a hasty Return loses no edit.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        if (answer == "Enter") {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            DialogAnswerer::press(answer == "Save"      ? QMessageBox::Save
                                  : answer == "Discard" ? QMessageBox::Discard
                                                        : QMessageBox::Cancel)(box);
        }
    });
    pressKeys(QKeySequence(QStringLiteral("Ctrl+W")));

    // The list is filled only inside the dialog, so three entries also prove that the question was
    // shown.
    QCOMPARE(buttons.size(), 3);
    const QByteArray edited =
        QByteArray(m_backup).replace("Access Point Name:cmnet", "Access Point Name:unsaved.apn");
    QCOMPARE(readFile(path), saved ? edited : m_backup);
    QCOMPARE(fileMode()->isOpen(), stillOpen);
    if (stillOpen) {
        QCOMPARE(Registry::edit("Access Point Name")->text(), QString("unsaved.apn"));
        QCOMPARE(m_harness->window->windowTitle(), QString("RX-300 - unsaved.cfg"));
    } else {
        // With the file closed the pages go back to the unit, so the control must show the unit's
        // current value and not the file's last one.
        QCOMPARE(Registry::edit("Access Point Name")->text(),
                 CtParameterValues::getInstance()->current(
                     Registry::parameter("Access Point Name")->getParameter().key));
    }
}

void TestFileMode::closingTheWindowAsksToo()
{
    openFile(writeFile("closing.cfg", m_backup));
    typeValue("Access Point Name", "kept.apn");
    m_harness->answerer.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Cancel));
    // close returns false when the window refuses the close event, which is how Cancel keeps it
    // open.
    QVERIFY(!m_harness->window->close());
    QVERIFY(m_harness->window->isVisible());
    QVERIFY(fileMode()->hasUnsavedEdits());
}

// Each source keeps its values: an edit on the file's pages is no edit of the unit, and back on
// the unit's pages its own edit waits there, the file's untouched.
void TestFileMode::unitAndFileValuesStayApart()
{
    // A new read gives the unit's values without edits, which the empty change list further down
    // depends on.
    QVERIFY(readUnit("RX-300"));
    const QString unitApn = Registry::edit("Access Point Name")->text();
    openFile(writeFile("apart.cfg", m_backup));
    typeValue("Access Point Name", "file.apn");
    // collectChanges follows the source now shown: here it gives the file's edit, after F6 the
    // unit's.
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines,
             QStringList{"AT+APN=file.apn\r\n"});

    pressKeys(QKeySequence(QStringLiteral("F6")));
    QCOMPARE(Registry::edit("Access Point Name")->text(), unitApn);
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList());
    typeValue("Access Point Name", "unit.apn");

    pressKeys(QKeySequence(QStringLiteral("F6")));
    QCOMPARE(Registry::edit("Access Point Name")->text(), QString("file.apn"));
    pressKeys(QKeySequence(QStringLiteral("F6")));
    QCOMPARE(Registry::edit("Access Point Name")->text(), QString("unit.apn"));
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines,
             QStringList{"AT+APN=unit.apn\r\n"});
    QVERIFY(sentSettings().isEmpty());
    // The unit's edit is given up by a new read, once the user agrees to drop it.
    m_harness->answerer.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Discard));
    QVERIFY(m_harness->readParameters());
    QCOMPARE(m_harness->answerer.pendingAnswers(), 0);
}

// Write while the file shows sends what the file (with its edits) holds that the unit does
// not, after the import's preview; the unit's values take them, the file stays as it was.
void TestFileMode::writeInFileModeSendsTheFilesDifferences()
{
    QVERIFY(readUnit("RX-300"));
    const QByteArray fileBytes =
        QByteArray(m_backup).replace("Access Point Name:cmnet", "Access Point Name:site.apn");
    const QString path = writeFile("apply.cfg", fileBytes);
    openFile(path);
    // This second difference exists only on the page, not in the file on disk. The file's changed
    // access point name and this edit make the two parameters counted in the preview's title.
    typeValue("Modem's ID number", "4711");

    QString title;
    m_harness->answerer.answerNext("CtChangePreviewDialog", [&title](QWidget *dialog) {
        title = dialog->windowTitle();
        DialogAnswerer::acceptPreview()(dialog);
    });
    m_harness->press(Write);
    QCOMPARE(title, text("CtChangePreviewDialog", "Parameters to import: %1").arg(2));
    // The exchange with the unit goes on in the event loop after the press, so the checks wait.
    // The order is compared as well: the identity number goes out before the access point name.
    QTRY_COMPARE(sentSettings(), QStringList({"AT+IDNT=4711\r\n", "AT+APN=site.apn\r\n"}));
    QTRY_COMPARE(m_harness->unit->state().value("Access Point Name"), QString("site.apn"));
    QTRY_COMPARE(CtParameterValues::getInstance()->old(
                     Registry::parameter("Modem's ID number")->getParameter().key),
                 QString("4711"));
    // Writing to the unit does not save the file: "4711" has reached the unit but is still missing
    // from the bytes on disk.
    QCOMPARE(readFile(path), fileBytes);
    QVERIFY(fileMode()->isShown());
}

void TestFileMode::comparison_data()
{
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<QStringList>("rows");

    const QByteArray changed =
        QByteArray(m_backup).replace("Access Point Name:cmnet", "Access Point Name:other.apn");
    const QString apnRow = label("Access Point Name") + "|" + page("Access Point Name") + "|";
    const QString passwordRow =
        label("PPP Authentication Password") + "|" + page("PPP Authentication Password") + "|";
    const QByteArray secret = QByteArray(m_backup).replace("PPP Authentication Password:pppsecret",
                                                           "PPP Authentication Password:new");
    // The same four files are compared once with the unit and once with a left file, which gives
    // eight rows. The expected rows do not depend on what the left side is.
    for (const bool withUnit : {true, false}) {
        const char *left = withUnit ? "unit and " : "file and ";
        QTest::newRow(QByteArray(left + QByteArray("equal file")).constData())
            << withUnit << m_backup << QStringList();
        QTest::newRow(QByteArray(left + QByteArray("one change")).constData())
            << withUnit << changed << QStringList{apnRow + "cmnet|other.apn"};
        // Both sides are masked alike, so the row appears because the values behind the masks
        // differ, not the texts shown.
        QTest::newRow(QByteArray(left + QByteArray("another secret")).constData())
            << withUnit << secret << QStringList{passwordRow + "********|********"};
        QTest::newRow(QByteArray(left + QByteArray("another model")).constData())
            << withUnit << QByteArray("Device Type:RX-330-V\r\nAccess Point Name:cmnet\r\nOK\r\n")
            << QStringList{"Device Type|||RX-330-V"};
    }
}

// One row per parameter that differs, in the current language, a list's value by its item
// text, a secret masked; a file of another model differs first in its device type.
void TestFileMode::comparison()
{
    QFETCH(bool, withUnit);
    QFETCH(QByteArray, right);
    QFETCH(QStringList, rows);

    if (withUnit) {
        QVERIFY(readUnit("RX-300"));
    } else {
        // With the port closed there is no unit to stand on the left, so the comparison asks for
        // two files.
        QVERIFY(m_harness->closePortAndUnit());
    }
    const QString leftFile = writeFile("left.cfg", m_backup);
    const QString rightFile = writeFile("right.cfg", right);
    QStringList shown;
    QString leftHeading;
    bool canApply = false;
    compare(withUnit ? QStringList{rightFile} : QStringList{leftFile, rightFile},
            [&](QWidget *dialog) {
                shown = compareRows(dialog);
                leftHeading = dialog->findChild<QTableWidget *>("compareTable")
                                  ->horizontalHeaderItem(CtCompareDialog::LeftColumn)
                                  ->text();
                // Applying needs a unit as the left side, so the button is hidden when two files
                // are compared.
                canApply = !dialog->findChild<QPushButton *>("compareApply")->isHidden();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
    QCOMPARE(leftHeading, withUnit ? text("MainWidget", "Unit") : QString("left.cfg"));
    QCOMPARE(canApply, withUnit);
    if (rows.size() == 1 && rows.first().startsWith("Device Type")) {
        // Every parameter the RX-300 holds but the short file does not follows the type.
        QVERIFY(shown.size() > 1);
        QCOMPARE(shown.first(), QString("Device Type||RX-300|RX-330-V"));
        QVERIFY(shown.contains(label("Server's Ip") + "|" + page("Server's Ip") + "|203.0.113.10|" +
                               text("CtCompareDialog", "(not held)")));
        // The short file holds the same access point name as the RX-300 file, so even between
        // models an equal value gives no row.
        QVERIFY(shown.filter(label("Access Point Name") + "|").isEmpty());
        return;
    }
    QCOMPARE(shown, rows);
}

// With a unit read, the pages showing a file compare that file, with its edits, against
// another: there is no unit in it to apply to.
void TestFileMode::comparisonOfTheShownFileIsWithAFile()
{
    QVERIFY(readUnit("RX-300"));
    openFile(writeFile("shown.cfg", m_backup));
    typeValue("Access Point Name", "edited.apn");
    QStringList shown;
    QString leftHeading;
    // Starts as true so that the test fails if the dialog never opens and the value is never set.
    bool canApply = true;
    // One file is enough: the left side is the file on the pages, including its unsaved edit,
    // although a unit has been read.
    compare({writeFile("other.cfg", m_backup)}, [&](QWidget *dialog) {
        shown = compareRows(dialog);
        leftHeading = dialog->findChild<QTableWidget *>("compareTable")
                          ->horizontalHeaderItem(CtCompareDialog::LeftColumn)
                          ->text();
        canApply = !dialog->findChild<QPushButton *>("compareApply")->isHidden();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(leftHeading, QString("shown.cfg"));
    QVERIFY(!canApply);
    QCOMPARE(shown, QStringList{label("Access Point Name") + "|" + page("Access Point Name") +
                                "|edited.apn|cmnet"});
}

void TestFileMode::comparisonFiltersCopiesAndShowsSecrets()
{
    QVERIFY(readUnit("RX-300"));
    QByteArray bytes = m_backup;
    bytes.replace("Access Point Name:cmnet", "Access Point Name:other.apn");
    bytes.replace("PPP Authentication Password:pppsecret", "PPP Authentication Password:extra");
    const QString file = writeFile("filtered.cfg", bytes);
    QStringList all;
    QStringList filtered;
    QStringList unmasked;
    QString copied;
    compare({file}, [&](QWidget *dialog) {
        all = compareRows(dialog);
        // "other." occurs in the new access point name but not in the password's row, so one of
        // the two rows stays visible.
        QTest::keyClicks(dialog->findChild<QLineEdit *>("compareFilter"), "other.");
        filtered = compareRows(dialog);
        // Copied while the filter is on: the clipboard gets a heading line and the visible rows,
        // with tabs between the cells and a line end after each row.
        QTest::mouseClick(dialog->findChild<QPushButton *>("compareCopy"), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        // The filter has to go first, or the password's row would stay hidden and the unmasked
        // values could not be read.
        dialog->findChild<QLineEdit *>("compareFilter")->clear();
        dialog->findChild<QCheckBox *>("compareShowSecrets")->setChecked(true);
        unmasked = compareRows(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(all.size(), 2);
    QVERIFY(all.last().endsWith("|********"));
    const QString apnRow =
        label("Access Point Name") + "|" + page("Access Point Name") + "|cmnet|other.apn";
    QCOMPARE(filtered, QStringList{apnRow});
    QCOMPARE(copied, text("CtCompareDialog", "Parameter") + "\t" + text("CtCompareDialog", "Page") +
                         "\t" + text("MainWidget", "Unit") + "\tfiltered.cfg\n" +
                         QString(apnRow).replace('|', '\t') + "\n");
    QCOMPARE(unmasked.last(), label("PPP Authentication Password") + "|" +
                                  page("PPP Authentication Password") + "|pppsecret|extra");
}

// "Apply file values" takes the rows still checked into the import's preview; only their lines
// reach the unit.
void TestFileMode::applyFromComparisonSendsOnlyTheChosenLines()
{
    QVERIFY(readUnit("RX-300"));
    QByteArray bytes = m_backup;
    bytes.replace("Access Point Name:cmnet", "Access Point Name:chosen.apn");
    // The line end in front ties the match to the start of a line, so a longer label ending in the
    // same words is left alone.
    bytes.replace("\r\nServer's Ip:203.0.113.10", "\r\nServer's Ip:198.51.100.7");
    bytes.replace("Modem's ID number:00000001", "Modem's ID number:00000009");
    const QString file = writeFile("chosen.cfg", bytes);
    QStringList previewed;
    // Queued ahead of the answers that compare adds, although this dialog opens last: the test
    // relies on answers being matched to the dialog's class and not to the order of queueing.
    m_harness->answerer.answerNext("CtChangePreviewDialog", [&previewed](QWidget *dialog) {
        previewed = DialogAnswerer::previewRows(dialog);
        DialogAnswerer::acceptPreview()(dialog);
    });
    QStringList compared;
    compare({file}, [&compared](QWidget *dialog) {
        compared = compareRows(dialog);
        auto *table = dialog->findChild<QTableWidget *>("compareTable");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, CtCompareDialog::RightColumn)->text() == "198.51.100.7") {
                // The check box sits in the parameter's cell, whereas the row is found by its
                // right value. One of the three differences is taken out here, which leaves two
                // for the preview.
                table->item(row, CtCompareDialog::ParameterColumn)->setCheckState(Qt::Unchecked);
            }
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>("compareApply"), Qt::LeftButton);
    });
    // The preview can open after the comparison has closed, so the test waits until its answer is
    // used before reading what it collected.
    QTRY_VERIFY(m_harness->answerer.pendingAnswers() == 0);
    QCOMPARE(compared.size(), 3);
    QCOMPARE(previewed.size(), 2);
    QTRY_COMPARE(sentSettings(), QStringList({"AT+IDNT=00000009\r\n", "AT+APN=chosen.apn\r\n"}));
    QTRY_COMPARE(m_harness->unit->state().value("Access Point Name"), QString("chosen.apn"));
    // Checked once the chosen values have arrived, so an unchanged address means that the
    // unchecked row was left out and not merely that it was still on its way.
    QCOMPARE(m_harness->unit->state().value("Server's Ip"), QString("203.0.113.10"));
}

// Supplies main with the application object the widgets need. The class with Q_OBJECT is declared
// in a source file and not in a header, so its moc file has to be included after it.
QTEST_MAIN(TestFileMode)
#include "tst_filemode.moc"
