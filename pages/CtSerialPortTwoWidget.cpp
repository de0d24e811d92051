/*
 * Hands its keys to CtSerialInterfaceRows and picks one of two titles by a flag.
 */
#include "CtSerialPortTwoWidget.h"

CtSerialPortTwoWidget::CtSerialPortTwoWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, {"serialTwoBaudRate", "serialTwoMode", "serialTwoBinding"});
}

void CtSerialPortTwoWidget::retranslateTexts()
{
    m_rows.retranslate(this, m_sharesRs485 ? tr("Serial Port Two/RS485") : tr("Serial Port Two"));
}

void CtSerialPortTwoWidget::setSharesRs485(bool shares)
{
    // Stored before the texts are set, as the title is chosen from it.
    m_sharesRs485 = shares;
    retranslateTexts();
}
