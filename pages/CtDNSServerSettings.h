#ifndef CTDNSSERVERSETTINGS_H
#define CTDNSSERVERSETTINGS_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// The unit's primary and standby DNS servers.
class CtDNSServerSettings : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtDNSServerSettings(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtRowTable m_rows;
};

#endif // CTDNSSERVERSETTINGS_H
