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
    // Whether the device type shares serial port two with its RS485 interface: the title says
    // so, in every language.
    void setSharesRs485(bool shares);

private:
    CtSerialInterfaceRows m_rows;
    bool m_sharesRs485 = false;
};

#endif // CTSERIALPORTTWOWIDGET_H
