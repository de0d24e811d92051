#ifndef CTSERIALPORTONEWIDGET_H
#define CTSERIALPORTONEWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtSerialInterfaceRows.h"

// The "Serial Port One" group: baud rate, communication mode and binding of the unit's serial port
// one.
class CtSerialPortOneWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtSerialPortOneWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtSerialInterfaceRows m_rows;
};

#endif // CTSERIALPORTONEWIDGET_H
