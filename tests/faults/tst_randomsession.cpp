// A seeded random session of a technician's actions against the simulated unit: reads, edits
// (also values holding a line break), language changes, cancelled reads, writes, backups,
// imports of the last backup (the user agrees to every preview), pauses of the unit and stray
// lines from it. After every step the pages must show only the unit's values or the user's
// pending edits, and after every write the unit must hold its earlier values plus exactly the
// edits it accepted. RX3XX_SEED repeats a session; a failure names its seed and step.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "ConnectionStatus.h"
#include "CtControlInformation.h"
#include "CtLogInformationConfigurationWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "UnitValues.h"
#include "WindowFaultHarness.h"

namespace {
const int StepCount = 250;
const qint64 SessionBudgetMs = 50000;
const QString DeviceTypeLabel = QStringLiteral("Device Type");
const QString LineBreakValue = QStringLiteral("cmiot\r\nAT+FACTORY");
const int DeviceTypeRx300 = 2;

// The parameter values of a listing or backup file: label (text before the first ":") to value;
// stray lines of the unit are passed over.
QMap<QString, QString> valuesOf(const QStringList &lines)
{
    QMap<QString, QString> values;
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        const QString label = line.left(colon);
        if (colon > 0 && (label == DeviceTypeLabel || Registry::parameter(label))) {
            values.insert(label, line.mid(colon + 1).trimmed());
        }
    }
    return values;
}

QString describe(const QMap<QString, QString> &values)
{
    QStringList parts;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        parts << value.key() + "=" + value.value();
    }
    return parts.join("; ");
}
} // namespace

class TestRandomSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void session();

private:
    // What the session does next; the action bar's own buttons are ActionType.
    enum Action
    {
        DoEdit,
        DoEditWithLineBreak,
        DoTranslate,
        DoRead,
        DoCancelRead,
        DoWrite,
        DoBackup,
        DoImport,
        DoPause,
        DoStrayLine,
        ActionCount
    };

    QString step(Action action);
    QString edit(bool withLineBreak);
    QString read(bool cancelled);
    QString write(int pressed);
    QString backup();
    QString importLastBackup();
    void pauseUnit();

    QString waitIdle();
    void answerMessageBoxes();
    QString checkPages() const;
    QString checkUnitAfterWrite(const QMap<QString, QString> &before);
    QStringList editableLabels() const;
    bool inScope(const CtControlInformation *control) const;
    static QString actionName(Action action);

    std::unique_ptr<WindowFaultHarness> m_harness;
    QRandomGenerator m_random;
    QTemporaryDir m_files;
    // The unit's values as the session knows them, and the user's edits not yet written.
    QMap<QString, QString> m_unitValues;
    QMap<QString, QString> m_pending;
    QString m_lastBackup;
    // What the log pane was given since the step began: the pane itself keeps only its newest
    // lines.
    QString m_stepLog;
    QMap<QString, QString> m_lastBackupValues;
    int m_backups = 0;
};

void TestRandomSession::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    connect(m_harness->region<CtLogInformationConfigurationWidget>(),
            &CtLogInformationConfigurationWidget::writeLogInfomation, this,
            [this](const QString &text) { m_stepLog += text; });
    connect(m_harness->region<CtLogInformationConfigurationWidget>(),
            &CtLogInformationConfigurationWidget::sigNoteShown, this,
            [this](const QString &note) { m_stepLog += note + QLatin1Char('\n'); });
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
    // The unit starts with values no combo item carries: a binding of centres 1 and 2, a
    // network mode the list does not name.
    const QMap<QString, QString> odd{{"A serial port binding center", "3"}, {"net mode", "5"}};
    QVERIFY(m_harness->openAndLogIn({"--type", "RX-300", "--baud", "115200"}, odd));
    QVERIFY(m_harness->readParameters());
    const QString failure = backup();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_unitValues = m_lastBackupValues;
    QVERIFY(m_unitValues.contains("Access Point Name"));
}

