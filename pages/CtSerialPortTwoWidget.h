#ifndef CTSERIALPORTTWOWIDGET_H
#define CTSERIALPORTTWOWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtSerialInterfaceRows.h"

// The "Serial Port Two" group: baud rate, communication mode and binding of the unit's serial port
// two.
class CtSerialPortTwoWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtSerialPortTwoWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtSerialInterfaceRows m_rows;
};

#endif // CTSERIALPORTTWOWIDGET_H
