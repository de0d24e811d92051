#include "CtIOApplicationWidget.h"

#include "CtAdcSettingsWidget.h"
#include "CtIOWidget.h"

namespace {
const int GroupHeight = 100;
}

CtIOApplicationWidget::CtIOApplicationWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
    const int groupWidth = width - 25;
    for (int i = 0; i < CtParameterCatalogue::DigitalChannels; ++i)
        m_digitalGroups[i] = new CtIOWidget(groupWidth, GroupHeight, this, i + 1);
    for (int i = 0; i < CtParameterCatalogue::AnalogueChannels; ++i)
        m_analogueGroups[i] = new CtAdcSettingsWidget(groupWidth, GroupHeight, this, i + 1);

    onRestack();
    for (CtIOWidget *group : m_digitalGroups)
        connect(group, &CtIOWidget::sigChangeLayout, this, &CtIOApplicationWidget::onRestack);
    for (CtAdcSettingsWidget *group : m_analogueGroups)
        connect(group, &CtAdcSettingsWidget::sigChangeLayout, this,
                &CtIOApplicationWidget::onRestack);
}

void CtIOApplicationWidget::onRestack()
{
    const QVector<QWidget *> groups = {m_digitalGroups[0], m_digitalGroups[1], m_digitalGroups[2],
                                       m_analogueGroups[0], m_analogueGroups[1]};
    QPoint next(10, 0);
    for (QWidget *group : groups) {
        group->move(next);
        next.ry() += group->height();
    }
    emit sigChangeLayout();
}
