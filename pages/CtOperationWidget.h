#ifndef CTOPERATIONWIDGET_H
#define CTOPERATIONWIDGET_H

#include "PxBaseWidget.h"

class CtCommonOperationsWidget;

// The operation page: the buttons that act on the unit at once.
class CtOperationWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtOperationWidget(int width, int height, QWidget *parent);

    CtCommonOperationsWidget *operations() const { return m_operations; }

public slots:
    // Disables the buttons while a read, a write or a device-log read runs.
    void onSetStatus(bool re);

private:
    CtCommonOperationsWidget *m_operations = nullptr;
};

#endif // CTOPERATIONWIDGET_H
