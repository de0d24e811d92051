#ifndef CTIOAPPLICATIONWIDGET_H
#define CTIOAPPLICATIONWIDGET_H

#include "CtParameterCatalogue.h"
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

    CtIOWidget *digitalGroup(int index) const { return m_digitalGroups[index]; }
    CtAdcSettingsWidget *analogueGroup(int index) const { return m_analogueGroups[index]; }

signals:
    void sigChangeLayout();

private slots:
    void onRestack();

private:
    CtIOWidget *m_digitalGroups[CtParameterCatalogue::DigitalChannels] = {};
    CtAdcSettingsWidget *m_analogueGroups[CtParameterCatalogue::AnalogueChannels] = {};
};

#endif // CTIOAPPLICATIONWIDGET_H
