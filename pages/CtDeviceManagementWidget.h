#ifndef CTDEVICEMANAGEMENTWIDGET_H
#define CTDEVICEMANAGEMENTWIDGET_H

#include "PxBaseWidget.h"

class CtSMSManagementWidget;

// The device management page: the SMS remote-configuration parameters.
class CtDeviceManagementWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtDeviceManagementWidget(int width, int height, QWidget *parent);

private:
    CtSMSManagementWidget *m_smsManagement = nullptr;
};

#endif // CTDEVICEMANAGEMENTWIDGET_H
