#include "CtRS485Widget.h"

CtRS485Widget::CtRS485Widget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, {"rs485BaudRate", "rs485Mode", "rs485Binding"});
}

void CtRS485Widget::retranslateTexts()
{
    m_rows.retranslate(this, tr("RS485"));
}
