#include "CtMODBUSWidget.h"

#include <QGroupBox>
#include <iterator>

CtMODBUSWidget::CtMODBUSWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"modbusAddress", 0, 30, 20},
    };
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
}

void CtMODBUSWidget::retranslateTexts()
{
    setGroupTitle(QStringLiteral("MODBUS"));
    m_rows.retranslate();
}
