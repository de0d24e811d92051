#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "CtLogInformationConfigurationWidget.h"
#include "PxPushButton.h"

// The log pane: texts are appended unchanged, Clear empties it, and new text brings the
// view back to the end.
class LogPaneTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsAppendUnchangedUntilCleared();
    void newTextScrollsToTheEnd();

private:
    QTextEdit *textArea() const { return pane->findChild<QTextEdit *>(); }

    CtLogInformationConfigurationWidget *pane = nullptr;
};

void LogPaneTest::initTestCase()
{
    pane = new CtLogInformationConfigurationWidget(400, 468);
    pane->show();
    QCOMPARE(textArea()->geometry(), QRect(5, 64, 390, 394));
    QCOMPARE(pane->findChild<PxPushButton *>()->geometry(), QRect(315, 31, 80, 28));
}

void LogPaneTest::cleanupTestCase()
{
    delete pane;
}

void LogPaneTest::textsAppendUnchangedUntilCleared()
{
    emit pane->writeLogInfomation("Reading log");
    emit pane->writeLogInfomation("2026-01-01 00:00:00.000 Send:AT+READFILELOG\r\n");
    QCOMPARE(textArea()->toPlainText(),
             QString("Reading log2026-01-01 00:00:00.000 Send:AT+READFILELOG\n"));

    QTest::mouseClick(pane->findChild<PxPushButton *>(), Qt::LeftButton);
    QVERIFY(textArea()->toPlainText().isEmpty());
    emit pane->writeLogInfomation("Cancel");
    QCOMPARE(textArea()->toPlainText(), QString("Cancel"));
}

void LogPaneTest::newTextScrollsToTheEnd()
{
    for (int line = 0; line < 200; ++line) {
        emit pane->writeLogInfomation(QString("line %1\n").arg(line));
    }
    QScrollBar *scrollBar = textArea()->verticalScrollBar();
    QVERIFY(scrollBar->maximum() > 0);
    scrollBar->setValue(0);
    emit pane->writeLogInfomation("newest");
    QTRY_VERIFY(scrollBar->value() > 0);
    QVERIFY(textArea()->viewport()->rect().contains(textArea()->cursorRect()));
    QVERIFY(textArea()->textCursor().atEnd());
}

QTEST_MAIN(LogPaneTest)
#include "tst_logpane.moc"
