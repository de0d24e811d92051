/*
 * Drives one MainWidget against a simulator process and judges the outcome by the log, the lines
 * the unit recorded, the unit's state and the files on disk. Each test queues its dialog answers
 * first and then triggers Backup or Import, since the dialogs are answered while that call is
 * still running. Window and unit outlive a single test, so log and record are compared from a
 * position noted beforehand, and values written by one test are still there for the next. Tests
 * that need a special unit open their own.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "CtImportSelection.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "CtActionBar.h"
#include "CtChangePreviewDialog.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtLogInformationConfigurationWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtSettings.h"
#include "DialogAnswerer.h"
#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxCountingDownWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxPushButton.h"
#include "Registry.h"
#include "SimulatorProcess.h"
#include "UnitValues.h"

// Backup to and Import from ".cfg" files, end to end: the real window offscreen against the
// unit simulator, its file dialogs and the import's preview answered as the user would.
class TestBackupImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test runs these slots in the order declared. This one expects the access point name
    // "cmnet" and the next expects that no setting was sent yet, so both must stay ahead of
    // editedLineIsWrittenBack().
    void backupSavesTheListingForItsOwnerOnly();
    void importOfAnUnchangedBackupSendsNothing();
    void editedLineIsWrittenBack_data();
    void editedLineIsWrittenBack();
    void importPreviewListsTheFileAgainstTheUnit();
    void importCancelledInThePreviewSendsNothing();
    void fileWithoutDeviceTypeIsRefused();
    void unusableFileSendsNothing_data();
    void unusableFileSendsNothing();
    void cancelledDialogDoesNothing();
    void backupNameWithoutSuffixGetsCfg();
    void fileDialogsStartInTheLastFolder();
    void unreadableUnitListingSendsNothing();
    void silentUnitKeepsTheEarlierBackup();
    void backupWaitsUnderTheOverlayWithCancel();
    void fullDiskKeepsTheEarlierBackup();
    void importWritesUnderTheOverlayWithCancel();
    void fileOfAnotherModelIsRefused();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    KeptFolder m_recordFolder{KeptFolder::recordFolder()};
    bool openUnit(const QStringList &arguments);
    bool openReadUnit(const QStringList &arguments);
    void closePortAndUnit();
    void chooseBackupFile(const QString &name);
    void chooseImportFile(const QString &name);
    QString logText() const;
    QStringList sentSettings() const;
    QByteArray backupBytes();
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString editedBackup(const QString &name, const QMap<QByteArray, QByteArray> &values);
    std::shared_ptr<QString> chooseFileSeeingFolder(const QString &path);
    QString makeFile(const QString &name, const QByteArray &bytes);
    QString answerWarning();
    static QString text(const char *source);
    static QString fileText(const char *source);

    MainWidget *m_window = nullptr;
    SimulatorProcess *m_unit = nullptr;
    // Lives for one test: init() makes it and cleanup() deletes it.
    DialogAnswerer *m_answerer = nullptr;
    // One folder for the whole run, so a file name used by one test is still there in later ones.
    QTemporaryDir m_files;
};

// Looks the text up in the window's own translation context, so comparisons hold in whichever
// language is loaded. The source must match the window's string to the letter.
QString TestBackupImport::text(const char *source)
{
    return QCoreApplication::translate("MainWidget", source);
}

QString TestBackupImport::fileText(const char *source)
{
    return QCoreApplication::translate("CtParameterFile", source);
}

void TestBackupImport::initTestCase()
{
    m_window = new MainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Leaves the window at status 3, parameters read, which the first tests build on.
    QVERIFY(openReadUnit({"--type", "RX-300"}));
}

void TestBackupImport::cleanupTestCase()
{
    closePortAndUnit();
    delete m_window;
}

void TestBackupImport::init()
{
    m_answerer = new DialogAnswerer(this);
}

// Every dialog a test expected has shown and been answered.
void TestBackupImport::cleanup()
{
    const int pending = m_answerer->pendingAnswers();
    // Deleted and cleared before the comparison, because a failing QCOMPARE returns at once and
    // would skip whatever follows it.
    delete m_answerer;
    m_answerer = nullptr;
    QCOMPARE(pending, 0);
}

// Replaces the current unit by a new one and opens its port through the window's own controls. It
// returns true at status 1, port open but not logged in; a test that needs the parameters calls
// openReadUnit() instead.
bool TestBackupImport::openUnit(const QStringList &arguments)
{
    closePortAndUnit();
    m_unit = new SimulatorProcess(this);
    if (!m_unit->start(arguments)) {
        return false;
    }
    QLineEdit *edit =
        m_window->findChild<PxLabelAndComboBox *>("portChoice")->comboBox()->lineEdit();
    // Selects the old port name so that the typed one replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, m_unit->portName());
    QTest::mouseClick(
        m_window->findChild<CtSerialPortConfigurationWidget *>()->findChild<PxPushButton *>(),
        Qt::LeftButton);
    return QTest::qWaitFor([this] { return m_window->getStatus() == 1; }, 5000);
}

bool TestBackupImport::openReadUnit(const QStringList &arguments)
{
    if (!openUnit(arguments)) {
        return false;
    }
    // Calling by name through the meta-object works whatever access the slot has, but a misspelt
    // name or another argument type is found only at run time. Login must reach status 2 before
    // Read is asked for, and Read ends at status 3.
    QMetaObject::invokeMethod(m_window, "onActionButtonClicked", Q_ARG(int, Login));
    if (!QTest::qWaitFor([this] { return m_window->getStatus() == 2; }, 8000)) {
        return false;
    }
    QMetaObject::invokeMethod(m_window, "onActionButtonClicked", Q_ARG(int, Read));
    return QTest::qWaitFor([this] { return m_window->getStatus() == 3; }, 10000);
}

void TestBackupImport::closePortAndUnit()
{
    auto *panel = m_window->findChild<CtSerialPortConfigurationWidget *>();
    QComboBox *port = m_window->findChild<PxLabelAndComboBox *>("portChoice")->comboBox();
    // The port choice is disabled while a port is open, so it tells whether there is anything to
    // close. The same button opens and closes, and clicking it with the port closed would open
    // one.
    if (!port->isEnabled()) {
        QTest::mouseClick(panel->findChild<PxPushButton *>(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([port] { return port->isEnabled(); }, 10000));
    }
    // The unit goes after the port is closed, so the window ends the connection itself and does
    // not see a hang-up. On the first call m_unit is null, which delete accepts.
    delete m_unit;
    m_unit = nullptr;
}

// The save dialog asks before it replaces a file: the user agrees.
void TestBackupImport::chooseBackupFile(const QString &name)
{
    m_answerer->answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
    // The second answer is queued only when the question will come; a spare one would stay pending
    // and fail cleanup(). The check is made now, so an earlier backup must be on disk before this
    // is called. An empty name cancels the dialog.
    if (!name.isEmpty() && QFile::exists(name)) {
        m_answerer->answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    }
}

void TestBackupImport::chooseImportFile(const QString &name)
{
    m_answerer->answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
}

QString TestBackupImport::logText() const
{
    return m_window->findChild<CtLogInformationConfigurationWidget *>()
        ->findChild<QTextEdit *>()
        ->toPlainText();
}

// Every line the unit received other than a listing request.
QStringList TestBackupImport::sentSettings() const
{
    QStringList lines = m_unit->recordedLines();
    // removeAll() compares whole entries, so the line end belongs to the text; "+++" is recorded
    // without one.
    lines.removeAll("AT+SHOW\r\n");
    lines.removeAll("+++");
    // The station record's question for the unit's identity sets nothing.
    lines.removeAll("AT+DIMEI?\r\n");
    return lines;
}

// Makes a real backup through the window and returns its bytes, or an empty array if no file came
// of it. It uses up a dialog answer of its own, so call it before queuing answers for the step
// under test. The unit's record gains the listing request as well.
QByteArray TestBackupImport::backupBytes()
{
    const QString name = m_files.filePath("backup.cfg");
    // With the old file gone, the save dialog has nothing to ask about replacing.
    QFile::remove(name);
    chooseBackupFile(name);
    // The signal runs the whole backup before emit returns, so the file can be read straight
    // after.
    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestBackupImport::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

// A backup of the unit with the values of some labels replaced.
QString TestBackupImport::editedBackup(const QString &name,
                                       const QMap<QByteArray, QByteArray> &values)
{
    // Splitting at LF leaves the CR at the end of each piece. A replaced line therefore gets its
    // "\r" back, and the join restores CR LF: "Access Point Name:cmnet\r" becomes "Access Point
    // Name:file.apn\r".
    QList<QByteArray> lines = backupBytes().split('\n');
    for (QByteArray &line : lines) {
        const QByteArray label = line.left(line.indexOf(':'));
        if (values.contains(label)) {
            line = label + ":" + values.value(label) + "\r";
        }
    }
    return writeFile(name, lines.join('\n'));
}

// Answers the next file dialog with the path; the folder the dialog showed first is filled in
// once it is answered.
std::shared_ptr<QString> TestBackupImport::chooseFileSeeingFolder(const QString &path)
{
    // Shared with the queued answer, which runs after this function has returned; the caller reads
    // it once the dialog is done.
    auto folder = std::make_shared<QString>();
    m_answerer->answerNext("QFileDialog", [folder, path](QWidget *dialog) {
        *folder = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
        DialogAnswerer::chooseFile(path)(dialog);
    });
    return folder;
}

// "fifo:NAME" makes a FIFO, "zero:NAME" a symbolic link to /dev/zero, any other name a file.
// The file dialog lists no such special file, so each is typed as a path in a folder of its
// own, not the one the dialog shows.
QString TestBackupImport::makeFile(const QString &name, const QByteArray &bytes)
{
    // The part before the last colon is the kind: "fifo:pipe.cfg" gives "fifo" and ends up as
    // fifo/pipe.cfg in the test folder, while "empty.cfg" has no colon, gives an empty kind and
    // becomes a plain file.
    const QString kind = name.section(':', 0, -2);
    if (kind.isEmpty()) {
        return writeFile(name, bytes);
    }
    QDir(m_files.path()).mkpath(kind);
    const QString path = QDir(m_files.filePath(kind)).filePath(name.section(':', -1));
    // Neither mkfifo() nor a new link replaces an existing name.
    QFile::remove(path);
    if (kind == "fifo") {
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    }
    if (kind == "zero") {
        QFile::link("/dev/zero", path);
    }
    return path;
}

// Closes the next warning box once it shows, and gives its text.
QString TestBackupImport::answerWarning()
{
    // Holds "title|text" once the box has shown and stays empty if none came. The caller queues
    // the file dialog's answer beforehand, as the import below asks for the file first.
    auto shown = std::make_shared<QString>();
    m_answerer->answerNext("QMessageBox", [shown](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        *shown = box->windowTitle() + "|" + box->text();
        DialogAnswerer::press(QMessageBox::Ok)(box);
    });
    m_window->importParameters();
    return *shown;
}

void TestBackupImport::backupSavesTheListingForItsOwnerOnly()
{
    // The log keeps growing over the run; text from here on belongs to this backup.
    const int logSize = logText().size();
    const QByteArray saved = backupBytes();
    // The note concludes the exchange's transcript: it stands after the listing's "OK".
    QTRY_VERIFY(logText().mid(logSize).contains("Device Type:RX-300"));
    const QString shown = logText().mid(logSize);
    QVERIFY(shown.indexOf(text("Back up Success")) > shown.lastIndexOf("Device Type:RX-300"));
    QVERIFY(shown.trimmed().endsWith(text("Back up Success")));

    QVERIFY(saved.startsWith("Device Type:RX-300\r\n"));
    QVERIFY(saved.contains("\r\nAccess Point Name:cmnet\r\n"));
    QVERIFY(saved.endsWith("\r\nOK\r\n\r\n"));
    // Equal counts mean that every LF follows a CR, so no line ends in a bare LF.
    QCOMPARE(saved.count("\r\n"), saved.count('\n'));
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(m_files.filePath("backup.cfg")).constData(), &status), 0);
    // The mask leaves just the permission bits: read and write for the owner, nothing for group
    // and others.
    QCOMPARE(status.st_mode & 0777, 0600u);
}

void TestBackupImport::importOfAnUnchangedBackupSendsNothing()
{
    chooseImportFile(writeFile("same.cfg", backupBytes()));
    // Counted after backupBytes() has made its own request, so the one extra listing below is the
    // import's, which reads the unit to compare.
    const int listingsBefore = m_unit->recordedLines().count("AT+SHOW\r\n");
    m_window->importParameters();
    // That nothing is sent cannot be polled for, so the test gives a late line time to arrive and
    // then looks.
    QTest::qWait(500);
    QCOMPARE(m_unit->recordedLines().count("AT+SHOW\r\n"), listingsBefore + 1);
    QCOMPARE(sentSettings(), QStringList());
}

void TestBackupImport::editedLineIsWrittenBack_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("newLine");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stored");

    // The spaces around "net7" are part of the case: the command and the stored value must come
    // without them.
    QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("Access Point Name: net7 ")
                           << "AT+APN=net7\r\n"
                           << "net7";
    QTest::newRow("CR CR LF, as saved on Windows")
        << QByteArray("\r\r\n") << QByteArray("Access Point Name:net8") << "AT+APN=net8\r\n"
        << "net8";
    // Just the first colon ends the label; the others belong to the value and must reach the unit.
    QTest::newRow("value holding colons")
        << QByteArray("\r\n") << QByteArray("Access Point Name:apn:ipv6:1")
        << "AT+APN=apn:ipv6:1\r\n"
        << "apn:ipv6:1";
    QTest::newRow("non-ASCII value")
        << QByteArray("\r\n") << QString::fromUtf8("Access Point Name:网络一").toUtf8()
        << QString::fromUtf8("AT+APN=网络一\r\n") << QString::fromUtf8("网络一");
}

void TestBackupImport::editedLineIsWrittenBack()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, newLine);
    QFETCH(QString, command);
    QFETCH(QString, stored);

    QList<QByteArray> lines = backupBytes().split('\n');
    for (QByteArray &line : lines) {
        // Splitting at LF leaves a CR on each line, which goes so that the row's own line end can
        // be put on. The last piece, after the final LF, is empty, and chop() leaves it so.
        line.chop(1);
        if (line.startsWith("Access Point Name:")) {
            line = newLine;
        }
    }
    // Drops that empty last piece, as a line end is appended after the join. "OK\r\n\r\n" splits
    // into "OK", "" and ""; without the last, join plus line end gives two line ends again, not
    // three.
    lines.removeLast();
    chooseImportFile(writeFile("edited.cfg", lines.join(lineEnd) + lineEnd));
    m_answerer->answerNext("CtChangePreviewDialog", DialogAnswerer::acceptPreview());
    const int sentBefore = sentSettings().size();

    m_window->importParameters();
    // The line may go out after importParameters() has returned, so the record is polled. The
    // checks then follow the value from the unit's state to the window's stored value and its edit
    // field.
    QTRY_COMPARE(sentSettings().mid(sentBefore), QStringList{command});
    QTRY_COMPARE(m_unit->state().value("Access Point Name"), stored);
    QTRY_COMPARE(Registry::parameter("Access Point Name")->getOldValue(), stored);
    QCOMPARE(Registry::edit("Access Point Name")->text(), stored);
}

// The preview lists each line the file would change, in listing order: page, parameter, the
// unit's value and the file's (a list's item with its raw value, a password masked); OK sends
// exactly those lines.
void TestBackupImport::importPreviewListsTheFileAgainstTheUnit()
{
    const QString oldMode = Registry::parameter("net mode")->getOldValue();
    // If the unit already had mode 3, the file would not differ there and the preview would have
    // one row fewer.
    QVERIFY(oldMode != "3");
    const QString oldPassword = Registry::parameter("PPP Authentication Password")->getOldValue();
    const QString oldApn = m_unit->state().value("Access Point Name");
    chooseImportFile(editedBackup("preview.cfg", {{"Access Point Name", "file.apn"},
                                                  {"PPP Authentication Password", "filepass"},
                                                  {"net mode", "3"}}));
    QString title;
    QString fileColumn;
    QStringList rows;
    // Captures by reference, which works because the preview opens and closes inside
    // importParameters(), while these variables still exist.
    m_answerer->answerNext("CtChangePreviewDialog", [&](QWidget *dialog) {
        auto *preview = qobject_cast<CtChangePreviewDialog *>(dialog);
        title = preview->windowTitle();
        fileColumn = DialogAnswerer::previewTable(preview)
                         ->horizontalHeaderItem(CtChangePreviewDialog::NewValueColumn)
                         ->text();
        rows = DialogAnswerer::previewRows(preview);
        DialogAnswerer::acceptPreview()(dialog);
    });
    const int sentBefore = sentSettings().size();

    m_window->importParameters();
    const auto translated = [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source);
    };
    QCOMPARE(title, translated("CtChangePreviewDialog", "Parameters to import: %1").arg(3));
    QCOMPARE(fileColumn, translated("CtChangePreviewDialog", "In the file"));
    const QString page = translated("CtConfigurationWidget", "Wireless Dialing");
    const auto label = [](const char *listingLabel) {
        return Registry::parameter(listingLabel)->getScreenLabel();
    };
    PxLabelAndComboBox *modes = Registry::combo("net mode");
    // An empty old password shows as empty, a set one as eight asterisks, and the new one just as
    // "changed". A list value shows its item text with the raw value in brackets, such as "(3)".
    QCOMPARE(rows, QStringList({
                       page + "|" + label("Access Point Name") + "|" + oldApn + "|file.apn",
                       page + "|" + label("PPP Authentication Password") + "|" +
                           (oldPassword.isEmpty() ? QString() : QString("********")) + "|" +
                           translated("CtChangePreviewDialog", "changed"),
                       page + "|" + label("net mode") + "|" + modes->itemTextOf(oldMode) + " (" +
                           oldMode + ")|" + modes->itemTextOf("3") + " (3)",
                   }));
    QTRY_COMPARE(
        sentSettings().mid(sentBefore),
        QStringList({"AT+APN=file.apn\r\n", "AT+PASSWORD=filepass\r\n", "AT+NETMODE=3\r\n"}));
    QTRY_COMPARE(m_unit->state().value("net mode"), QString("3"));
    // The password does go to the unit in plain form, as checked above, but must not appear in the
    // log.
    QVERIFY(!logText().contains("filepass"));
}

// Cancel in the preview sends nothing: the unit keeps its values, the pages show them still.
void TestBackupImport::importCancelledInThePreviewSendsNothing()
{
    chooseImportFile(editedBackup("cancelled-import.cfg", {{"Access Point Name", "never.sent"}}));
    int rowsShown = 0;
    // The row count is taken inside the answer, while the dialog still exists. One row proves that
    // the preview really had a change to send, so the silence afterwards is due to Esc.
    m_answerer->answerNext("CtChangePreviewDialog", [&rowsShown](QWidget *dialog) {
        rowsShown = DialogAnswerer::previewTable(dialog)->rowCount();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const int sentBefore = sentSettings().size();
    const QString apn = m_unit->state().value("Access Point Name");

    m_window->importParameters();
    QCOMPARE(rowsShown, 1);
    QTest::qWait(300);
    QCOMPARE(sentSettings().size(), sentBefore);
    QCOMPARE(m_unit->state().value("Access Point Name"), apn);
    QCOMPARE(UnitValues::current(
                 CtControlsManager::getInstance()->findControlByLabel("Access Point Name")),
             apn);
}

// A file that names no device type is refused for that reason, not as a mismatch.
void TestBackupImport::fileWithoutDeviceTypeIsRefused()
{
    QByteArray bytes = backupBytes();
    bytes.replace("Access Point Name:cmnet", "Access Point Name:other");
    const int cut = bytes.indexOf("Device Type:");
    QVERIFY(cut >= 0);
    // Removes the line together with its CR LF. For "Device Type:RX-300\r\n" at position 0 the CR
    // stands at 18, so 18 + 2 - 0 = 20 bytes go and the next line moves up whole.
    bytes.remove(cut, bytes.indexOf("\r\n", cut) + 2 - cut);
    chooseImportFile(writeFile("untyped.cfg", bytes));
    const int sentBefore = sentSettings().size();
    const int logSize = logText().size();

    m_window->importParameters();
    const QString log = logText().mid(logSize);
    QVERIFY2(log.contains(CtImportSelection::noDeviceTypeText()), qPrintable(log));
    QVERIFY(!log.contains(text("Device Type Mismatch")));
    QTest::qWait(300);
    QCOMPARE(sentSettings().size(), sentBefore);
}

void TestBackupImport::unusableFileSendsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QString notRegular = fileText("it is not a regular file");
    QTest::newRow("empty") << "empty.cfg" << QByteArray() << fileText("the file is empty");
    // A FIFO would hold the window until a writer came; /dev/zero would be read for ever.
    QTest::newRow("FIFO") << "fifo:pipe.cfg" << QByteArray() << notRegular;
    QTest::newRow("link to /dev/zero") << "zero:zero.cfg" << QByteArray() << notRegular;
    // 1024 * 1024 + 1 = 1048577 bytes, the smallest size above the 1 MiB limit.
    QTest::newRow("larger than a listing can be")
        << "large.cfg" << QByteArray(1024 * 1024 + 1, 'A')
        << fileText("the file is larger than a parameter file can be (1 MiB)");
    QTest::newRow("CR line ends only")
        << "cr.cfg" << QByteArray("Device Type:RX-300\rAccess Point Name:x\rOK\r\r")
        << fileText("the lines of the file end in CR only");
    QTest::newRow("no label:value line") << "nolabel.cfg" << QByteArray("OK\r\n\r\n")
                                         << fileText("the file holds no \"label:value\" line");
    QTest::newRow("a label twice")
        << "twice.cfg"
        << QByteArray("Device Type:RX-300\r\nAccess Point Name:a\r\nAccess Point Name:b\r\nOK\r\n")
        << fileText("the file names \"%1\" twice").arg("Access Point Name");
    // The literal is split after \x7f because E is a hex digit too and would be taken into the
    // escape. The length 12 is given because the bytes include zeros, at which a plain C string
    // would end.
    QTest::newRow("binary") << "binary.cfg"
                            << QByteArray("\x7f"
                                          "ELF\x02\x01\0\0\r\n\xff\xfe",
                                          12)
                            << fileText("the file is not a parameter file");
    // The empty name selects the vanishing file in the test. The reason is left empty, so just the
    // fixed start of the message is checked there.
    QTest::newRow("missing") << "" << QByteArray() << "";
}

void TestBackupImport::unusableFileSendsNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const QString path = name.isEmpty() ? writeFile("vanishing.cfg", "x") : makeFile(name, bytes);
    if (name.isEmpty()) {
        // The file is gone between the dialog's choice and the reading.
        m_answerer->answerNext("QFileDialog", [path](QWidget *dialog) {
            // The file is removed after the dialog has accepted it, since a name that does not
            // exist could not be chosen in the first place.
            DialogAnswerer::chooseFile(path)(dialog);
            QFile::remove(path);
        });
    } else {
        chooseImportFile(path);
    }
    const QStringList before = m_unit->recordedLines();

    const QString shown = answerWarning();
    QVERIFY2(shown.startsWith(text("Error") + "|" + text("read file error:%1").arg(reason)),
             qPrintable(shown));
    QTest::qWait(300);
    // The whole record is compared, listing requests included: a bad file is turned down before
    // the unit is asked anything.
    QCOMPARE(m_unit->recordedLines(), before);
}

void TestBackupImport::cancelledDialogDoesNothing()
{
    // An empty name cancels. The answers are used in the order queued: the first for Backup, the
    // second for Import.
    chooseBackupFile(QString());
    chooseImportFile(QString());
    const QString log = logText();
    const QStringList before = m_unit->recordedLines();
    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    m_window->importParameters();
    QTest::qWait(300);
    QCOMPARE(logText(), log);
    QCOMPARE(m_unit->recordedLines(), before);
}

// A name typed without a suffix is saved as a parameter file, which Import's filter shows.
void TestBackupImport::backupNameWithoutSuffixGetsCfg()
{
    const QString typed = m_files.filePath("without-suffix");
    chooseBackupFile(typed);
    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    // The dialog is given the bare name, and both checks are needed: the suffix is added, and no
    // second file is left under the typed name.
    QVERIFY(QFile::exists(typed + ".cfg"));
    QVERIFY(!QFile::exists(typed));
}

// The first dialog starts in the user's documents, not beside the program; every later one in
// the folder of the last backup or import, which the settings keep.
void TestBackupImport::fileDialogsStartInTheLastFolder()
{
    QDir(m_files.path()).mkpath("first");
    QDir(m_files.path()).mkpath("second");
    const QString firstFolder = QDir(m_files.filePath("first")).absolutePath();
    const QString secondFolder = QDir(m_files.filePath("second")).absolutePath();
    const QString firstBackup = firstFolder + "/a.cfg";
    const QString secondBackup = secondFolder + "/b.cfg";
    // The copy equals the unit's values, so importing it later brings up no preview and needs no
    // answer for one.
    QVERIFY(QFile::copy(writeFile("seed.cfg", backupBytes()), secondBackup));
    CtSettings *settings = CtSettings::getInstance();
    // Cleared after backupBytes(), whose own dialog has already set the remembered folder; this
    // brings back the state of a first use.
    settings->setValue(CtSettings::ParameterFilesGroup, CtSettings::FolderKey, QString());

    const auto started = chooseFileSeeingFolder(firstBackup);
    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be missing on a test machine, and then the home folder is expected.
    QCOMPARE(*started, QFileInfo(documents).isDir() ? QFileInfo(documents).absoluteFilePath()
                                                    : QDir::homePath());
    QVERIFY(*started != QCoreApplication::applicationDirPath());
    QVERIFY(QFile::exists(firstBackup));

    const auto importStarted = chooseFileSeeingFolder(secondBackup);
    m_window->importParameters();
    QCOMPARE(*importStarted, firstFolder);
    QCOMPARE(settings->getValue(CtSettings::ParameterFilesGroup, CtSettings::FolderKey).toString(),
             secondFolder);

    // Cancelled on purpose: this dialog is opened just to see where it starts after the import.
    const auto backupStarted = chooseFileSeeingFolder(QString());
    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    QCOMPARE(*backupStarted, secondFolder);
}

void TestBackupImport::unreadableUnitListingSendsNothing()
{
    QByteArray edited = backupBytes();
    edited.replace("Access Point Name:cmnet", "Access Point Name:other");
    // The file has to be made while the present unit still answers the listing; the one opened
    // next refuses it. The queued answer waits until the import below.
    chooseImportFile(writeFile("edited-for-refusing-unit.cfg", edited));
    QVERIFY(openUnit({"--type", "RX-300", "--refuse", "AT+SHOW"}));

    const int logSize = logText().size();
    m_window->importParameters();
    QVERIFY(logText().mid(logSize).contains(text("Read configuration fail")));
    QVERIFY(!logText().mid(logSize).contains(text("Device Type Mismatch")));
    QTest::qWait(300);
    // The new unit was never logged in to, so its record holds the single refused request and
    // nothing else.
    QCOMPARE(m_unit->recordedLines(), QStringList{"AT+SHOW\r\n"});
}

void TestBackupImport::silentUnitKeepsTheEarlierBackup()
{
    QVERIFY(openUnit({"--type", "RX-300", "--silent", "AT+SHOW"}));
    const QByteArray earlier("Device Type:RX-300\r\nAccess Point Name:kept\r\nOK\r\n\r\n");
    // The file must exist before chooseBackupFile() is called, so that the question about
    // replacing it is answered too.
    const QString name = writeFile("earlier.cfg", earlier);
    chooseBackupFile(name);
    const int logSize = logText().size();

    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    QVERIFY(logText().mid(logSize).contains(text("Back up Error")));
    QVERIFY(!logText().mid(logSize).contains(text("Back up Success")));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    // No half-written copy is left beside it either.
    QCOMPARE(QDir(m_files.path()).entryList({"earlier*"}, QDir::Files | QDir::Hidden),
             QStringList{"earlier.cfg"});
}

// While Backup waits for the unit the window keeps running its events and shows the wait overlay,
// whose Cancel ends the wait at once; the earlier backup stays.
void TestBackupImport::backupWaitsUnderTheOverlayWithCancel()
{
    QVERIFY(openUnit({"--type", "RX-300", "--silent", "AT+SHOW"}));
    const QByteArray earlier("Device Type:RX-300\r\nAccess Point Name:kept\r\nOK\r\n\r\n");
    const QString name = writeFile("cancelled.cfg", earlier);
    chooseBackupFile(name);
    auto *overlay = m_window->findChild<PxCountingDownWidget *>();
    int ticks = 0;
    bool cancelled = false;
    QTimer ticker;
    ticker.setInterval(50);
    // These ticks can run only if events are handled while the backup below is waiting. The first
    // tick that sees the overlay clicks its button, and the flag keeps later ticks from clicking
    // again.
    connect(&ticker, &QTimer::timeout, this, [&] {
        ++ticks;
        if (overlay->isVisible() && !cancelled) {
            cancelled = true;
            QTest::mouseClick(overlay->findChild<PxPushButton *>(), Qt::LeftButton);
        }
    });
    ticker.start();
    const int logSize = logText().size();
    QElapsedTimer elapsed;
    elapsed.start();

    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    QVERIFY(cancelled);
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    // Five ticks of 50 ms mean that the window kept handling events for about a quarter of a
    // second; a blocked window would give none.
    QVERIFY(ticks >= 5);
    QVERIFY(!overlay->isVisible());
    QVERIFY(logText().mid(logSize).contains(text("Back up Error")));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

// A write the system refuses part way (here: beyond the process's file size limit, as on a full
// disk) leaves the earlier backup byte for byte, no temporary file, and the system's reason.
void TestBackupImport::fullDiskKeepsTheEarlierBackup()
{
    QVERIFY(openReadUnit({"--type", "RX-300"}));
    const QByteArray earlier("Device Type:RX-300\r\nAccess Point Name:kept\r\nOK\r\n\r\n");
    const QString name = writeFile("full.cfg", earlier);
    chooseBackupFile(name);
    const int logSize = logText().size();
    struct rlimit limit
    {
    };
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit drops, to 1000 bytes; the hard limit is kept, because an ordinary
    // process could not raise it again afterwards.
    const struct rlimit tight = {1000, limit.rlim_max};
    // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
    // EFBIG instead, which is the reason looked for in the log below.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    emit m_window->findChild<CtActionBar *>()->sigButtonClicked(Backup);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Limit and handler are put back before the first check, since a failing check returns at once
    // and would leave both in force for the tests that follow.
    std::signal(SIGXFSZ, previousHandler);

    const QString shown = logText().mid(logSize);
    QVERIFY2(shown.contains(text("Back up Error") + ": "), qPrintable(shown));
    QVERIFY2(shown.contains(qt_error_string(EFBIG), Qt::CaseInsensitive), qPrintable(shown));
    QVERIFY(!shown.contains(text("Back up Success")));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(m_files.path()).entryList({"full*"}, QDir::Files | QDir::Hidden),
             QStringList{"full.cfg"});
}

// Import's lines go out under the wait overlay with the buttons at rest, like a Write's; Esc on
// the overlay stops them.
void TestBackupImport::importWritesUnderTheOverlayWithCancel()
{
    // This unit answers the listing but keeps silent on the access point command, so the import
    // stays waiting long enough to be looked at and cancelled.
    QVERIFY(openReadUnit({"--type", "RX-300", "--silent", "AT+APN="}));
    chooseImportFile(editedBackup("slow-import.cfg", {{"Access Point Name", "slow.apn"}}));
    m_answerer->answerNext("CtChangePreviewDialog", DialogAnswerer::acceptPreview());
    auto *overlay = m_window->findChild<PxCountingDownWidget *>();
    const QList<PxPushButton *> actions =
        m_window->findChild<CtActionBar *>()->findChildren<PxPushButton *>();
    const auto enabledActions = [&actions] {
        int enabled = 0;
        for (const PxPushButton *button : actions) {
            enabled += button->isEnabled() ? 1 : 0;
        }
        return enabled;
    };
    // Status 3 enables all buttons but the first, which makes six of seven.
    QCOMPARE(enabledActions(), 6);

    m_window->importParameters();
    // importParameters() returns while the line is still unanswered, so the waiting state can be
    // checked from here. The unit is fresh, and its record holds this one setting.
    QTRY_COMPARE(sentSettings(), QStringList{"AT+APN=slow.apn\r\n"});
    QCOMPARE(enabledActions(), 0);
    QTRY_VERIFY(overlay->isVisible());
    auto *cancel = overlay->findChild<PxPushButton *>();
    // The key goes to the Cancel button, so the test first makes sure that the button really has
    // the focus, as it would for a user pressing Esc.
    QCOMPARE(m_window->focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Escape);
    QVERIFY(!overlay->isVisible());
    // The overlay is gone at once, but the buttons may come back a little later, so they are
    // polled.
    QTRY_COMPARE(enabledActions(), 6);
    QVERIFY(logText().contains(text("Cancel")));
}

// The line count of the two models without I/O application page is the same: the device type
// line tells their files apart.
void TestBackupImport::fileOfAnotherModelIsRefused()
{
    QVERIFY(openReadUnit({"--type", "RX-300-V"}));
    QByteArray bytes = backupBytes();
    // Makes sure the replacement below changes something; a file equal to the unit's values would
    // send nothing for another reason.
    QVERIFY(bytes.contains("Access Point Name:cmnet"));
    bytes.replace("Access Point Name:cmnet", "Access Point Name:other");
    chooseImportFile(writeFile("rx300v.cfg", bytes));
    // The backup comes from the RX-300-V, and the unit it is imported to is a fresh RX-330-V, so
    // the record checked at the end must hold no setting at all.
    QVERIFY(openReadUnit({"--type", "RX-330-V"}));
    const int logSize = logText().size();

    m_window->importParameters();
    QVERIFY(logText().mid(logSize).contains(text("Device Type Mismatch")));
    QTest::qWait(300);
    QCOMPARE(sentSettings(), QStringList());
}

QTEST_MAIN(TestBackupImport)
#include "tst_backupimport.moc"
