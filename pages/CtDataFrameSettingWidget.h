#ifndef CTDATAFRAMESETTINGWIDGET_H
#define CTDATAFRAMESETTINGWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// How the unit frames serial data into network packets: the gap that ends a frame
// and the largest TCP frame.
class CtDataFrameSettingWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtDataFrameSettingWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

private:
    CtRowTable m_rows;
};

#endif // CTDATAFRAMESETTINGWIDGET_H
