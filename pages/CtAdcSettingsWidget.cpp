#include "CtAdcSettingsWidget.h"

#include "CtControlInformation.h"
#include "PxLabelAndComboBox.h"

#include <QGroupBox>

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

const char Context[] = "CtAdcSettingsWidget";
const int Margin = 10;
const int InputCapture = 1;

const QVector<CtParameterRowEntry> &rowTable()
{
    using S = CtParameterRowEntry;
    static const QVector<S> table = {
        {S::ComboBox, QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "ADC:"),
         "ADC%1 workmode:", "AT+ADCWORKMODE=%1,", Content},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Interface:"),
         "ADC%1 interface:", "AT+ADCINTFACE=%1,", Container},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Types:"),
         "ADC%1 type:", "AT+ADCTYPE=%1,", Container},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Upper Limit:"),
         "ADC%1 upper threshold:", "AT+ADCUPTHR=%1,", Container},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Lower Limit:"),
         "ADC%1 lower threshold:", "AT+ADCLOWTHR=%1,", Container},
    };
    return table;
}

struct TranslatedList
{
    int row;
    QVector<CtParameterChoice> choices;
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
    m_rows.create(this, rowTable(), {groupBox(), m_container}, CtControlInformation::AllDeviceTypes,
                  m_channel);

    m_rows.row(WorkMode)->move(30, 20);
    CtParameterRows::placeBelow(m_rows.row(Interface), m_rows.row(WorkMode));
    CtParameterRows::placeBelow(m_rows.row(Type), m_rows.row(Interface));
    CtParameterRows::placeBelow(m_rows.row(UpperThreshold), m_rows.row(Type));
    CtParameterRows::placeRightOf(m_rows.row(LowerThreshold), m_rows.row(UpperThreshold));
    m_container->resize(width, CtParameterRows::bottomOf(m_rows.row(UpperThreshold), Margin));

    connect(m_rows.comboBox(WorkMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtAdcSettingsWidget::onWorkModeChanged);
}

void CtAdcSettingsWidget::retranslateTexts()
{
    for (const TranslatedList &list : translatedLists()) {
        m_rows.refill(list.row, list.choices, Context);
        m_rows.comboBox(list.row)->setCurrentIndex(-1);
    }
    setGroupTitle(tr("ADC%1 settings").arg(m_channel));
    m_rows.retranslate(Context);
}

void CtAdcSettingsWidget::onWorkModeChanged(int index)
{
    const bool capturing = index == InputCapture;
    m_container->setEnabled(capturing);
    m_container->setVisible(capturing);
    const int lastRow = capturing ? UpperThreshold : WorkMode;
    resize(width(), CtParameterRows::bottomOf(m_rows.row(lastRow), Margin));
    emit sigChangeLayout();
}
