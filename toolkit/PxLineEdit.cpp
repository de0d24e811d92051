#include "PxLineEdit.h"

#include <QMouseEvent>

PxLineEdit::PxLineEdit(QWidget *parent) : QLineEdit(parent) {}

void PxLineEdit::mousePressEvent(QMouseEvent *event)
{
    emit sigClicked();
    QLineEdit::mousePressEvent(event);
}
