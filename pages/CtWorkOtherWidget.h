#ifndef CTWORKOTHERWIDGET_H
#define CTWORKOTHERWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// The "Other" group of the work mode page: clearing the unit's serial cache.
class CtWorkOtherWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtWorkOtherWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtRowTable m_rows;
};

#endif // CTWORKOTHERWIDGET_H
