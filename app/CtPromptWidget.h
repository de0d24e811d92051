#ifndef CTPROMPTWIDGET_H
#define CTPROMPTWIDGET_H

#include <QString>

#include "CtBaseWidget.h"

class QTextEdit;

// The panel over the configuration tabs that shows the step-by-step prompts. Prompts only
// accumulate: each one is added as a paragraph below the earlier ones.
class CtPromptWidget : public CtBaseWidget
{
    Q_OBJECT
public:
    CtPromptWidget(int width, int height, QWidget *parent = nullptr);

    void appendText(const QString &text);

private:
    QTextEdit *m_textEdit = nullptr;
};

#endif // CTPROMPTWIDGET_H
