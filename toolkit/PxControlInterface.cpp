#include "PxControlInterface.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include "PxAccessibleControl.h"

PxControlInterface::PxControlInterface(QWidget *parent) : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(&PxAccessibleControl::create);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
}

void PxControlInterface::click()
{
    if (isEnabled()) {
        emit sigClicked();
    }
}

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

// Only the left button presses; the others are taken too, so that they never reach a parent
// that would start dragging the window.
void PxControlInterface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_mouseArmed = true;
    setPressed(true);
}

// A press dragged off the control and released there is the user's way of taking the click
// back, as on any push button.
void PxControlInterface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_mouseArmed) {
        return;
    }
    m_mouseArmed = false;
    setPressed(false);
    if (rect().contains(event->pos())) {
        click();
    }
}

// The control keeps the mouse grab from press to release and shows pressed only while the
// pointer is over it; moves never reach the parent.
void PxControlInterface::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouseArmed) {
        setPressed(rect().contains(event->pos()));
    }
}

void PxControlInterface::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            m_keyArmed = true;
            setPressed(true);
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!event->isAutoRepeat()) {
            click();
        }
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PxControlInterface::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && m_keyArmed) {
        m_keyArmed = false;
        setPressed(false);
        click();
    }
}

void PxControlInterface::focusOutEvent(QFocusEvent *event)
{
    if (m_keyArmed) {
        m_keyArmed = false;
        setPressed(m_mouseArmed);
    }
    QWidget::focusOutEvent(event);
}

// A disabled control receives no release: the press under way is forgotten, so that the
// control paints released and a release after it is enabled again clicks nothing.
void PxControlInterface::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        disarm();
    }
    QWidget::changeEvent(event);
}

void PxControlInterface::setPressed(bool pressed)
{
    if (m_pressed != pressed) {
        m_pressed = pressed;
        update();
    }
}

void PxControlInterface::disarm()
{
    m_mouseArmed = false;
    m_keyArmed = false;
    setPressed(false);
}
