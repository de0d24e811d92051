#ifndef CTADCSETTINGSWIDGET_H
#define CTADCSETTINGSWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// One analogue input: its work mode, and while it captures, the interface, the type
// and the two thresholds.
class CtAdcSettingsWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtAdcSettingsWidget(int width, int height, QWidget *parent, int channel);

    void retranslateTexts() override;

signals:
    void sigChangeLayout();

private slots:
    void onWorkModeChanged();

private:
    int m_channel;
    CtRowTable m_rows;
};

#endif // CTADCSETTINGSWIDGET_H
