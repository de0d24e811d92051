/*
 * Builds the settings group for one analogue input from a table of row keys and positions. The
 * channel given to the constructor goes to the row table with the keys and also fills the group
 * title. Whenever the work mode row changes, the visible rows are chosen again, the group takes
 * the height they need, and sigChangeLayout tells the surroundings.
 */
#include "CtAdcSettingsWidget.h"

#include "CtLayoutValues.h"
#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int Margin = 10;

using Table = CtRowTable;

const char WorkMode[] = "adc%1WorkMode";
const char Interface[] = "adc%1Interface";
const char Type[] = "adc%1Type";
const char UpperThreshold[] = "adc%1UpperThreshold";
const char LowerThreshold[] = "adc%1LowerThreshold";

// Rows stand 31 pixels apart (20, 51, 82, 113), and the two thresholds share the last line at x 30
// and 280.
const Table::Place places[] = {
    {WorkMode, 0, 30, 20},        {Interface, 0, 30, 51},        {Type, 0, 30, 82},
    {UpperThreshold, 0, 30, 113}, {LowerThreshold, 0, 280, 113},
};

} // namespace

CtAdcSettingsWidget::CtAdcSettingsWidget(int width, int height, QWidget *parent, int channel)
    : CtBaseGroupBoxWidget(width, height, parent), m_channel(channel)
{
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()}, m_channel);
    connect(m_rows.combo(WorkMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtAdcSettingsWidget::onWorkModeChanged);
    // The slot is run once by hand so that the rows and height fit the starting mode without
    // waiting for a change.
    onWorkModeChanged();
}

void CtAdcSettingsWidget::retranslateTexts()
{
    // As in the digital groups: nothing selected after the first filling, every value kept
    // after a later one.
    setGroupTitle(tr("ADC%1 settings").arg(m_channel));
    m_rows.retranslate(Table::NoItem);
}

// The other rows belong to the work mode that collects values.
void CtAdcSettingsWidget::onWorkModeChanged()
{
    // The item's data is compared, not its text, so the test holds in every language.
    const bool capturing = m_rows.combo(WorkMode)->currentData().toString() ==
                           QLatin1String(CtLayoutValues::AdcWorkMode::InputCapture);
    const QVector<const char *> shown =
        capturing ? QVector<const char *>{WorkMode, Interface, Type, UpperThreshold, LowerThreshold}
                  : QVector<const char *>{WorkMode};
    resize(width(), m_rows.showOnly(shown, Margin));
    emit sigChangeLayout();
}
