#ifndef CTCENTRALSERVICESWIDGET_H
#define CTCENTRALSERVICESWIDGET_H

#include "PxBaseWidget.h"

class CtCentralServerWidget;
class CtConnectionParameterSettingsWidget;

// The "Central Services" page: the server group with the connection parameters below it.
class CtCentralServicesWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtCentralServicesWidget(int width, int height, QWidget *parent);

public slots:
    // True while the unit works as a server itself: the server group does not apply.
    void onCloseServer(bool opening);

private slots:
    void onChangeResize();

private:
    CtCentralServerWidget *m_centralServer;
    CtConnectionParameterSettingsWidget *m_connectionParameter;
};

#endif // CTCENTRALSERVICESWIDGET_H
