#ifndef CTWIRELESSDIALINGWIDGET_H
#define CTWIRELESSDIALINGWIDGET_H

#include "PxBaseWidget.h"

class CtDialWidget;
class CtDNSServerSettings;
class CtRedialSetting;

// The "Wireless Dialing" page: dial, redial and DNS groups.
class CtWirelessDialingWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtWirelessDialingWidget(int width, int height, QWidget *parent);

public slots:
    // Hides the dial details: empties the network query field. Runs after a read, after
    // an exit and when another tab becomes current.
    void onHideDial();
    // The network query is an exchange: it waits while another one runs.
    void onSetQueryEnabled(bool enabled);

private:
    CtDialWidget *m_dial;
    CtRedialSetting *m_redial;
    CtDNSServerSettings *m_dnsServer;
};

#endif // CTWIRELESSDIALINGWIDGET_H
