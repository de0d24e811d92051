/*
 * Stacks three groups and restacks them each time the first one reports a new layout. The
 * constructor and that signal share onChangeLayout(), so the positions are worked out in one
 * place. The first group's server signal is passed on as the page's own.
 */
#include "CtWorkModeWidget.h"

#include "CtConnectionProtocolWidget.h"
#include "CtDebugInformationWidget.h"
#include "CtWorkOtherWidget.h"

namespace {

const int groupMargin = 25;
const int firstGroupHeight = 50;
const int lowerGroupHeight = 100;

void placeBelow(QWidget *group, const QWidget *above)
{
    group->move(above->x(), above->y() + above->height());
}

} // namespace

CtWorkModeWidget::CtWorkModeWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    const int groupWidth = width - groupMargin;
    m_connectionProtocol = new CtConnectionProtocolWidget(groupWidth, firstGroupHeight, this);
    m_debugInformation = new CtDebugInformationWidget(groupWidth, lowerGroupHeight, this);
    m_other = new CtWorkOtherWidget(groupWidth, lowerGroupHeight, this);
    // All three groups must exist before this call, because the slot moves each of them.
    onChangeLayout();

    connect(m_connectionProtocol, &CtConnectionProtocolWidget::sigCPChangeLayout, this,
            &CtWorkModeWidget::onChangeLayout);
    connect(m_connectionProtocol, &CtConnectionProtocolWidget::sigCloseCenterServer, this,
            &CtWorkModeWidget::sigCloseServer);
}

void CtWorkModeWidget::onChangeLayout()
{
    // Goes from top to bottom, as each group takes its position from the one above.
    m_connectionProtocol->move(10, 0);
    placeBelow(m_debugInformation, m_connectionProtocol);
    placeBelow(m_other, m_debugInformation);
}
