#include "CtDataFrameSettingWidget.h"

#include "CtControlInformation.h"

#include <QGroupBox>

namespace {
const char Context[] = "CtDataFrameSettingWidget";

const QVector<CtParameterRowEntry> &rowTable()
{
    using S = CtParameterRowEntry;
    static const QVector<S> table = {
        {S::LineEdit, QT_TRANSLATE_NOOP("CtDataFrameSettingWidget", "Data Frame Interval:"),
         "Bytes Finish Interval(ms):", "AT+BYTEINT=", 0},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtDataFrameSettingWidget", "MTU Length:"),
         "Max Tcp Frame Len:", "AT+TCPMTU=", 0},
    };
    return table;
}
} // namespace

CtDataFrameSettingWidget::CtDataFrameSettingWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, rowTable(), {groupBox()}, CtControlInformation::AllDeviceTypes);
    m_rows.row(0)->move(30, 20);
    CtParameterRows::placeRightOf(m_rows.row(1), m_rows.row(0));
}

void CtDataFrameSettingWidget::retranslateTexts()
{
    setGroupTitle(tr("Data Frame Setting"));
    m_rows.retranslate(Context);
}
