#include "CtDataFrameSettingWidget.h"

#include <QGroupBox>
#include <iterator>

CtDataFrameSettingWidget::CtDataFrameSettingWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Row rows[] = {
        {CtRowTable::LineEdit, "AT+BYTEINT=", "Bytes Finish Interval(ms):",
         QT_TR_NOOP("Data Frame Interval:"), 0, 30, 20},
        {CtRowTable::LineEdit, "AT+TCPMTU=", "Max Tcp Frame Len:", QT_TR_NOOP("MTU Length:"), 0,
         280, 20},
    };
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox()});
}

void CtDataFrameSettingWidget::retranslateTexts()
{
    setGroupTitle(tr("Data Frame Setting"));
    m_rows.setLabelTexts(&CtDataFrameSettingWidget::tr);
}
