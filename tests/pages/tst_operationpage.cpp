/*
 * Clicks the buttons of the operations page and checks the lines that reach a simulated unit over
 * a serial port. A click goes through the page to the one shared port worker, and the simulator
 * process records what it receives, which nextLine() waits for. Tests share m_unit, opened in
 * initTestCase; one that needs other unit options closes that port, opens its own and gives the
 * shared one back at the end. To show that nothing was sent, a test clicks a further button and
 * expects its line next.
 */
#include "CtCommonOperationsWidget.h"
#include "CtOperationWidget.h"
#include "CtParametersManager.h"
#include "CtSerialPortThread.h"
#include "DialogAnswerer.h"
#include "KeptFolder.h"
#include "PxPushButton.h"
#include "SimulatorProcess.h"

#include <QSignalSpy>
#include <QtTest>

using Operation = CtCommonOperationsWidget::Operation;
// Lets QTest::addColumn and QFETCH carry the enum through the test table, which needs a type known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(CtCommonOperationsWidget::Operation)

class TestOperationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonSendsItsCommand_data();
    void buttonSendsItsCommand();
    void timeSetSendsLocalClock_data();
    void timeSetSendsLocalClock();
    void factoryResetReadsBack_data();
    void factoryResetReadsBack();
    void disabledButtonsSendNothing();
    void timeSetFollowsDeviceType();
    void timeSetReadsTheClockAtTheClick();

private:
    bool openUnit(SimulatorProcess &unit);
    void click(Operation operation) const;
    // Waits for the next line the unit receives.
    QString nextLine(SimulatorProcess &unit, int seen) const;

    SimulatorProcess m_unit;
    // The user agrees to the questions of Return To Factory and Restart.
    DialogAnswerer m_answerer;
    CtOperationWidget *m_page = nullptr;
    // What the page's clock returns; a test sets it before it clicks Time Set.
    QDateTime m_clock;
    KeptFolder m_logFolder{KeptFolder::logFolder()};
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

// Toggles the unit's port on the worker: called for a port that is already open, it closes it, and
// returns true for that as well. The result is read without waiting, so onOpenSerialPort has to
// report it before returning.
bool TestOperationPage::openUnit(SimulatorProcess &unit)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    QSignalSpy result(worker, &CtSerialPortThread::sigOpenSerialPortResult);
    SerialPortParameters params;
    params.portName = unit.portName();
    params.baudRate = 115200;
    worker->onOpenSerialPort(params);
    return result.count() == 1 && result.first().first().toBool();
}

void TestOperationPage::click(Operation operation) const
{
    QTest::mouseClick(m_page->operations()->button(operation), Qt::LeftButton);
}

// Here seen is the number of lines recorded before the click, and so the index of the first new
// one: with 4 recorded, it waits for a fifth and returns at(4). After 7 seconds it gives an empty
// string, which fails the caller's comparison.
QString TestOperationPage::nextLine(SimulatorProcess &unit, int seen) const
{
    if (!QTest::qWaitFor([&] { return unit.recordedLines().size() > seen; }, 7000))
        return QString();
    return unit.recordedLines().at(seen);
}

void TestOperationPage::initTestCase()
{
    QVERIFY(m_unit.start({"--type", "RX-300"}));
    QVERIFY(openUnit(m_unit));
    m_page = new CtOperationWidget(593, 548, nullptr);
    // The lambda reads m_clock at each call, so a later change of the member takes effect without
    // setting the clock again.
    m_page->operations()->setClock([this] { return m_clock; });
    // Shown because a later test checks isVisible(), which is false for the buttons of a hidden
    // page.
    m_page->show();
}

void TestOperationPage::cleanupTestCase()
{
    // If initTestCase stopped early, m_page is still null and the delete does nothing.
    delete m_page;
}

