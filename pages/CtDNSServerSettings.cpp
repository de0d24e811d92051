#include "CtDNSServerSettings.h"

#include <iterator>

CtDNSServerSettings::CtDNSServerSettings(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {"primaryDns", 0, 30, 20},
        {"standbyDns", 0, 30, 51},
    };
    // The group box covers the whole widget, so rows on the widget stand where they would
    // stand on the box.
    m_rows.create(this, std::begin(places), std::end(places), {this});
    retranslateTexts();
}

void CtDNSServerSettings::retranslateTexts()
{
    setGroupTitle(tr("DNS Server"));
    m_rows.retranslate();
}
