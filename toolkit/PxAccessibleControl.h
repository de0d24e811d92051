#ifndef PXACCESSIBLECONTROL_H
#define PXACCESSIBLECONTROL_H

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

class PxControlInterface;
class QObject;

// What assistive technology sees of a clickable control: a push button, named by the
// control's accessible name, that can be pressed.
class PxAccessibleControl : public QAccessibleWidget
{
public:
    explicit PxAccessibleControl(PxControlInterface *control);

    // The factory to install once with QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    PxControlInterface *control() const;
};

#endif // PXACCESSIBLECONTROL_H