void TestOperationPage::buttonSendsItsCommand_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("command");

    QTest::newRow("Reading Detection")
        << CtCommonOperationsWidget::ReadingDetection << "AT+CPIN?\r\n";
    QTest::newRow("Detection Signal") << CtCommonOperationsWidget::DetectionSignal << "AT+CSQ\r\n";
    QTest::newRow("Read Log") << CtCommonOperationsWidget::ReadLog << "AT+READFILELOG\r\n";
    QTest::newRow("Test Version") << CtCommonOperationsWidget::TestVersion << "AT+VER\r\n";
    QTest::newRow("Restart") << CtCommonOperationsWidget::Restart << "AT+RESET\r\n";
    QTest::newRow("IMEI") << CtCommonOperationsWidget::Imei << "AT+DIMEI?\r\n";
}

void TestOperationPage::buttonSendsItsCommand()
{
    QFETCH(Operation, operation);
    QFETCH(QString, command);

    const int seen = m_unit.recordedLines().size();
    // The answer must be queued before the click, because the question comes up while the click is
    // being handled.
    if (operation == CtCommonOperationsWidget::Restart)
        m_answerer.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    click(operation);
    // Zero after Restart means that the question was really asked and took the answer.
    QCOMPARE(m_answerer.pendingAnswers(), 0);
    QCOMPARE(nextLine(m_unit, seen), command);
}

void TestOperationPage::timeSetSendsLocalClock_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QString>("command");

    // The number after the time is the day of the week, from 1 for Monday to 7 for Sunday, and
    // single digits are padded: 9:05:07 becomes 09:05:07.
    QTest::newRow("Wednesday morning") << QDateTime(QDate(2024, 7, 3), QTime(9, 5, 7))
                                       << "AT+EXCCLK=\"2024/07/03,09:05:07\",3\r\n";
    QTest::newRow("Sunday night") << QDateTime(QDate(2024, 7, 7), QTime(23, 59, 59))
                                  << "AT+EXCCLK=\"2024/07/07,23:59:59\",7\r\n";
    QTest::newRow("Monday midnight") << QDateTime(QDate(2024, 12, 30), QTime(0, 0, 0))
                                     << "AT+EXCCLK=\"2024/12/30,00:00:00\",1\r\n";
}

void TestOperationPage::timeSetSendsLocalClock()
{
    QFETCH(QDateTime, clock);
    QFETCH(QString, command);

    m_clock = clock;
    const int seen = m_unit.recordedLines().size();
    click(CtCommonOperationsWidget::TimeSet);
    QCOMPARE(nextLine(m_unit, seen), command);
}

void TestOperationPage::factoryResetReadsBack_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QString>("followingLine");

    QTest::newRow("OK: the listing is read back")
        << QStringList{"--type", "RX-300"} << "AT+SHOW\r\n";
    QTest::newRow("ERROR: nothing follows")
        << QStringList{"--type", "RX-300", "--refuse", "AT+FACTORY"} << "AT+CSQ\r\n";
}

void TestOperationPage::factoryResetReadsBack()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QString, followingLine);

    SimulatorProcess unit;
    QVERIFY(unit.start(unitOptions));
    QVERIFY(openUnit(m_unit)); // opening the open port closes it
    QVERIFY(openUnit(unit));

    m_answerer.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    click(CtCommonOperationsWidget::ReturnToFactory);
    QCOMPARE(m_answerer.pendingAnswers(), 0);
    // value(0) gives an empty string when nothing was recorded, so a missing line fails the
    // comparison instead of reading past the end.
    QCOMPARE(unit.recordedLines().value(0), QString("AT+FACTORY\r\n"));
    // Any read-back is queued on the worker before this click, so the next line tells.
    click(CtCommonOperationsWidget::DetectionSignal);
    // Index 1 is the line after AT+FACTORY. A unit that accepts the reset gets AT+SHOW there and
    // AT+CSQ after it; one that refuses gets AT+CSQ at once.
    QCOMPARE(nextLine(unit, 1), followingLine);

    // Waits until the last command has arrived, so that the port is not closed with it still to be
    // sent.
    QTRY_VERIFY(unit.recordedLines().contains("AT+CSQ\r\n"));
    QVERIFY(openUnit(unit));
    QVERIFY(openUnit(m_unit));
}

