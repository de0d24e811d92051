#include "CtSerialPortTwoWidget.h"

CtSerialPortTwoWidget::CtSerialPortTwoWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtSerialInterfaceRows::Parameter parameters[] = {
        {"AT+SETIPR2=", "Serial 2 Baudrate:", QT_TR_NOOP("Baud Rate:")},
        {"AT+SERMODE2=", "Serial 2 port commu mode:", QT_TR_NOOP("Check:")},
        {"AT+SERBINDCNT2=", "A serial 2 port binding center:",
         QT_TR_NOOP("Communication Binding:")}};
    static const char *const bindings[] = {QT_TR_NOOP("Close"),      QT_TR_NOOP("Central 1"),
                                           QT_TR_NOOP("Central 2"),  QT_TR_NOOP("Central 3"),
                                           QT_TR_NOOP("Central 4"),  QT_TR_NOOP("Central 5"),
                                           QT_TR_NOOP("All Central")};
    m_rows.create(this, parameters, bindings);
}

void CtSerialPortTwoWidget::retranslateTexts()
{
    m_rows.retranslate(this, tr("Serial Port Two"), &CtSerialPortTwoWidget::tr);
}
