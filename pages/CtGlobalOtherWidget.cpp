#include "CtGlobalOtherWidget.h"

#include "CtControlInformation.h"

#include <QGroupBox>

namespace {
const char Context[] = "CtGlobalOtherWidget";

const QVector<CtParameterRowEntry> &rowTable()
{
    using S = CtParameterRowEntry;
    static const QVector<S> table = {
        {S::LineEdit, QT_TRANSLATE_NOOP("CtGlobalOtherWidget", "SMS Center Number:"),
         "DTU SMS central number:", "AT+SMSC=", 0},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtGlobalOtherWidget", "Central Heartbeat Interval:"),
         "Heartbeat poll time seconds:", "AT+POLLTIME=", 0},
    };
    return table;
}
} // namespace

CtGlobalOtherWidget::CtGlobalOtherWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, rowTable(), {groupBox()}, CtControlInformation::AllDeviceTypes);
    m_rows.row(0)->move(30, 20);
    CtParameterRows::placeRightOf(m_rows.row(1), m_rows.row(0));
}

void CtGlobalOtherWidget::retranslateTexts()
{
    setGroupTitle(tr("Other"));
    m_rows.retranslate(Context);
}
