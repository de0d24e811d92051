/*
 * Lays out the reconnection rows and adapts them to the number of servers in use. The count
 * arrives through the group's own signal, is stored, and decides both the visible rows and the
 * title. Until a count arrives, the header's default of a single server sets the title.
 */
#include "CtConnectionParameterSettingsWidget.h"

#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int Margin = 5;

const char ReconnectionInterval[] = "reconnectionInterval";
const char Reconnections[] = "reconnections";
const char ReturnToMain[] = "returnToMain";

} // namespace

CtConnectionParameterSettingsWidget::CtConnectionParameterSettingsWidget(int width, int height,
                                                                         QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    static const CtRowTable::Place places[] = {
        {ReconnectionInterval, 0, 30, 20},
        {Reconnections, 0, 30, 51},
        {ReturnToMain, 0, 30, 82},
    };
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
    // Others connect to the public signal, while the slot that does the work stays private.
    connect(this, &CtConnectionParameterSettingsWidget::sigChangeConnectionParameter, this,
            &CtConnectionParameterSettingsWidget::onServerCountChanged);
}

void CtConnectionParameterSettingsWidget::retranslateTexts()
{
    applyTitle();
    m_rows.retranslate();
}

// The group is the last of its page, so nothing below it needs re-stacking.
void CtConnectionParameterSettingsWidget::onServerCountChanged(int count)
{
    // Stored because retranslateTexts() gets no count and still has to choose between the two
    // titles.
    m_serverCount = count;
    // A count of 3 shows two rows; a count of 1 adds ReturnToMain as the third.
    const QVector<const char *> shown =
        count > CtLayoutValues::ServerCount::Single
            ? QVector<const char *>{ReconnectionInterval, Reconnections}
            : QVector<const char *>{ReconnectionInterval, Reconnections, ReturnToMain};
    resize(width(), m_rows.showOnly(shown, Margin));
    applyTitle();
}

void CtConnectionParameterSettingsWidget::applyTitle()
{
    setGroupTitle(m_serverCount > CtLayoutValues::ServerCount::Single
                      ? tr("Many Connection Parameter Settings Widget")
                      : tr("Connection Parameter Settings Widget"));
}
