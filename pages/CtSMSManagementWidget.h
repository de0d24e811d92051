#ifndef CTSMSMANAGEMENTWIDGET_H
#define CTSMSMANAGEMENTWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// Configuration of the unit by SMS: whether it is allowed and answered, and, while it
// is allowed, the password an SMS must carry and the administrator's number.
class CtSMSManagementWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtSMSManagementWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private slots:
    void onSmsConfigurationChanged();

private:
    CtRowTable m_rows;
};

#endif // CTSMSMANAGEMENTWIDGET_H
