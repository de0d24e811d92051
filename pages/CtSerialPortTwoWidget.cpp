#include "CtSerialPortTwoWidget.h"

CtSerialPortTwoWidget::CtSerialPortTwoWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtSerialInterfaceRows::Parameter parameters[] = {
        {"AT+SETIPR2=", "Serial 2 Baudrate:"},
        {"AT+SERMODE2=", "Serial 2 port commu mode:"},
        {"AT+SERBINDCNT2=", "A serial 2 port binding center:"}};
    m_rows.create(this, parameters);
}

void CtSerialPortTwoWidget::retranslateTexts()
{
    m_rows.retranslate(this, tr("Serial Port Two"), &CtSerialPortTwoWidget::tr);
}
