#include "CtSerialPortTwoWidget.h"

CtSerialPortTwoWidget::CtSerialPortTwoWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, {"serialTwoBaudRate", "serialTwoMode", "serialTwoBinding"});
}

void CtSerialPortTwoWidget::retranslateTexts()
{
    m_rows.retranslate(this, tr("Serial Port Two"));
}
