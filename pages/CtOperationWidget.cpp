#include "CtOperationWidget.h"

#include "CtCommonOperationsWidget.h"

CtOperationWidget::CtOperationWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    m_operations = new CtCommonOperationsWidget(width - 25, 120, this);
    m_operations->move(10, 0);
}

void CtOperationWidget::onSetStatus(bool re)
{
    m_operations->setButtonsEnabled(re);
}
