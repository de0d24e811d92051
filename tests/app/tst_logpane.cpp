#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "CtLogInformationConfigurationWidget.h"
#include "DialogAnswerer.h"
#include "PxPushButton.h"

// The log pane: texts are appended unchanged, Clear empties it, and new text brings the
// view back to the end.
class TestLogPane : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAppendUnchangedUntilCleared();
    void newTextScrollsToTheEnd();
    void veryLongLineIsShownCut();
    void paneKeepsTheNewestLines();
    void noteStandsOnALineOfItsOwn();
    void clearOfRecentTextAsks_data();
    void clearOfRecentTextAsks();
    void keepsNoUndoHistory();

private:
    QTextEdit *textArea() const { return m_pane->findChild<QTextEdit *>(); }
    PxPushButton *clearButton() const { return m_pane->findChild<PxPushButton *>(); }
    // Clear pressed and its question, if it asks one, answered Yes.
    void clear();

    CtLogInformationConfigurationWidget *m_pane = nullptr;
    DialogAnswerer m_answerer;
};

void TestLogPane::clear()
{
    if (textArea()->toPlainText().isEmpty()) {
        return;
    }
    m_answerer.answerNext("QMessageBox", DialogAnswerer::press(QMessageBox::Yes));
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QVERIFY(textArea()->toPlainText().isEmpty());
    QCOMPARE(m_answerer.pendingAnswers(), 0);
}

void TestLogPane::initTestCase()
{
    m_pane = new CtLogInformationConfigurationWidget(400, 468);
    m_pane->show();
    QCOMPARE(textArea()->geometry(), QRect(5, 64, 390, 394));
    QCOMPARE(m_pane->findChild<PxPushButton *>()->geometry(), QRect(315, 31, 80, 28));
}

void TestLogPane::cleanupTestCase()
{
    delete m_pane;
}

void TestLogPane::textsAppendUnchangedUntilCleared()
{
    emit m_pane->writeLogInfomation("Reading log");
    emit m_pane->writeLogInfomation("2026-01-01 00:00:00.000 Send:AT+READFILELOG\r\n");
    QCOMPARE(textArea()->toPlainText(),
             QString("Reading log2026-01-01 00:00:00.000 Send:AT+READFILELOG\n"));

    clear();
    emit m_pane->writeLogInfomation("Cancel");
    QCOMPARE(textArea()->toPlainText(), QString("Cancel"));
}

void TestLogPane::newTextScrollsToTheEnd()
{
    for (int line = 0; line < 200; ++line) {
        emit m_pane->writeLogInfomation(QString("line %1\n").arg(line));
    }
    QScrollBar *scrollBar = textArea()->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    scrollBar->setValue(0);
    emit m_pane->writeLogInfomation("newest");
    QTRY_VERIFY(scrollBar->value() > 0);
    QVERIFY(textArea()->viewport()->rect().contains(textArea()->cursorRect()));
    QVERIFY(textArea()->textCursor().atEnd());
}

// A value of 200,000 characters, arriving in pieces as a reply does, shows its start and a note
// of the rest, and the window stays responsive while it comes.
void TestLogPane::veryLongLineIsShownCut()
{
    clear();
    QElapsedTimer clock;
    clock.start();
    emit m_pane->writeLogInfomation("Access Point Name:");
    for (int piece = 0; piece < 50; ++piece) {
        emit m_pane->writeLogInfomation(QString(4000, QLatin1Char('a' + piece % 26)));
        QCoreApplication::processEvents();
    }
    emit m_pane->writeLogInfomation("\nOK\n");
    QCoreApplication::processEvents();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

    const QStringList lines = textArea()->toPlainText().split("\n");
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith("Access Point Name:aaaa"));
    QVERIFY(lines.at(0).size() < 4100);
    const QString note = QCoreApplication::translate("CtLogInformationConfigurationWidget",
                                                     " (%1 more characters not shown)");
    QVERIFY(lines.at(0).endsWith(QChar(0x2026) + note.arg(200000 + 18 - 4000)));
    QCOMPARE(lines.at(1), QString("OK"));
}

// Like a terminal's scrollback, the pane drops its oldest lines, so a long session neither grows
// its memory nor slows the window down.
void TestLogPane::paneKeepsTheNewestLines()
{
    clear();
    QElapsedTimer clock;
    clock.start();
    for (int line = 0; line < 20000; ++line) {
        emit m_pane->writeLogInfomation(QString("2026-01-01 00:00:00.000 line %1\n").arg(line));
    }
    QCoreApplication::processEvents();
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(textArea()->document()->blockCount() <= 5500);
    QVERIFY(textArea()->document()->blockCount() >= 4000);
    QVERIFY(textArea()->toPlainText().endsWith("line 19999\n"));
    QVERIFY(!textArea()->toPlainText().contains("line 100\n"));
}

// A reply cut in the middle of a line (a cancelled read) leaves the transcript inside a line, whose
// rest comes later: the window's notes stand on lines of their own before it, and the transcript
// line stays whole.
void TestLogPane::noteStandsOnALineOfItsOwn()
{
    clear();
    emit m_pane->writeLogInfomation("OK\nServe");
    m_pane->appendNote("Cancel");
    m_pane->appendNote("Read configuration fail");
    emit m_pane->writeLogInfomation("r2's Port:5001\n");
    m_pane->appendNote("Done");
    QCOMPARE(textArea()->toPlainText(),
             QString("OK\nCancel\nRead configuration fail\nServer2's Port:5001\nDone\n"));
}

void TestLogPane::clearOfRecentTextAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("Enter") << int(QMessageBox::NoButton) << false;
}

// A transcript of the last minute is the record of an exchange just made: a stray Enter on Clear
// (the default answer, No) keeps it.
void TestLogPane::clearOfRecentTextAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    clear();
    emit m_pane->writeLogInfomation("2026-01-01 00:00:00.000 Send:AT+APN=cmiot\n");
    const auto button = static_cast<QMessageBox::StandardButton>(answer);
    m_answerer.answerNext("QMessageBox", button == QMessageBox::NoButton
                                             ? DialogAnswerer::Answer([](QWidget *box) {
                                                   QTest::keyClick(box, Qt::Key_Return);
                                               })
                                             : DialogAnswerer::press(button));
    QTest::keyClick(clearButton(), Qt::Key_Space);
    QCOMPARE(m_answerer.pendingAnswers(), 0);
    QCOMPARE(textArea()->toPlainText().isEmpty(), cleared);
}

// The pane is read-only: nothing it shows can be undone, and no history grows with the session.
void TestLogPane::keepsNoUndoHistory()
{
    clear();
    for (int line = 0; line < 6000; ++line) {
        emit m_pane->writeLogInfomation(QString("line %1\n").arg(line));
    }
    m_pane->appendNote("note");
    QCOMPARE(textArea()->document()->availableUndoSteps(), 0);
    QVERIFY(textArea()->document()->blockCount() <= 5500);
}

QTEST_MAIN(TestLogPane)
#include "tst_logpane.moc"
