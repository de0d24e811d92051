#include "CtMODBUSWidget.h"

#include <QGroupBox>
#include <iterator>

CtMODBUSWidget::CtMODBUSWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    // The unit prints the label so, without the "d" of MODBUS.
    static const CtRowTable::Row rows[] = {
        {CtRowTable::LineEdit,
         "AT+MBADDRESS=", "Mobus address:", QT_TR_NOOP("MODBUS Device number:"), 0, 30, 20},
    };
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox()});
}

void CtMODBUSWidget::retranslateTexts()
{
    setGroupTitle(QStringLiteral("MODBUS"));
    m_rows.setLabelTexts(&CtMODBUSWidget::tr);
}
