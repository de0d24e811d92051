#include "CtBaseGroupBoxWidget.h"

#include <QGroupBox>
#include <QResizeEvent>

CtBaseGroupBoxWidget::CtBaseGroupBoxWidget(int width, int height, QWidget *parent)
    : CtBaseWidget(width, height, parent), m_groupBox(new QGroupBox(this))
{
    m_groupBox->setGeometry(0, 0, width, height);
}

void CtBaseGroupBoxWidget::setGroupTitle(const QString &title)
{
    m_groupBox->setTitle(title);
}

void CtBaseGroupBoxWidget::resizeEvent(QResizeEvent *event)
{
    m_groupBox->resize(event->size());
    CtBaseWidget::resizeEvent(event);
}
