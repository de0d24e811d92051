/*
 * Drives the real main window against a simulated unit and checks what reaches the history record,
 * reading it back through a separate command-line process instead of the window's own objects. The
 * cases run in declaration order and build on each other: the first leaves four events and the
 * file window.cfg, the second shows those events and saves a listing, and the third edits
 * window.cfg and imports it into a second unit. They share one harness, which holds the window,
 * the unit and the dialog answerer, and one temporary folder. An answer is queued before the click
 * or key that opens its dialog.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "CliProcess.h"
#include "CtActionBar.h"
#include "CtCommonOperationsWidget.h"
#include "CtCompareDialog.h"
#include "CtHistoryDialog.h"
#include "CtParameterFile.h"
#include "PxPushButton.h"
#include "WindowFaultHarness.h"

// The station's record as the window keeps it, against a simulated unit: the IMEI asked for
// once after the first read, the events of a read, a write and a backup with their values and
// no password, and the History dialog (Ctrl+H) that shows them and saves a stored listing as a
// parameter file. The events are read back with rx3xx-cli history, the other face.
class TestHistoryDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowRecordsReadWriteAndBackup();
    void historyDialogShowsTheEventsAndSavesAListing();
    void nextSessionImportRefusalAndOperation();

private:
    QString databaseFile() const;
    QJsonArray events() const;

    std::unique_ptr<WindowFaultHarness> m_harness;
    // One folder for the whole class, since the backup written by the first case is read again by
    // the third; it is removed with the test object.
    QTemporaryDir m_files;
};

namespace {
// Given to the simulator when it starts, so the answer to AT+DIMEI? is known, and used again as
// the key under which the record is asked for this unit's events.
const QString imei = QStringLiteral("861234567000042");
// Distinctive on purpose of searching: it is looked for in the raw bytes of the record and in the
// saved parameter file.
const QString secret = QStringLiteral("w1nd0w-Secret");
} // namespace

void TestHistoryDialog::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
    QVERIFY(m_harness->openAndLogIn({"--imei", imei}));
}

void TestHistoryDialog::cleanupTestCase()
{
    m_harness.reset();
}

QString TestHistoryDialog::databaseFile() const
{
    // The name is appended without a separator, so the folder's path has to end with one.
    return KeptFolder::recordFolder() + "record.sqlite";
}

// Starts a new process on each call, so a polling check sees what is stored at that moment. Output
// that is no JSON array parses to an empty one, and a failed run then shows as a wrong size in the
// caller. It asks for the first unit's IMEI only.
QJsonArray TestHistoryDialog::events() const
{
    const CliProcess::Result run =
        CliProcess::run({"history", "--json", "--record", databaseFile(), imei});
    return QJsonDocument::fromJson(run.standardOutput.toUtf8()).array();
}

void TestHistoryDialog::windowRecordsReadWriteAndBackup()
{
    QVERIFY(m_harness->readParameters());
    // The second read shows that the IMEI is kept for the session: two reads, one AT+DIMEI?.
    QVERIFY(m_harness->readParameters());
    const QStringList received = m_harness->unit->recordedLines();
    QCOMPARE(received.count("AT+DIMEI?\r\n"), 1);
    // Both calls find the first occurrence, so with the first AT+SHOW at index n the question has
    // to stand at n + 1, before anything else is sent.
    QCOMPARE(received.indexOf("AT+DIMEI?\r\n"), received.indexOf("AT+SHOW\r\n") + 1);
    QVERIFY2(m_harness->logText().contains("AT+DIMEI?"), qPrintable(m_harness->logText()));
    // Waiting for the count after each step keeps the order of the events certain; the checks on
    // positions below depend on it.
    QTRY_COMPARE(events().size(), 2);

    QVERIFY(m_harness->setValue("Access Point Name", "window.apn"));
    QVERIFY(m_harness->setValue("PPP Authentication Password", secret));
    m_harness->press(Write);
    // Shows that the unit really took the password, so its absence from the record later cannot
    // come from it never having been sent.
    QTRY_COMPARE(m_harness->unit->state().value("PPP Authentication Password"), secret);
    QTRY_COMPARE(events().size(), 3);

    const QString backup = m_files.filePath("window.cfg");
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(backup));
    m_harness->press(Backup);
    QTRY_VERIFY(QFile::exists(backup));
    QTRY_COMPARE(events().size(), 4);

    const QJsonArray recorded = events();
    QStringList kinds;
    for (const QJsonValue &value : recorded) {
        const QJsonObject event = value.toObject();
        kinds << event.value("kind").toString();
        QCOMPARE(event.value("face").toString(), QString("window"));
        QCOMPARE(event.value("port").toString(), m_harness->unit->portName());
        QCOMPARE(event.value("result").toString(), QString("done"));
        QCOMPARE(event.value("deviceType").toString(), QString("RX-300"));
    }
    // Events come newest first: the backup is at 0, the write at 1 and the reads at 2 and 3. The
    // indexes used below rely on this.
    QCOMPARE(kinds, (QStringList{"backup", "write", "read", "read"}));
    QStringList changes;
    // A change holds either a "secret" word or a before and after pair. The first gives "PPP
    // Authentication Password: changed", the second "Access Point Name: cmnet -> window.apn".
    for (const QJsonValue &value : recorded.at(1).toObject().value("changes").toArray()) {
        const QJsonObject change = value.toObject();
        changes << change.value("parameter").toString() + ": " +
                       (change.contains("secret") ? change.value("secret").toString()
                                                  : change.value("before").toString() + " -> " +
                                                        change.value("after").toString());
    }
    QCOMPARE(changes, (QStringList{"Access Point Name: cmnet -> window.apn",
                                   "PPP Authentication Password: changed"}));
    QVERIFY(recorded.at(0).toObject().value("listing").toArray().contains(
        "Access Point Name:window.apn"));
    QCOMPARE(recorded.at(0).toObject().value("detail").toString(),
             QDir::toNativeSeparators(backup));

    QByteArray bytes;
    // Goes through every file of the folder, not just record.sqlite, because SQLite can keep data
    // in files beside the database.
    for (const QString &name : QDir(KeptFolder::recordFolder()).entryList(QDir::Files)) {
        QFile file(KeptFolder::recordFolder() + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes += file.readAll();
    }
    // Found first, this value proves that recorded text is readable in these bytes; without it the
    // two checks for absent text would prove nothing.
    QVERIFY(bytes.contains("window.apn"));
    QVERIFY(!bytes.contains(secret.toUtf8()));
    QVERIFY(!bytes.contains("pppsecret"));
}

// The dialog lists the unit's events newest first with their changes; the listing a backup
// stored is saved as a parameter file with the password the unit holds now.
void TestHistoryDialog::historyDialogShowsTheEventsAndSavesAListing()
{
    const QString saved = m_files.filePath("stored.cfg");
    // The callback fills these lists and they are compared after the dialog is gone: a failing
    // QCOMPARE inside the lambda would leave only the lambda, not the case.
    QStringList rows;
    QStringList firstChildren;
    QStringList compared;
    // Starts as true so that the check below fails if the callback never ran.
    bool saveEnabledOnRead = true;
    m_harness->answerer.answerNext("CtHistoryDialog", [&](QWidget *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            rows << tree->topLevelItem(i)->text(CtHistoryDialog::KindColumn);
        }
        // Second from the top, as the backup made after the write is newer.
        QTreeWidgetItem *write = tree->topLevelItem(1);
        for (int i = 0; i < write->childCount(); ++i) {
            firstChildren << write->child(i)->text(0);
        }
        auto *save = dialog->findChild<PxPushButton *>("saveListingButton");
        tree->setCurrentItem(write);
        // Taken while the write is selected, an event whose listing cannot be saved.
        saveEnabledOnRead = save->isEnabled();
        // The first read, before the write, against the unit as it is now.
        tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
        // Queued from inside the outer callback, just ahead of the click that opens the
        // comparison.
        m_harness->answerer.answerNext("CtCompareDialog", [&](QWidget *comparison) {
            auto *table = comparison->findChild<QTableWidget *>("compareTable");
            for (int row = 0; row < table->rowCount(); ++row) {
                compared << table->item(row, CtCompareDialog::LeftColumn)->text() + "|" +
                                table->item(row, CtCompareDialog::RightColumn)->text();
            }
            comparison->close();
        });
        QTest::mouseClick(dialog->findChild<PxPushButton *>("compareButton"), Qt::LeftButton);
        // Back to the backup, the event that carries a listing, before Save is clicked.
        tree->setCurrentItem(tree->topLevelItem(0));
        m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(saved));
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<PxPushButton *>("closeButton"), Qt::LeftButton);
    });
    // Qt gives a keyboard shortcut to the active window only, so Ctrl+H has to wait for the
    // activation.
    m_harness->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    QTest::keyClick(m_harness->window.get(), Qt::Key_H, Qt::ControlModifier);
    // Reaches zero when the history dialog and the dialogs queued from within it have taken their
    // answers.
    QTRY_VERIFY(m_harness->answerer.pendingAnswers() == 0);
    QCOMPARE(rows, (QStringList{"backup", "write", "read", "read"}));
    QCOMPARE(firstChildren, (QStringList{"Access Point Name: cmnet -> window.apn",
                                         "PPP Authentication Password: changed"}));
    QVERIFY(!saveEnabledOnRead);
    // The passwords are the unit's on both sides: the record holds none to differ.
    QCOMPARE(compared, QStringList{"window.apn|cmnet"});
    QTRY_VERIFY(QFile::exists(saved));

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines;
    // Reading the file with the program's own parser requires a valid parameter file, not just one
    // in which the right text occurs.
    QCOMPARE(CtParameterFile::parse(file.readAll(), &lines), CtParameterFile::Read);
    QVERIFY(lines.contains("Access Point Name:window.apn"));
    QVERIFY(lines.contains("PPP Authentication Password:" + secret));
}

// Another unit on another port is a new session: it is asked for its IMEI after its own first
// read. An import the unit refuses a line of is recorded as refused, with what it did take;
// an operation with its answer.
void TestHistoryDialog::nextSessionImportRefusalAndOperation()
{
    const QString otherImei = QStringLiteral("861234567000043");
    // The file imported below still holds window.apn, so refusing AT+APN= makes that line fail
    // while the other changed lines are taken.
    QVERIFY(m_harness->openAndLogIn({"--imei", otherImei, "--refuse", "AT+APN="}));
    QVERIFY(m_harness->readParameters());
    QCOMPARE(m_harness->unit->recordedLines().count("AT+DIMEI?\r\n"), 1);

    QFile stored(m_files.filePath("window.cfg"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QByteArray text = stored.readAll();
    stored.close();
    // The listing's label has a space before the colon, and the unit's state uses the same key,
    // "Debug Level ". The recorded change shows the name without it.
    text.replace("Debug Level :0", "Debug Level :2");
    const QString importFile = m_files.filePath("import.cfg");
    QFile edited(importFile);
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write(text);
    edited.close();
    // The import opens two dialogs, the choice of the file and then a message box, and each needs
    // its own answer.
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(importFile));
    m_harness->answerer.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Ok));
    m_harness->press(Import);
    QTRY_COMPARE(m_harness->unit->state().value("Debug Level "), QString("2"));
    // The import's lines are all answered before the operation can be asked for.
    QTRY_COMPARE(m_harness->enabledButtons(), QString("0111111"));

    QTest::mouseClick(m_harness->region<CtCommonOperationsWidget>()->button(
                          CtCommonOperationsWidget::DetectionSignal),
                      Qt::LeftButton);
    QTRY_VERIFY(m_harness->unit->recordedLines().contains("AT+CSQ\r\n"));

    QJsonArray recorded;
    // The assignment sits inside the polled expression, so each try runs the command again and the
    // last result is kept. The three events are the read, the import and the operation.
    QTRY_VERIFY(
        (recorded = QJsonDocument::fromJson(CliProcess::run({"history", "--json", "--record",
                                                             databaseFile(), otherImei})
                                                .standardOutput.toUtf8())
                        .array())
            .size() == 3);
    const QJsonObject operation = recorded.at(0).toObject();
    QCOMPARE(operation.value("kind").toString(), QString("operation"));
    QVERIFY2(operation.value("detail").toString().contains("+CSQ: 24,99"),
             qPrintable(operation.value("detail").toString()));
    const QJsonObject import = recorded.at(1).toObject();
    QCOMPARE(import.value("kind").toString(), QString("import"));
    QCOMPARE(import.value("result").toString(), QString("refused"));
    // The refused line is named in the reason and is therefore missing from the list of changes
    // checked below.
    QVERIFY2(import.value("reason").toString().contains("AT+APN=window.apn"),
             qPrintable(import.value("reason").toString()));
    QCOMPARE(import.value("detail").toString(), QDir::toNativeSeparators(importFile));
    // The file holds the first unit's password too, which this unit took.
    QStringList changes;
    for (const QJsonValue &value : import.value("changes").toArray()) {
        const QJsonObject change = value.toObject();
        changes << change.value("parameter").toString() + ": " +
                       (change.contains("secret") ? change.value("secret").toString()
                                                  : change.value("before").toString() + " -> " +
                                                        change.value("after").toString());
    }
    // Sorted so that the comparison does not depend on the order in which the lines were written.
    changes.sort();
    QCOMPARE(changes, (QStringList{"Debug Level: 0 -> 2", "PPP Authentication Password: changed"}));
    QCOMPARE(recorded.at(2).toObject().value("kind").toString(), QString("read"));
}

QTEST_MAIN(TestHistoryDialog)
#include "tst_historydialog.moc"
