#include "CtRS485Widget.h"

CtRS485Widget::CtRS485Widget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtSerialInterfaceRows::Parameter parameters[] = {
        {"AT+RS485IPR=", "RS485 Baudrate:", QT_TR_NOOP("Baud Rate:")},
        {"AT+RS485SERMODE=", "RS485 port commu mode:", QT_TR_NOOP("Check:")},
        {"AT+RS485BINDCNT=", "RS485 port binding center:", QT_TR_NOOP("Communication Binding:")}};
    static const char *const bindings[] = {QT_TR_NOOP("Close"),      QT_TR_NOOP("Central 1"),
                                           QT_TR_NOOP("Central 2"),  QT_TR_NOOP("Central 3"),
                                           QT_TR_NOOP("Central 4"),  QT_TR_NOOP("Central 5"),
                                           QT_TR_NOOP("All Central")};
    m_rows.create(this, parameters, bindings);
}

void CtRS485Widget::retranslateTexts()
{
    m_rows.retranslate(this, tr("RS485"), &CtRS485Widget::tr);
}
