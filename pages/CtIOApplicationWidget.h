#ifndef CTIOAPPLICATIONWIDGET_H
#define CTIOAPPLICATIONWIDGET_H

#include "PxBaseWidget.h"

class CtAdcSettingsWidget;
class CtIOWidget;

// The I/O application page: three digital and two analogue channel groups stacked
// without gaps, restacked whenever one of them changes its height.
class CtIOApplicationWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtIOApplicationWidget(int width, int height, QWidget *parent);

    static constexpr int DigitalChannelCount = 3;
    static constexpr int AnalogueChannelCount = 2;

    CtIOWidget *digitalGroup(int index) const { return m_digitalGroups[index]; }
    CtAdcSettingsWidget *analogueGroup(int index) const { return m_analogueGroups[index]; }

signals:
    void sigChangeLayout();

private slots:
    void onRestack();

private:
    CtIOWidget *m_digitalGroups[DigitalChannelCount] = {};
    CtAdcSettingsWidget *m_analogueGroups[AnalogueChannelCount] = {};
};

#endif // CTIOAPPLICATIONWIDGET_H
