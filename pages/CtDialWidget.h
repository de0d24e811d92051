#ifndef CTDIALWIDGET_H
#define CTDIALWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

class PxLabelAndLineEdit;

// The "Dial" group: access point, PPP credentials and authentication, network mode, and a
// field that asks the unit which network it is registered on. The answer is only shown,
// never registered, written or kept.
class CtDialWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtDialWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

public slots:
    // Empties the network query field.
    void onHide();
    void setQueryEnabled(bool enabled);

private slots:
    void onQueryNetworkMode();

private:
    PxLabelAndLineEdit *m_networkQuery;
    CtRowTable m_rows;
};

#endif // CTDIALWIDGET_H
