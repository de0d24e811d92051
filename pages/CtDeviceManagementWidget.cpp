#include "CtDeviceManagementWidget.h"

#include "CtSMSManagementWidget.h"

CtDeviceManagementWidget::CtDeviceManagementWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    m_smsManagement = new CtSMSManagementWidget(width - 25, 130, this);
    m_smsManagement->move(x() + 10, y());
}
