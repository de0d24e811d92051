/*
 * Turns mouse presses and activating keys into sigClicked and leaves other input to QLineEdit.
 */
#include "PxLineEdit.h"

#include <QKeyEvent>

#include <QMouseEvent>

PxLineEdit::PxLineEdit(QWidget *parent) : QLineEdit(parent) {}

void PxLineEdit::mousePressEvent(QMouseEvent *event)
{
    emit sigClicked();
    QLineEdit::mousePressEvent(event);
}

void PxLineEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool activates =
        key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && isReadOnly());
    // Only the first press of a held key counts as a click, and QLineEdit does not see that press.
    if (activates && !event->isAutoRepeat()) {
        emit sigClicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
