#include "CtPromptWidget.h"

#include <QTextEdit>

CtPromptWidget::CtPromptWidget(int width, int height, QWidget *parent)
    : CtBaseWidget(width, height, parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setReadOnly(true);
    m_textEdit->setGeometry(rect());
}

void CtPromptWidget::appendText(const QString &text)
{
    m_textEdit->append(text);
}
