#ifndef CTGLOBALPARAMETERSWIDGET_H
#define CTGLOBALPARAMETERSWIDGET_H

#include "PxBaseWidget.h"

class CtDataFrameSettingWidget;
class CtGlobalOtherWidget;
class CtMODBUSWidget;

// The global parameters page: data framing, the other unit-wide settings and, for
// the "RX-300" only, the MODBUS address, stacked without gaps.
class CtGlobalParametersWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtGlobalParametersWidget(int width, int height, QWidget *parent);

    void adjustInterface() override;

private slots:
    void onAdjustModbus();

private:
    void stackGroups();

    CtDataFrameSettingWidget *m_dataFrameSetting = nullptr;
    CtGlobalOtherWidget *m_other = nullptr;
    CtMODBUSWidget *m_modbus = nullptr;
};

#endif // CTGLOBALPARAMETERSWIDGET_H
