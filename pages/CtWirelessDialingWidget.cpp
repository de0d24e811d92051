/*
 * Builds three groups as children of the page, places each one under the last, and forwards both
 * slots to the dial group.
 */
#include "CtWirelessDialingWidget.h"

#include "CtDNSServerSettings.h"
#include "CtDialWidget.h"
#include "CtRedialSetting.h"

namespace {

const int groupMargin = 25;
const int dialHeight = 130;
const int redialHeight = 90;
const int dnsHeight = 90;
const int dnsGap = 5;

} // namespace

CtWirelessDialingWidget::CtWirelessDialingWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    const int groupWidth = width - groupMargin;
    m_dial = new CtDialWidget(groupWidth, dialHeight, this);
    m_redial = new CtRedialSetting(groupWidth, redialHeight, this);
    m_dnsServer = new CtDNSServerSettings(groupWidth, dnsHeight, this);

    // Each position is read from the group above, so the moves must run from top to bottom. With
    // the heights passed above, the groups start at 0, 130 and 225.
    m_dial->move(10, 0);
    m_redial->move(m_dial->x(), m_dial->y() + m_dial->height());
    m_dnsServer->move(m_redial->x(), m_redial->y() + m_redial->height() + dnsGap);
}

void CtWirelessDialingWidget::onSetQueryEnabled(bool enabled)
{
    m_dial->setQueryEnabled(enabled);
}

void CtWirelessDialingWidget::onHideDial()
{
    m_dial->onHide();
}
