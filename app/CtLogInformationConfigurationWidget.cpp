#include "CtLogInformationConfigurationWidget.h"

#include <QTextCursor>
#include <QTextEdit>

#include "PxPushButton.h"

namespace {
const int TitleHeight = 26;
const int Margin = 5;
} // namespace

CtLogInformationConfigurationWidget::CtLogInformationConfigurationWidget(int width, int height,
                                                                         QWidget *parent)
    : CtBaseTitleWidget(width, height, parent)
{
    clearButton = createPushButton();
    clearButton->setObjectName("clearButton");
    clearButton->setButtonStyle("orange");
    clearButton->move(width - clearButton->width() - Margin, TitleHeight + Margin);

    textArea = new QTextEdit(this);
    textArea->setReadOnly(true);
    const int textTop = clearButton->y() + clearButton->height() + Margin;
    textArea->setGeometry(Margin, textTop, width - 2 * Margin,
                          height - TitleHeight - clearButton->height() - 4 * Margin);

    connect(this, &CtLogInformationConfigurationWidget::writeLogInfomation, this,
            &CtLogInformationConfigurationWidget::onAppendLog);
    connect(textArea, &QTextEdit::textChanged, this,
            &CtLogInformationConfigurationWidget::onScrollToEnd);
    connect(clearButton, &PxPushButton::sigClicked, textArea, &QTextEdit::clear);
    setTitleText(tr("Log Information"));
    clearButton->setText(tr("Clear"));
}

void CtLogInformationConfigurationWidget::onAppendLog(const QString &log)
{
    QTextCursor cursor = textArea->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    cursor.insertText(log);
}

void CtLogInformationConfigurationWidget::onScrollToEnd()
{
    textArea->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
}

void CtLogInformationConfigurationWidget::retranslateTexts()
{
    setTitleText(tr("Log Information"));
    clearButton->setText(tr("Clear"));
    clearButton->update();
}
