#include "CtGlobalOtherWidget.h"

#include <QGroupBox>
#include <iterator>

CtGlobalOtherWidget::CtGlobalOtherWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Row rows[] = {
        {CtRowTable::LineEdit,
         "AT+SMSC=", "DTU SMS central number:", QT_TR_NOOP("SMS Center Number:"), 0, 30, 20},
        {CtRowTable::LineEdit, "AT+POLLTIME=", "Heartbeat poll time seconds:",
         QT_TR_NOOP("Central Heartbeat Interval:"), 0, 280, 20},
    };
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox()});
}

void CtGlobalOtherWidget::retranslateTexts()
{
    setGroupTitle(tr("Other"));
    m_rows.setLabelTexts(&CtGlobalOtherWidget::tr);
}
