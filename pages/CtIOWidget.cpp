#include "CtIOWidget.h"

#include "CtParametersManager.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>
#include <iterator>

namespace {
// Rows in creation (and write) order.
enum Row
{
    WorkMode,
    Protocol,
    Interface,
    SmsNumber,
    ReportMethod,
    QueryCommand,
    ReportInterval,
    OutputResult,
    DataFormat,
    HighLevel,
    LowLevel,
    MappingCentre
};

// Row containers, as handed to CtRowTable::create.
enum Parent
{
    Content,
    CommonSet,
    OutputSet,
    StatusSet,
    InputSet
};

const int Margin = 5;

using Table = CtRowTable;

// Rows that share a place belong to containers never shown together.
const Table::Row rowTable[] = {
    {Table::ComboBox, "AT+DIOWORKMODE=%1,",
     "DIO%1 workmode:", QT_TRANSLATE_NOOP("CtIOWidget", "I/O%1:"), Content, 30, 20},
    {Table::ComboBox, "AT+DIOPRO=%1,",
     "DIO%1 protocol:", QT_TRANSLATE_NOOP("CtIOWidget", "Protocol:"), CommonSet, 275, 20},
    {Table::ComboBox, "AT+DIOINTFACE=%1,",
     "DIO%1 interface:", QT_TRANSLATE_NOOP("CtIOWidget", "Interface:"), CommonSet, 30, 51},
    {Table::LineEdit, "AT+DIOSMSNO=%1,",
     "DIO%1 SMS number:", QT_TRANSLATE_NOOP("CtIOWidget", "Receiving Number:"), CommonSet, 275, 51},
    {Table::ComboBox, "AT+DIOREPMETHOD=%1,", "DIO%1 reported methods:",
     QT_TRANSLATE_NOOP("CtIOWidget", "Report Method:"), InputSet, 30, 82},
    {Table::LineEdit, "AT+DIOQUERYCMD=%1,",
     "DIO%1 query command:", QT_TRANSLATE_NOOP("CtIOWidget", "Inquire Order:"), InputSet, 275, 82},
    {Table::LineEdit, "AT+DIOREPTIMES=%1,", "DIO%1 reported times:",
     QT_TRANSLATE_NOOP("CtIOWidget", "Report Interval:"), InputSet, 275, 82},
    {Table::LineEdit, "AT+DIOOUTPUTRSP=%1,", "DIO%1 output control result:",
     QT_TRANSLATE_NOOP("CtIOWidget", "ControlReponse:"), OutputSet, 30, 82},
    {Table::ComboBox, "AT+DIODATAFMT=%1,",
     "The DIO%1 data format:", QT_TRANSLATE_NOOP("CtIOWidget", "Data Format:"), CommonSet, 30, 113},
    {Table::LineEdit, "AT+DIOHIGHINFO=%1,", "DIO%1 high level information:",
     QT_TRANSLATE_NOOP("CtIOWidget", "High Level:"), CommonSet, 30, 144},
    {Table::LineEdit, "AT+DIOLOWINFO=%1,", "DIO%1 low level information:",
     QT_TRANSLATE_NOOP("CtIOWidget", "Short Level:"), CommonSet, 280, 144},
    {Table::ComboBox, "AT+DIOMAPC=%1,", "DIO%1 and mapping center:",
     QT_TRANSLATE_NOOP("CtIOWidget", "CorrespndenceCenter:"), StatusSet, 30, 51},
};

const Table::Item dataFormatItems[] = {{"Text", "0"}, {"Hex", "1"}};

// The translated lists, rebuilt on every language change. The work mode carries
// numbers, every other list text.
struct TranslatedList
{
    int row;
    QVector<Table::Item> items;
};

const QVector<TranslatedList> &translatedLists()
{
    static const QVector<TranslatedList> lists = {
        {WorkMode,
         {{QT_TRANSLATE_NOOP("CtIOWidget", "NO"), 0},
          {QT_TRANSLATE_NOOP("CtIOWidget", "Input"), 1},
          {QT_TRANSLATE_NOOP("CtIOWidget", "Output"), 2},
          {QT_TRANSLATE_NOOP("CtIOWidget", "Status"), 3}}},
        {Protocol,
         {{QT_TRANSLATE_NOOP("CtIOWidget", "modbus"), "0"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "cust"), "1"}}},
        {Interface,
         {{QT_TRANSLATE_NOOP("CtIOWidget", "interface 1"), "0"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "interface 2"), "1"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "Internet"), "2"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "SMS"), "3"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "ALL"), "4"}}},
        {ReportMethod,
         {{QT_TRANSLATE_NOOP("CtIOWidget", "search"), "0"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "timing"), "1"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "level Change"), "2"}}},
        {MappingCentre,
         {{QT_TRANSLATE_NOOP("CtIOWidget", "ALL center"), "0"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "first center"), "1"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "second center"), "2"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "third center"), "3"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "fourth center"), "4"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "fifth center"), "5"},
          {QT_TRANSLATE_NOOP("CtIOWidget", "All not"), "6"}}},
    };
    return lists;
}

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

