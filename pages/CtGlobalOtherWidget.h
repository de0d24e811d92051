#ifndef CTGLOBALOTHERWIDGET_H
#define CTGLOBALOTHERWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// Unit-wide settings: the SMS centre number and the central heartbeat interval.
class CtGlobalOtherWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtGlobalOtherWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtRowTable m_rows;
};

#endif // CTGLOBALOTHERWIDGET_H
