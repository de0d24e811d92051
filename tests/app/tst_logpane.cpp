#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "CtLogInformationConfigurationWidget.h"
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

private:
    QTextEdit *textArea() const { return m_pane->findChild<QTextEdit *>(); }

    CtLogInformationConfigurationWidget *m_pane = nullptr;
};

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

    QTest::mouseClick(m_pane->findChild<PxPushButton *>(), Qt::LeftButton);
    QVERIFY(textArea()->toPlainText().isEmpty());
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
    QTest::mouseClick(m_pane->findChild<PxPushButton *>(), Qt::LeftButton);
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
    QTest::mouseClick(m_pane->findChild<PxPushButton *>(), Qt::LeftButton);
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

// A reply cut in the middle of a line (a cancelled read) leaves the transcript inside a line: the
// window's note still starts a line of its own.
void TestLogPane::noteStandsOnALineOfItsOwn()
{
    QTest::mouseClick(m_pane->findChild<PxPushButton *>(), Qt::LeftButton);
    emit m_pane->writeLogInfomation("Access Point Name:cm");
    m_pane->appendNote("Cancel");
    m_pane->appendNote("Read configuration fail");
    QCOMPARE(textArea()->toPlainText(),
             QString("Access Point Name:cm\nCancel\nRead configuration fail\n"));
}

QTEST_MAIN(TestLogPane)
#include "tst_logpane.moc"
