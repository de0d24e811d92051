/*
 * Stacks the server group above the connection parameter group and keeps them together as the
 * upper one changes height. A layout signal from the server group moves the lower group, and the
 * server count is passed on to the parameter group, which picks its own rows from it.
 */
#include "CtCentralServicesWidget.h"

#include "CtCentralServerWidget.h"
#include "CtConnectionParameterSettingsWidget.h"

namespace {

const int groupMargin = 25;
const int serverGroupHeight = 50;
const int parameterGroupHeight = 130;
const int leftMargin = 10;

} // namespace

CtCentralServicesWidget::CtCentralServicesWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    const int groupWidth = width - groupMargin;
    m_centralServer = new CtCentralServerWidget(groupWidth, serverGroupHeight, this);
    m_connectionParameter =
        new CtConnectionParameterSettingsWidget(groupWidth, parameterGroupHeight, this);
    // Placed once here, because the layout signal is connected only below.
    onChangeResize();

    connect(m_centralServer, &CtCentralServerWidget::sigChangeLayout, this,
            &CtCentralServicesWidget::onChangeResize);
    // Signal to signal: the parameter group re-emits the count and handles it in its own slot.
    connect(m_centralServer, &CtCentralServerWidget::sigChangeConnectionParameter,
            m_connectionParameter,
            &CtConnectionParameterSettingsWidget::sigChangeConnectionParameter);
}

void CtCentralServicesWidget::onCloseServer(bool opening)
{
    if (opening) {
        m_centralServer->hide();
        // The parameter group moves up into the hidden group's place; onChangeResize() puts it
        // back below when the server group returns.
        m_connectionParameter->move(x() + leftMargin, y());
    } else {
        m_centralServer->show();
        onChangeResize();
    }
}

// A hidden server group still takes its place.
void CtCentralServicesWidget::onChangeResize()
{
    m_centralServer->move(x() + leftMargin, y());
    m_connectionParameter->move(m_centralServer->x(),
                                m_centralServer->y() + m_centralServer->height());
}
