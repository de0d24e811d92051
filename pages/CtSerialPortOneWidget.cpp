/*
 * Gives CtSerialInterfaceRows the catalogue keys and title of serial port one, and leaves the rows
 * to it.
 */
#include "CtSerialPortOneWidget.h"

CtSerialPortOneWidget::CtSerialPortOneWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, {"serialOneBaudRate", "serialOneMode", "serialOneBinding"});
}

void CtSerialPortOneWidget::retranslateTexts()
{
    m_rows.retranslate(this, tr("Serial Port One"));
}
