#ifndef CTLOGINFORMATIONCONFIGURATIONWIDGET_H
#define CTLOGINFORMATIONCONFIGURATIONWIDGET_H

#include <QString>

#include "CtBaseTitleWidget.h"

class PxPushButton;
class QTextEdit;

// The titled pane that shows, as one growing plain text, the transcript of every exchange
// with the unit and the main window's own notes. Producers emit writeLogInfomation on it.
class CtLogInformationConfigurationWidget : public CtBaseTitleWidget
{
    Q_OBJECT
public:
    CtLogInformationConfigurationWidget(int width, int height, QWidget *parent = nullptr);
    void retranslateTexts() override;

signals:
    void writeLogInfomation(QString log);

private slots:
    void onAppendLog(const QString &log);
    void onScrollToEnd();

private:
    PxPushButton *clearButton = nullptr;
    QTextEdit *textArea = nullptr;
};

#endif // CTLOGINFORMATIONCONFIGURATIONWIDGET_H
