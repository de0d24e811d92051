#ifndef CTMODBUSWIDGET_H
#define CTMODBUSWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// The unit's MODBUS address. The global parameters page places the group and decides by
// device type whether it shows.
class CtMODBUSWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtMODBUSWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtRowTable m_rows;
};

#endif // CTMODBUSWIDGET_H
