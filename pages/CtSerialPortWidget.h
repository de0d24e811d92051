#ifndef CTSERIALPORTWIDGET_H
#define CTSERIALPORTWIDGET_H

#include "PxBaseWidget.h"

class CtRS485Widget;
class CtSerialPortOneWidget;
class CtSerialPortTwoWidget;

// The "Serial Port" page: the unit's three serial interfaces, the second and third shown
// by device type.
class CtSerialPortWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtSerialPortWidget(int width, int height, QWidget *parent);

    // Each call adds one more connection to the device-type rule; the rule gives the same
    // result however often it runs.
    void adjustInterface() override;

private slots:
    void onAdjustSize();

private:
    CtSerialPortOneWidget *m_serialPortOne;
    CtSerialPortTwoWidget *m_serialPortTwo;
    CtRS485Widget *m_rs485;
};

#endif // CTSERIALPORTWIDGET_H
