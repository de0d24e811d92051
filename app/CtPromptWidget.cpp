#include "CtPromptWidget.h"

#include <QTextEdit>

CtPromptWidget::CtPromptWidget(int width, int height, QWidget *parent)
    : CtBaseWidget(width, height, parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    textEdit = new QTextEdit(this);
    textEdit->setReadOnly(true);
    textEdit->setGeometry(rect());
}

void CtPromptWidget::appendText(const QString &text)
{
    textEdit->append(text);
}
