#include "CtSerialPortWidget.h"

#include "CtParametersManager.h"
#include "CtRS485Widget.h"
#include "CtSerialPortOneWidget.h"
#include "CtSerialPortTwoWidget.h"

namespace {

const int groupMargin = 25;
const int groupHeight = 130;

void setPresent(QWidget *group, bool present)
{
    group->setEnabled(present);
    group->setVisible(present);
}

void placeBelow(QWidget *group, const QWidget *above)
{
    group->move(above->x(), above->y() + above->height());
}

} // namespace

CtSerialPortWidget::CtSerialPortWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    m_serialPortOne = new CtSerialPortOneWidget(width - groupMargin, groupHeight, this);
    m_serialPortTwo = new CtSerialPortTwoWidget(width - groupMargin, groupHeight, this);
    m_rs485 = new CtRS485Widget(width, groupHeight, this);

    m_serialPortOne->move(10, 0);
    placeBelow(m_serialPortTwo, m_serialPortOne);
    placeBelow(m_rs485, m_serialPortTwo);
    adjustInterface();
}

void CtSerialPortWidget::adjustInterface()
{
    connect(CtParametersManager::getInstance(), &CtParametersManager::sigAdjustSize, this,
            &CtSerialPortWidget::onAdjustSize);
}

// Hidden groups keep their places; serial port one is always there.
void CtSerialPortWidget::onAdjustSize()
{
    switch (CtParametersManager::getInstance()->getDeviceTypeIndex()) {
    case CtParametersManager::DeviceRx300V:
        setPresent(m_serialPortTwo, false);
        setPresent(m_rs485, false);
        break;
    case CtParametersManager::DeviceRx330V:
        setPresent(m_serialPortTwo, true);
        m_serialPortTwo->setGroupTitle(tr("Serial Port Two"));
        setPresent(m_rs485, true);
        break;
    case CtParametersManager::DeviceRx300:
        setPresent(m_serialPortTwo, true);
        m_serialPortTwo->setGroupTitle(tr("Serial Port Two/RS485"));
        setPresent(m_rs485, false);
        break;
    default:
        break;
    }
}
