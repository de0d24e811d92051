#include "CtWorkOtherWidget.h"

#include <QGroupBox>
#include <iterator>

CtWorkOtherWidget::CtWorkOtherWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Row rows[] = {
        {CtRowTable::ComboBox, "AT+SERHC=", "Clear Serial Buf:", QT_TR_NOOP("Clear Serial Cache:"),
         0, 30, 20},
    };
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox()});
}

void CtWorkOtherWidget::retranslateTexts()
{
    static const CtRowTable::Item closeOpenItems[] = {{QT_TR_NOOP("Close"), "0"},
                                                      {QT_TR_NOOP("Open"), "1"}};
    CtRowTable::refill(m_rows.combo(0), std::begin(closeOpenItems), std::end(closeOpenItems),
                       &CtWorkOtherWidget::tr);
    setGroupTitle(tr("Other"));
    m_rows.setLabelTexts(&CtWorkOtherWidget::tr);
}