void TestOperationPage::disabledButtonsSendNothing()
{
    const int seen = m_unit.recordedLines().size();
    m_page->onSetStatus(false);
    // No answer is queued for Restart or Return To Factory, since a disabled button must not even
    // ask its question.
    for (int i = 0; i < CtCommonOperationsWidget::OperationCount; ++i)
        click(Operation(i));
    m_page->onSetStatus(true);
    click(CtCommonOperationsWidget::TestVersion);
    // Had a disabled button sent its command, that line would stand at this index ahead of AT+VER.
    QCOMPARE(nextLine(m_unit, seen), QString("AT+VER\r\n"));
}

void TestOperationPage::timeSetFollowsDeviceType()
{
    CtCommonOperationsWidget *operations = m_page->operations();
    QVector<QPoint> places;
    for (int i = 0; i < CtCommonOperationsWidget::OperationCount; ++i)
        places.append(operations->button(Operation(i))->pos());

    // Hidden and shown types take turns, so each step is a change. The last one leaves Time Set
    // available to the next test.
    for (const char *type : {"RX-300-V", "RX-300", "RX-330-V", "RX-300"}) {
        CtParametersManager::getInstance()->setDeviceType(type);
        const bool shown = QByteArray(type) == "RX-300";
        PxPushButton *timeSet = operations->button(CtCommonOperationsWidget::TimeSet);
        QCOMPARE(timeSet->isVisible(), shown);
        QCOMPARE(timeSet->isEnabled(), shown);
        for (int i = 0; i < CtCommonOperationsWidget::OperationCount; ++i)
            QCOMPARE(operations->button(Operation(i))->pos(), places.at(i));
    }
    QCOMPARE(operations->button(CtCommonOperationsWidget::TimeSet)->pos(), QPoint(230, 68));
}

// Behind a slow exchange, Time set still reads the clock at the click, on this thread, and its
// line goes out even when its page is gone by then: the worker touches nothing of the page.
void TestOperationPage::timeSetReadsTheClockAtTheClick()
{
    SimulatorProcess unit;
    QVERIFY(unit.start({"--type", "RX-300", "--silent", "AT+CSQ"}));
    QVERIFY(openUnit(m_unit));
    QVERIFY(openUnit(unit));
    CtParametersManager::getInstance()->setDeviceType("RX-300");
    QList<QThread *> readers;
    // A widget of its own, so that it can be deleted here while m_page lives on.
    auto *operations = new CtCommonOperationsWidget(593, 200, nullptr);
    operations->setClock([&readers] {
        readers << QThread::currentThread();
        return QDateTime(QDate(2024, 7, 3), QTime(9, 5, 7));
    });
    operations->show();

    QTest::mouseClick(operations->button(CtCommonOperationsWidget::DetectionSignal),
                      Qt::LeftButton);
    // Once AT+CSQ has arrived, the worker is in an exchange that the unit does not answer, so the
    // Time Set click comes in behind it.
    QTRY_COMPARE(unit.recordedLines(), QStringList{"AT+CSQ\r\n"});
    QTest::mouseClick(operations->button(CtCommonOperationsWidget::TimeSet), Qt::LeftButton);
    // Checked straight after the click: one reading, made on the test's own thread.
    QCOMPARE(readers, QList<QThread *>{QThread::currentThread()});
    delete operations;
    CtSerialPortThread::getInstance()->onStopTask();
    QCOMPARE(nextLine(unit, 1), QString("AT+EXCCLK=\"2024/07/03,09:05:07\",3\r\n"));

    QVERIFY(openUnit(unit));
    QVERIFY(openUnit(m_unit));
}

QTEST_MAIN(TestOperationPage)
#include "tst_operationpage.moc"
