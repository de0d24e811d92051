#include "CtSerialPortOneWidget.h"

CtSerialPortOneWidget::CtSerialPortOneWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtSerialInterfaceRows::Parameter parameters[] = {
        {"AT+IPR=", "Serial Baudrate:", QT_TR_NOOP("Baud Rate:")},
        {"AT+SERMODE=", "Serial port commu mode:", QT_TR_NOOP("Check:")},
        {"AT+SERBINDCNT=", "A serial port binding center:", QT_TR_NOOP("Communication Binding:")}};
    static const char *const bindings[] = {QT_TR_NOOP("Close"),      QT_TR_NOOP("Central 1"),
                                           QT_TR_NOOP("Central 2"),  QT_TR_NOOP("Central 3"),
                                           QT_TR_NOOP("Central 4"),  QT_TR_NOOP("Central 5"),
                                           QT_TR_NOOP("All Central")};
    m_rows.create(this, parameters, bindings);
}

void CtSerialPortOneWidget::retranslateTexts()
{
    m_rows.retranslate(this, tr("Serial Port One"), &CtSerialPortOneWidget::tr);
}