void TestRandomSession::cleanupTestCase()
{
    m_harness.reset();
}

void TestRandomSession::session()
{
    const quint32 seed = qEnvironmentVariableIsSet("RX3XX_SEED")
                             ? qEnvironmentVariable("RX3XX_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    m_random.seed(seed);
    // A box may block inside a press (a file warning) or stay open after it (refused lines).
    QTimer boxAnswerer;
    connect(&boxAnswerer, &QTimer::timeout, this, &TestRandomSession::answerMessageBoxes);
    boxAnswerer.start(50);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    for (; steps < StepCount && clock.elapsed() < SessionBudgetMs; ++steps) {
        const Action action = Action(m_random.bounded(int(ActionCount)));
        QString failure = step(action);
        if (failure.isEmpty()) {
            failure = checkPages();
        }
        QVERIFY2(failure.isEmpty(), qPrintable(QString("seed %1, step %2 (%3): %4")
                                                   .arg(seed)
                                                   .arg(steps)
                                                   .arg(actionName(action), failure)));
    }
    qInfo("seed %u: %d steps in %lld ms", seed, steps, clock.elapsed());
    QVERIFY(steps >= 100);
}

QString TestRandomSession::step(Action action)
{
    switch (action) {
    case DoEdit:
    case DoEditWithLineBreak:
        return edit(action == DoEditWithLineBreak);
    case DoTranslate: {
        const QString before = m_harness->action(Translate)->text();
        m_harness->press(Translate);
        if (!QTest::qWaitFor([&] { return m_harness->action(Translate)->text() != before; },
                             2000)) {
            return QString("the language did not change");
        }
        return waitIdle();
    }
    case DoRead:
    case DoCancelRead:
        return read(action == DoCancelRead);
    case DoWrite:
        return write(Write);
    case DoBackup:
        return backup();
    case DoImport:
        return importLastBackup();
    case DoPause:
        pauseUnit();
        return QString();
    case DoStrayLine:
        m_harness->unit->sendUnsolicited("+CREG: 1");
        return QString();
    default:
        return QString();
    }
}

// Gives a random parameter another value its control takes: a choice moves to a random item,
// free text gets a new token, or, when asked, a text with a line break in it.
QString TestRandomSession::edit(bool withLineBreak)
{
    const QStringList labels = editableLabels();
    if (labels.isEmpty()) {
        return QString("no parameter to edit");
    }
    const QString label = labels.at(m_random.bounded(labels.size()));
    CtControlInformation *control = Registry::parameter(label);
    QString value;
    if (PxLabelAndComboBox *choice = Registry::combo(label)) {
        if (withLineBreak || choice->comboBox()->count() < 2) {
            return QString();
        }
        // A page may answer a choice with another (no zero servers): what it shows counts.
        choice->setCurrentIndex(m_random.bounded(choice->comboBox()->count()));
        value = UnitValues::current(control);
    } else if (auto *line = qobject_cast<PxLabelAndLineEdit *>(control->getControl())) {
        value = withLineBreak ? LineBreakValue : QString("v%1").arg(m_random.bounded(100000));
        line->setText(value);
    }
    if (value == m_unitValues.value(label)) {
        m_pending.remove(label);
    } else {
        m_pending.insert(label, value);
    }
    return QString();
}

// A read that succeeds shows the unit's values and drops the pending edits; one that is
// cancelled before its end changes nothing.
QString TestRandomSession::read(bool cancelled)
{
    m_stepLog.clear();
    m_harness->press(Read);
    if (cancelled) {
        QTest::qWait(m_random.bounded(250));
        QMetaObject::invokeMethod(m_harness->window.get(), "onWaitCancel");
    }
    const QString failure = waitIdle();
    if (!failure.isEmpty()) {
        return failure;
    }
    if (!m_stepLog.contains(QCoreApplication::translate("MainWidget", "Read configuration fail"))) {
        m_pending.clear();
    } else if (!cancelled) {
        return QString("a read of a working unit failed");
    }
    return QString();
}

QString TestRandomSession::write(int pressed)
{
    const QMap<QString, QString> before = m_unitValues;
    const int sentBefore = m_harness->unit->recordedLines().size();
    m_harness->press(pressed);
    QString failure = waitIdle();
    if (!failure.isEmpty()) {
        return failure;
    }
    for (const QString &line : m_harness->unit->recordedLines().mid(sentBefore)) {
        if (line.contains(QLatin1String("AT+FACTORY")) || line.count(QLatin1Char('\n')) != 1) {
            return QString("sent %1").arg(line.toHtmlEscaped());
        }
    }
    return checkUnitAfterWrite(before);
}

// The edits the unit confirmed are its values now; the refused ones stay pending; nothing else
// changed on the unit.
QString TestRandomSession::checkUnitAfterWrite(const QMap<QString, QString> &before)
{
    QMap<QString, QString> expected = before;
    for (auto edit = m_pending.begin(); edit != m_pending.end();) {
        CtControlInformation *control = Registry::parameter(edit.key());
        if (!UnitValues::isChanged(control)) {
            expected.insert(edit.key(), edit.value());
            edit = m_pending.erase(edit);
        } else {
            ++edit;
        }
    }
    const QMap<QString, QString> state = m_harness->unit->state();
    if (!state.isEmpty()) {
        for (auto value = expected.cbegin(); value != expected.cend(); ++value) {
            if (value.key() != DeviceTypeLabel && state.value(value.key()) != value.value()) {
                return QString("the unit holds %1=%2, expected %3")
                    .arg(value.key(), state.value(value.key()), value.value());
            }
        }
    }
    m_unitValues = expected;
    return QString();
}

QString TestRandomSession::backup()
{
    const QString name = m_files.filePath(QString("backup-%1.cfg").arg(++m_backups));
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
    m_stepLog.clear();
    m_harness->press(Backup);
    QString failure = waitIdle();
    if (!failure.isEmpty()) {
        return failure;
    }
    if (!m_stepLog.contains(QCoreApplication::translate("MainWidget", "Back up Success"))) {
        return QString("the backup of a working unit failed: %1").arg(m_stepLog.right(200));
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString("no backup file");
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    m_lastBackup = name;
    m_lastBackupValues = valuesOf(lines);
    for (auto value = m_unitValues.cbegin(); value != m_unitValues.cend(); ++value) {
        if (m_lastBackupValues.value(value.key()) != value.value()) {
            return QString("the backup holds %1=%2, the unit %3")
                .arg(value.key(), m_lastBackupValues.value(value.key()), value.value());
        }
    }
    return QString();
}

// The file's values go to the unit; a parameter the import writes shows the file's value, so
// its pending edit is gone, while the other edits stay.
QString TestRandomSession::importLastBackup()
{
    if (m_lastBackup.isEmpty()) {
        return QString();
    }
    const QString name = m_lastBackup;
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(name));
    const QMap<QString, QString> before = m_unitValues;
    const int sentBefore = m_harness->unit->recordedLines().size();
    m_stepLog.clear();
    m_harness->press(Import);
    QString failure = waitIdle();
    if (!failure.isEmpty()) {
        return failure;
    }
    // A stray line in the backup or in the unit's listing now makes the two differ in length.
    const QString importLog = m_stepLog;
    if (importLog.contains(QCoreApplication::translate("MainWidget", "Device Type Mismatch"))) {
        QFile file(name);
        const bool stray = (file.open(QIODevice::ReadOnly) && file.readAll().contains("+CREG")) ||
                           importLog.contains("+CREG");
        return stray ? checkUnitAfterWrite(before)
                     : QString("a backup of this unit mismatched: %1").arg(importLog.right(300));
    }
    // A line the unit refuses (a value no item of the unit carries) leaves that parameter alone.
    QMap<QString, QString> expected = before;
    for (auto value = m_lastBackupValues.cbegin(); value != m_lastBackupValues.cend(); ++value) {
        const CtControlInformation *control = Registry::parameter(value.key());
        if (before.value(value.key()) != value.value() && control != nullptr &&
            control->getOldValue() == value.value()) {
            expected.insert(value.key(), value.value());
            m_pending.remove(value.key());
        }
    }
    const int sent = m_harness->unit->recordedLines().size() - sentBefore;
    const QMap<QString, QString> state = m_harness->unit->state();
    for (auto value = expected.cbegin(); value != expected.cend(); ++value) {
        if (value.key() != DeviceTypeLabel && !state.isEmpty() &&
            state.value(value.key()) != value.value()) {
            return QString("after the import (%1 lines) the unit holds %2=%3, expected %4")
                .arg(sent)
                .arg(value.key(), state.value(value.key()), value.value());
        }
    }
    m_unitValues = expected;
    return QString();
}

// The unit stops for a moment, whatever it is doing; the next exchange meets the pause.
void TestRandomSession::pauseUnit()
{
    const qint64 pid = m_harness->unit->processId();
    ::kill(pid_t(pid), SIGSTOP);
    QTimer::singleShot(100 + m_random.bounded(600), [pid] { ::kill(pid_t(pid), SIGCONT); });
}

QString TestRandomSession::waitIdle()
{
    const bool idle = QTest::qWaitFor(
        [this] {
            answerMessageBoxes();
            return m_harness->status() == ParametersRead &&
                   m_harness->enabledButtons() == QLatin1String("0111111") &&
                   !m_harness->waitOverlay()->isVisible();
        },
        20000);
    return idle ? QString()
                : QString("the window did not come back: status %1, buttons %2")
                      .arg(m_harness->status())
                      .arg(m_harness->enabledButtons());
}

void TestRandomSession::answerMessageBoxes()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box != nullptr && box->isVisible()) {
            box->button(QMessageBox::Ok)->click();
        }
    }
}

