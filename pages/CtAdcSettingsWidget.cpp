#include "CtAdcSettingsWidget.h"

#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {
enum Parent
{
    Content,
    Container
};

const int Margin = 10;
// The work mode that collects values, the one the other rows belong to.
const char InputCapture[] = "1";

using Table = CtRowTable;

const char WorkMode[] = "adc%1WorkMode";
const char UpperThreshold[] = "adc%1UpperThreshold";

const Table::Place places[] = {
    {WorkMode, Content, 30, 20},
    {"adc%1Interface", Container, 30, 51},
    {"adc%1Type", Container, 30, 82},
    {UpperThreshold, Container, 30, 113},
    {"adc%1LowerThreshold", Container, 280, 113},
};
} // namespace

CtAdcSettingsWidget::CtAdcSettingsWidget(int width, int height, QWidget *parent, int channel)
    : CtBaseGroupBoxWidget(width, height, parent), m_channel(channel)
{
    m_container = new QWidget(groupBox());
    m_container->hide();
    m_rows.create(this, std::begin(places), std::end(places), {groupBox(), m_container}, m_channel);
    m_container->resize(width, Table::bottomOf(m_rows.row(UpperThreshold), Margin));

    connect(m_rows.combo(WorkMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtAdcSettingsWidget::onWorkModeChanged);
}

void CtAdcSettingsWidget::retranslateTexts()
{
    // As in the digital groups: nothing selected after the first filling, every value kept
    // after a later one.
    setGroupTitle(tr("ADC%1 settings").arg(m_channel));
    m_rows.retranslate(Table::NoItem);
}

void CtAdcSettingsWidget::onWorkModeChanged()
{
    const bool capturing =
        m_rows.combo(WorkMode)->currentData().toString() == QLatin1String(InputCapture);
    m_container->setEnabled(capturing);
    m_container->setVisible(capturing);
    const char *lastRow = capturing ? UpperThreshold : WorkMode;
    resize(width(), Table::bottomOf(m_rows.row(lastRow), Margin));
    emit sigChangeLayout();
}
