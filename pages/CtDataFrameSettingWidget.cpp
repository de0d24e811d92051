#include "CtDataFrameSettingWidget.h"

#include <QGroupBox>
#include <iterator>

CtDataFrameSettingWidget::CtDataFrameSettingWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"dataFrameInterval", 0, 30, 20},
        {"mtuLength", 0, 280, 20},
    };
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
}

void CtDataFrameSettingWidget::retranslateTexts()
{
    setGroupTitle(tr("Data Frame Setting"));
    m_rows.retranslate();
}