// Every parameter shows the user's pending edit or else the unit's value, and counts as changed
// exactly when it has a pending edit.
QString TestRandomSession::checkPages() const
{
    for (auto value = m_unitValues.cbegin(); value != m_unitValues.cend(); ++value) {
        const CtControlInformation *control = Registry::parameter(value.key());
        if (control == nullptr || !inScope(control) || value.key() == DeviceTypeLabel) {
            continue;
        }
        const QString expected = m_pending.value(value.key(), value.value());
        if (UnitValues::current(control) != expected) {
            return QString("%1 shows \"%2\", expected \"%3\" (pending: %4)")
                .arg(value.key(), UnitValues::current(control), expected, describe(m_pending));
        }
        if (UnitValues::isChanged(control) != m_pending.contains(value.key())) {
            return QString("%1 counts as %2")
                .arg(value.key(), UnitValues::isChanged(control) ? "changed" : "unchanged");
        }
    }
    return QString();
}

QStringList TestRandomSession::editableLabels() const
{
    QStringList labels;
    for (auto value = m_unitValues.cbegin(); value != m_unitValues.cend(); ++value) {
        const CtControlInformation *control = Registry::parameter(value.key());
        if (control != nullptr && inScope(control) && value.key() != DeviceTypeLabel) {
            labels << value.key();
        }
    }
    return labels;
}

bool TestRandomSession::inScope(const CtControlInformation *control) const
{
    return control->getParameter().countsFor(DeviceTypeRx300);
}

QString TestRandomSession::actionName(Action action)
{
    static const char *const names[] = {
        "edit",   "edit with line break", "translate", "read", "cancelled read", "write", "backup",
        "import", "unit pause",           "stray line"};
    return QString::fromLatin1(names[action]);
}

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