const int SmsInterface = 3;
const int SearchMethod = 0;
const int TimingMethod = 1;
} // namespace

CtIOWidget::CtIOWidget(int width, int height, QWidget *parent, int channel)
    : CtBaseGroupBoxWidget(width, height, parent), m_channel(channel)
{
    createContainers();
    m_rows.create(this, std::begin(rowTable), std::end(rowTable),
                  {groupBox(), m_commonSet, m_outputSet, m_statusSet, m_inputSet},
                  CtParametersManager::DeviceRx300, m_channel);
    setRowActive(SmsNumber, false);
    Table::refill(m_rows.combo(DataFormat), std::begin(dataFormatItems), std::end(dataFormatItems),
                  nullptr);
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
    for (const TranslatedList &list : translatedLists())
        Table::refill(m_rows.combo(list.row), list.items.constData(),
                      list.items.constData() + list.items.size(), &CtIOWidget::tr, Table::NoItem);
    setGroupTitle(QStringLiteral("IO%1").arg(m_channel));
    m_rows.setLabelTexts(&CtIOWidget::tr);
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
        onInterfaceChanged(r.combo(Interface)->currentIndex());
        if (index == 2)
            onReportMethodChanged(r.combo(ReportMethod)->currentIndex());
        setHeight(Table::bottomOf(
            r.row(currentValue(Protocol) == QLatin1String("1") ? HighLevel : OutputResult),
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

void CtIOWidget::onProtocolChanged(int index)
{
    const QString workMode = currentValue(WorkMode);
    if (index == 0 && workMode != QLatin1String("0")) {
        for (int row : {DataFormat, LowLevel, HighLevel})
            m_rows.row(row)->setEnabled(false);
        setHeight(Table::bottomOf(m_rows.row(OutputResult), Margin));
    } else if (index == 1 && (workMode == QLatin1String("1") || workMode == QLatin1String("2"))) {
        for (int row : {DataFormat, LowLevel, HighLevel})
            m_rows.row(row)->setEnabled(true);
        setHeight(Table::bottomOf(m_rows.row(HighLevel), Margin));
    } else {
        setHeight(Table::bottomOf(m_rows.row(WorkMode), Margin));
    }
    emit sigChangeLayout();
}

void CtIOWidget::onInterfaceChanged(int index)
{
    setRowActive(SmsNumber, index == SmsInterface);
}

void CtIOWidget::onReportMethodChanged(int index)
{
    setRowActive(QueryCommand, index == SearchMethod);
    setRowActive(ReportInterval, index == TimingMethod);
}

void CtIOWidget::setRowActive(int row, bool active) const
{
    m_rows.row(row)->setVisible(active);
    m_rows.row(row)->setEnabled(active);
}

QString CtIOWidget::currentValue(int row) const
{
    return m_rows.combo(row)->currentData().toString();
}

void CtIOWidget::setHeight(int height)
{
    resize(width(), height);
}
