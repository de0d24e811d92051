#include "PxControlInterface.h"

#include <QMouseEvent>

PxControlInterface::PxControlInterface(QWidget *parent) : QWidget(parent) {}

void PxControlInterface::enterEvent(EnterEvent *event)
{
    Q_UNUSED(event);
    m_hovered = true;
    update();
}

void PxControlInterface::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    m_hovered = false;
    update();
}

void PxControlInterface::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_pressed = true;
    update();
}

// The click fires on any release after a press, also when the mouse left the
// control in between.
void PxControlInterface::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    if (!m_pressed) {
        return;
    }
    m_pressed = false;
    emit sigClicked();
    update();
}

// Moves neither change the state nor reach the parent: the control keeps the
// mouse grab from press to release.
void PxControlInterface::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
}
