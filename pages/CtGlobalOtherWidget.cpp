#include "CtGlobalOtherWidget.h"

#include <QGroupBox>
#include <iterator>

CtGlobalOtherWidget::CtGlobalOtherWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"smsCenterNumber", 0, 30, 20},
        {"heartbeatInterval", 0, 280, 20},
    };
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
}

void CtGlobalOtherWidget::retranslateTexts()
{
    setGroupTitle(tr("Other"));
    m_rows.retranslate();
}
