#include "CtIOWidget.h"

#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>
#include <iterator>

namespace {
// Row containers, as handed to CtRowTable::create.
enum Parent
{
    Content,
    CommonSet,
    OutputSet,
    StatusSet,
    InputSet
};

// The rows' parameters; "%1" is the channel.
const char WorkMode[] = "dio%1WorkMode";
const char Protocol[] = "dio%1Protocol";
const char Interface[] = "dio%1Interface";
const char SmsNumber[] = "dio%1SmsNumber";
const char ReportMethod[] = "dio%1ReportMethod";
const char QueryCommand[] = "dio%1QueryCommand";
const char ReportInterval[] = "dio%1ReportInterval";
const char OutputResult[] = "dio%1OutputResult";
const char DataFormat[] = "dio%1DataFormat";
const char HighLevel[] = "dio%1HighLevel";
const char LowLevel[] = "dio%1LowLevel";
const char MappingCentre[] = "dio%1MappingCentre";

const int Margin = 5;

using Table = CtRowTable;

// Rows that share a place belong to containers never shown together.
const Table::Place places[] = {
    {WorkMode, Content, 30, 20},         {Protocol, CommonSet, 275, 20},
    {Interface, CommonSet, 30, 51},      {SmsNumber, CommonSet, 275, 51},
    {ReportMethod, InputSet, 30, 82},    {QueryCommand, InputSet, 275, 82},
    {ReportInterval, InputSet, 275, 82}, {OutputResult, OutputSet, 30, 82},
    {DataFormat, CommonSet, 30, 113},    {HighLevel, CommonSet, 30, 144},
    {LowLevel, CommonSet, 280, 144},     {MappingCentre, StatusSet, 30, 51},
};

// Which containers a work mode shows: common, output, status, input.
struct WorkModeSets
{
    bool common;
    bool output;
    bool status;
    bool input;
};

const WorkModeSets WorkModeTable[] = {
    {false, false, false, false}, // NO
    {true, false, false, true},   // Input
    {true, true, false, false},   // Output
    {false, false, true, false},  // Status
};
const int WorkModeCount = 4;

// The item values the rows below depend on.
const char SmsInterface[] = "3";
const char SearchMethod[] = "0";
const char TimingMethod[] = "1";
const char ModbusProtocol[] = "0";
const char CustomProtocol[] = "1";
} // namespace

CtIOWidget::CtIOWidget(int width, int height, QWidget *parent, int channel)
    : CtBaseGroupBoxWidget(width, height, parent), m_channel(channel)
{
    createContainers();
    m_rows.create(this, std::begin(places), std::end(places),
                  {groupBox(), m_commonSet, m_outputSet, m_statusSet, m_inputSet}, m_channel);
    setRowActive(SmsNumber, false);
    encloseRows();

    connect(m_rows.combo(WorkMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onWorkModeChanged);
    connect(m_rows.combo(Protocol), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onProtocolChanged);
    connect(m_rows.combo(Interface), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onInterfaceChanged);
    connect(m_rows.combo(ReportMethod), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onReportMethodChanged);
}

void CtIOWidget::createContainers()
{
    m_commonSet = new QWidget(groupBox());
    m_outputSet = new QWidget(m_commonSet);
    m_statusSet = new QWidget(groupBox());
    m_inputSet = new QWidget(m_commonSet);
    for (QWidget *set : {m_commonSet, m_outputSet, m_statusSet, m_inputSet})
        set->hide();
}

// The containers lie at their parents' origin, so they enclose every row.
void CtIOWidget::encloseRows()
{
    const QSize enclosing(width(), Table::bottomOf(m_rows.row(HighLevel), Margin));
    for (QWidget *set : {m_commonSet, m_outputSet, m_statusSet, m_inputSet})
        set->setGeometry(QRect(QPoint(0, 0), enclosing));
}

void CtIOWidget::retranslateTexts()
{
    // The first filling leaves every list without a selection until a listing sets it; a
    // later one keeps each list's value, so the layout stays as it is.
    setGroupTitle(QStringLiteral("IO%1").arg(m_channel));
    m_rows.retranslate(Table::NoItem);
}

void CtIOWidget::resizeWidget(int index)
{
    const CtRowTable &r = m_rows;
    switch (index) {
    case 0:
        setHeight(Table::bottomOf(r.row(WorkMode), Margin));
        break;
    case 1:
    case 2:
        onInterfaceChanged();
        if (index == 2)
            onReportMethodChanged();
        setHeight(Table::bottomOf(r.row(currentValue(Protocol) == QLatin1String(CustomProtocol)
                                            ? HighLevel
                                            : OutputResult),
                                  Margin));
        break;
    case 3:
        setHeight(Table::bottomOf(r.row(MappingCentre), Margin));
        break;
    default:
        // Nothing selected: the group collapses until a work mode is chosen.
        setHeight(0);
    }
}

void CtIOWidget::onWorkModeChanged(int index)
{
    // A work mode that no item carries (the unit's own value, shown as an extra item) lays
    // out as "NO": its row stays in view and shows it.
    if (index >= WorkModeCount)
        index = 0;
    if (index >= 0) {
        const WorkModeSets &sets = WorkModeTable[index];
        m_commonSet->setVisible(sets.common);
        m_outputSet->setVisible(sets.output);
        m_statusSet->setVisible(sets.status);
        m_inputSet->setVisible(sets.input);
    }
    resizeWidget(index);
    emit sigChangeLayout();
}

void CtIOWidget::onProtocolChanged()
{
    const QString protocol = currentValue(Protocol);
    const QString workMode = currentValue(WorkMode);
    if (protocol == QLatin1String(ModbusProtocol) && workMode != QLatin1String("0")) {
        for (const char *row : {DataFormat, LowLevel, HighLevel})
            m_rows.row(row)->setEnabled(false);
        setHeight(Table::bottomOf(m_rows.row(OutputResult), Margin));
    } else if (protocol == QLatin1String(CustomProtocol) &&
               (workMode == QLatin1String("1") || workMode == QLatin1String("2"))) {
        for (const char *row : {DataFormat, LowLevel, HighLevel})
            m_rows.row(row)->setEnabled(true);
        setHeight(Table::bottomOf(m_rows.row(HighLevel), Margin));
    } else {
        setHeight(Table::bottomOf(m_rows.row(WorkMode), Margin));
    }
    emit sigChangeLayout();
}

void CtIOWidget::onInterfaceChanged()
{
    setRowActive(SmsNumber, currentValue(Interface) == QLatin1String(SmsInterface));
}

void CtIOWidget::onReportMethodChanged()
{
    const QString method = currentValue(ReportMethod);
    setRowActive(QueryCommand, method == QLatin1String(SearchMethod));
    setRowActive(ReportInterval, method == QLatin1String(TimingMethod));
}

void CtIOWidget::setRowActive(const char *row, bool active) const
{
    m_rows.row(row)->setVisible(active);
    m_rows.row(row)->setEnabled(active);
}

QString CtIOWidget::currentValue(const char *row) const
{
    return m_rows.combo(row)->currentData().toString();
}

void CtIOWidget::setHeight(int height)
{
    resize(width(), height);
}
