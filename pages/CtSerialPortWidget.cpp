/*
 * Stacks three serial groups and adapts the second and third to the device type whenever
 * CtParametersManager emits sigAdjustSize. The constructor places the groups and makes that
 * connection; onAdjustSize() then changes visibility and the title of port two, not positions.
 */
#include "CtSerialPortWidget.h"

#include "CtDeviceModel.h"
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
    // Top to bottom, as each step reads the place of the group above: heights of 130 give y 0, 130
    // and 260, all at x 10.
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
    const int type = CtParametersManager::getInstance()->getDeviceTypeIndex();
    // An unknown type leaves the groups as the last known one set them.
    if (!CtDeviceModel::isKnown(type)) {
        return;
    }
    setPresent(m_serialPortTwo, CtDeviceModel::hasSerialPortTwo(type));
    // The title is touched only when the group is present; a hidden group keeps its former one.
    if (CtDeviceModel::hasSerialPortTwo(type)) {
        m_serialPortTwo->setSharesRs485(CtDeviceModel::serialPortTwoIsRs485(type));
    }
    setPresent(m_rs485, CtDeviceModel::hasRs485(type));
}
