#include "CtAdcSettingsWidget.h"

#include "CtControlInformation.h"
#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {
enum Row
{
    WorkMode,
    Interface,
    Type,
    UpperThreshold,
    LowerThreshold
};

enum Parent
{
    Content,
    Container
};

const int Margin = 10;
const int InputCapture = 1;

using Table = CtRowTable;

const Table::Row rowTable[] = {
    {Table::ComboBox, "AT+ADCWORKMODE=%1,",
     "ADC%1 workmode:", QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "ADC:"), Content, 30, 20},
    {Table::ComboBox, "AT+ADCINTFACE=%1,",
     "ADC%1 interface:", QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Interface:"), Container, 30, 51},
    {Table::ComboBox, "AT+ADCTYPE=%1,",
     "ADC%1 type:", QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Types:"), Container, 30, 82},
    {Table::LineEdit, "AT+ADCUPTHR=%1,", "ADC%1 upper threshold:",
     QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Upper Limit:"), Container, 30, 113},
    {Table::LineEdit, "AT+ADCLOWTHR=%1,", "ADC%1 lower threshold:",
     QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Lower Limit:"), Container, 280, 113},
};

struct TranslatedList
{
    int row;
    QVector<Table::Item> items;
};

const QVector<TranslatedList> &translatedLists()
{
    static const QVector<TranslatedList> lists = {
        {WorkMode,
         {{QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Not Collect"), "0"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Input Capture"), "1"}}},
        {Interface,
         {{QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "interface 1"), "0"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "interface 2"), "1"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Internet"), "2"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "SMS"), "3"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "ALL"), "4"}}},
        {Type,
         {{QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "NO"), "0"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Current"), "1"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Voltage 5V"), "2"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Voltage 10V"), "3"},
          {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Voltage 15V"), "4"}}},
    };
    return lists;
}
} // namespace

CtAdcSettingsWidget::CtAdcSettingsWidget(int width, int height, QWidget *parent, int channel)
    : CtBaseGroupBoxWidget(width, height, parent), m_channel(channel)
{
    m_container = new QWidget(groupBox());
    m_container->hide();
    m_rows.create(this, std::begin(rowTable), std::end(rowTable), {groupBox(), m_container},
                  CtControlInformation::AllDeviceTypes, m_channel);
    m_container->resize(width, Table::bottomOf(m_rows.row(UpperThreshold), Margin));

    connect(m_rows.combo(WorkMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtAdcSettingsWidget::onWorkModeChanged);
}

void CtAdcSettingsWidget::retranslateTexts()
{
    // As in the digital groups: nothing selected after the first filling, every value kept
    // after a later one.
    for (const TranslatedList &list : translatedLists())
        Table::refill(m_rows.combo(list.row), list.items.constData(),
                      list.items.constData() + list.items.size(), &CtAdcSettingsWidget::tr,
                      Table::NoItem);
    setGroupTitle(tr("ADC%1 settings").arg(m_channel));
    m_rows.setLabelTexts(&CtAdcSettingsWidget::tr);
}

void CtAdcSettingsWidget::onWorkModeChanged(int index)
{
    const bool capturing = index == InputCapture;
    m_container->setEnabled(capturing);
    m_container->setVisible(capturing);
    const int lastRow = capturing ? UpperThreshold : WorkMode;
    resize(width(), Table::bottomOf(m_rows.row(lastRow), Margin));
    emit sigChangeLayout();
}
