/*
 * Fills the group box with one row from a static table and sets the title and row texts again in
 * retranslateTexts().
 */
#include "CtWorkOtherWidget.h"

#include <QGroupBox>
#include <iterator>

CtWorkOtherWidget::CtWorkOtherWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"clearSerialCache", 0, 30, 20},
    };
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
}

void CtWorkOtherWidget::retranslateTexts()
{
    setGroupTitle(tr("Other"));
    m_rows.retranslate();
}
