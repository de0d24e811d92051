/*
 * Declares the tab container that owns the configuration pages and passes status and dial signals
 * on to them. Pages are held as pointers to forward-declared classes, so users of this header need
 * none of the page headers.
 */
#ifndef CTCONFIGURATIONWIDGET_H
#define CTCONFIGURATIONWIDGET_H

#include "PxBaseWidget.h"

class CtCentralServicesWidget;
class CtDeviceManagementWidget;
class CtGlobalParametersWidget;
class CtIOApplicationWidget;
class CtOperationWidget;
class CtSerialPortWidget;
class CtWirelessDialingWidget;
class CtWorkModeWidget;
class QScrollArea;
class QTabWidget;

// The tabbed catalogue of the unit's parameters and operations. The I/O application
// tab exists only while the unit is an "RX-300".
class CtConfigurationWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtConfigurationWidget(int width, int height, QWidget *parent);

    QTabWidget *tabWidget() const { return m_tabWidget; }

    // Also puts the pages into the tab widget, which is empty until the first call.
    void retranslateTexts() override;
    void adjustInterface() override;

signals:
    void sigSetStatus(bool re);
    void sigHideDial();

private slots:
    void autoAdjustLayout();
    void onAdjustIOTab();
    void onCurrentTabChanged(int index);

private:
    void createPages(int width, int height);
    void fitTabTitles();

    // 8 with the I/O tab, 7 without it. It states which tabs are meant to be there, even before
    // they are added.
    int m_tabCount = 8;
    // The I/O tab's widget is this scroll area, not the page inside it, so tab lookups must use
    // it.
    QScrollArea *m_ioScrollArea = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    CtWorkModeWidget *m_workModePage = nullptr;
    CtCentralServicesWidget *m_centralServicesPage = nullptr;
    CtOperationWidget *m_operationPage = nullptr;
    CtDeviceManagementWidget *m_deviceManagementPage = nullptr;
    CtWirelessDialingWidget *m_wirelessDialingPage = nullptr;
    CtGlobalParametersWidget *m_globalParametersPage = nullptr;
    CtSerialPortWidget *m_serialPortPage = nullptr;
    CtIOApplicationWidget *m_ioApplicationPage = nullptr;
};

#endif // CTCONFIGURATIONWIDGET_H
