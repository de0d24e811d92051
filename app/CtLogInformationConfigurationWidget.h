#ifndef CTLOGINFORMATIONCONFIGURATIONWIDGET_H
#define CTLOGINFORMATIONCONFIGURATIONWIDGET_H

#include <QElapsedTimer>
#include <QString>

#include "CtBaseTitleWidget.h"

class PxPushButton;
class QTextEdit;
class QTimer;

// The titled pane that shows, as plain text, the transcript of every exchange with the unit and
// the main window's own notes; producers emit writeLogInfomation on it. It keeps the newest
// lines only and shows the start of a very long line, so that neither memory nor the time to lay
// the text out grows without bound.
class CtLogInformationConfigurationWidget : public CtBaseTitleWidget
{
    Q_OBJECT
public:
    CtLogInformationConfigurationWidget(int width, int height, QWidget *parent = nullptr);
    void retranslateTexts() override;
    // One line of the window's own, on a line of its own even when the transcript stopped in
    // the middle of one (a cancelled reply): it goes in before that line, which goes on whole.
    void appendNote(const QString &note);

signals:
    void writeLogInfomation(QString log);
    // A note of the window's own has been shown.
    void sigNoteShown(const QString &note);

private slots:
    void onAppendLog(const QString &log);
    void onScrollToEnd();
    void onClear();

private:
    QString withLongLinesCut(const QString &text);
    void dropOldestLines();

    PxPushButton *m_clearButton = nullptr;
    QTextEdit *m_textArea = nullptr;
    QTimer *m_scrollTimer = nullptr;
    // Characters of the last, unfinished line shown and left out so far.
    int m_shownInLine = 0;
    int m_omittedInLine = 0;
    // Since the last text came; invalid while none has.
    QElapsedTimer m_lastText;
};

#endif // CTLOGINFORMATIONCONFIGURATIONWIDGET_H
