#include "CtSerialPortOneWidget.h"

CtSerialPortOneWidget::CtSerialPortOneWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtSerialInterfaceRows::Parameter parameters[] = {
        {"AT+IPR=", "Serial Baudrate:"},
        {"AT+SERMODE=", "Serial port commu mode:"},
        {"AT+SERBINDCNT=", "A serial port binding center:"}};
    m_rows.create(this, parameters);
}

void CtSerialPortOneWidget::retranslateTexts()
{
    m_rows.retranslate(this, tr("Serial Port One"), &CtSerialPortOneWidget::tr);
}
