#include "CtRedialSetting.h"

#include <QGroupBox>
#include <iterator>

CtRedialSetting::CtRedialSetting(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"redialInterval", 0, 30, 20},
        {"maximumRedials", 0, 30, 51},
    };
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
    retranslateTexts();
}

void CtRedialSetting::retranslateTexts()
{
    setGroupTitle(tr("Dial"));
    m_rows.retranslate();
}
