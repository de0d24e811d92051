#include "CtDNSServerSettings.h"

#include <iterator>

CtDNSServerSettings::CtDNSServerSettings(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    static const Table::Row rows[] = {
        {Table::LineEdit, "AT+DNSSVR=", "Dns Server's Ip:", QT_TR_NOOP("Primary DNS Server:"), 0,
         30, 20},
        {Table::LineEdit,
         "AT+DNSSV2=", "Second Dns Server's Ip:", QT_TR_NOOP("Standby DNS Server:"), 0, 30, 51},
    };
    // The group box covers the whole widget, so rows on the widget stand where they would
    // stand on the box.
    m_rows.create(this, std::begin(rows), std::end(rows), {this});
    retranslateTexts();
}

void CtDNSServerSettings::retranslateTexts()
{
    setGroupTitle(tr("DNS Server"));
    m_rows.setLabelTexts(&CtDNSServerSettings::tr);
}
