#include "CtRS485Widget.h"

CtRS485Widget::CtRS485Widget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtSerialInterfaceRows::Parameter parameters[] = {
        {"AT+RS485IPR=", "RS485 Baudrate:"},
        {"AT+RS485SERMODE=", "RS485 port commu mode:"},
        {"AT+RS485BINDCNT=", "RS485 port binding center:"}};
    m_rows.create(this, parameters);
}

void CtRS485Widget::retranslateTexts()
{
    m_rows.retranslate(this, tr("RS485"), &CtRS485Widget::tr);
}
