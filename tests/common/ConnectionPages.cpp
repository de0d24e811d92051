/*
 * Creates five parameter pages in a fixed order, hands each the caller's window and keeps no
 * pointer to them, so nothing here deletes them.
 */
#include "ConnectionPages.h"

#include "CtCentralServicesWidget.h"
#include "CtMODBUSWidget.h"
#include "CtSerialPortWidget.h"
#include "CtWirelessDialingWidget.h"
#include "CtWorkModeWidget.h"

void ConnectionPages::create(QWidget *window)
{
    new CtWorkModeWidget(593, 548, window);
    new CtCentralServicesWidget(593, 548, window);
    new CtWirelessDialingWidget(593, 548, window);
    new CtSerialPortWidget(593, 548, window);
    new CtMODBUSWidget(568, 100, window);
}
