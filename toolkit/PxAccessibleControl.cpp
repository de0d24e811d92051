#include "PxAccessibleControl.h"

#include "PxControlInterface.h"

PxAccessibleControl::PxAccessibleControl(PxControlInterface *control)
    : QAccessibleWidget(control, QAccessible::Button)
{
}

QAccessibleInterface *PxAccessibleControl::create(const QString &className, QObject *object)
{
    auto *control = qobject_cast<PxControlInterface *>(object);
    if (control == nullptr || className != QLatin1String("PxControlInterface")) {
        return nullptr;
    }
    return new PxAccessibleControl(control);
}

QStringList PxAccessibleControl::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PxAccessibleControl::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        control()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

PxControlInterface *PxAccessibleControl::control() const
{
    return static_cast<PxControlInterface *>(widget());
}
