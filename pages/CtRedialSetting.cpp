#include "CtRedialSetting.h"

#include <QGroupBox>
#include <iterator>

CtRedialSetting::CtRedialSetting(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    static const Table::Row rows[] = {
        {Table::LineEdit, "AT+PRDLWT=", "PPP Wait Time Between Dial Failures:",
         QT_TR_NOOP("Redial Interval:"), 0, 30, 20},
        {Table::LineEdit,
         "AT+PRETRY=", "PPP Link Fail Retry Times:", QT_TR_NOOP("Maximum Redials:"), 0, 30, 51},
    };
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox()});
    retranslateTexts();
}

void CtRedialSetting::retranslateTexts()
{
    setGroupTitle(tr("Dial"));
    m_rows.setLabelTexts(&CtRedialSetting::tr);
}
