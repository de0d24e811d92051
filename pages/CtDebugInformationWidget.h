#ifndef CTDEBUGINFORMATIONWIDGET_H
#define CTDEBUGINFORMATIONWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// The "Debug Information" group: the debug level and, while debug output is on, the
// interface it goes out on; the interfaces offered follow the device type. The port row stands
// beside the level row, so the group keeps its height whichever rows it shows.
class CtDebugInformationWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtDebugInformationWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;
    void adjustInterface() override;

private slots:
    void onDebugLevelChanged();
    void onAdjustOutputPorts();

private:
    CtRowTable m_rows;
};

#endif // CTDEBUGINFORMATIONWIDGET_H
