#ifndef CTRS485WIDGET_H
#define CTRS485WIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtSerialInterfaceRows.h"

// The "RS485" group: baud rate, communication mode and binding of the unit's RS485 port.
class CtRS485Widget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtRS485Widget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtSerialInterfaceRows m_rows;
};

#endif // CTRS485WIDGET_H
