#include "CtIOWidget.h"

#include "CtParametersManager.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>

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

// Row parents, as handed to CtParameterRows::create.
enum Parent
{
    Content,
    CommonSet,
    OutputSet,
    StatusSet,
    InputSet
};

const char Context[] = "CtIOWidget";
const int Margin = 5;

const QVector<CtParameterRowEntry> &rowTable()
{
    using S = CtParameterRowEntry;
    static const QVector<S> table = {
        {S::ComboBox, QT_TRANSLATE_NOOP("CtIOWidget", "I/O%1:"),
         "DIO%1 workmode:", "AT+DIOWORKMODE=%1,", Content},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtIOWidget", "Protocol:"),
         "DIO%1 protocol:", "AT+DIOPRO=%1,", CommonSet},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtIOWidget", "Interface:"),
         "DIO%1 interface:", "AT+DIOINTFACE=%1,", CommonSet},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtIOWidget", "Receiving Number:"),
         "DIO%1 SMS number:", "AT+DIOSMSNO=%1,", CommonSet},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtIOWidget", "Report Method:"),
         "DIO%1 reported methods:", "AT+DIOREPMETHOD=%1,", InputSet},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtIOWidget", "Inquire Order:"),
         "DIO%1 query command:", "AT+DIOQUERYCMD=%1,", InputSet},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtIOWidget", "Report Interval:"),
         "DIO%1 reported times:", "AT+DIOREPTIMES=%1,", InputSet},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtIOWidget", "ControlReponse:"),
         "DIO%1 output control result:", "AT+DIOOUTPUTRSP=%1,", OutputSet},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtIOWidget", "Data Format:"),
         "The DIO%1 data format:", "AT+DIODATAFMT=%1,", CommonSet},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtIOWidget", "High Level:"),
         "DIO%1 high level information:", "AT+DIOHIGHINFO=%1,", CommonSet},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtIOWidget", "Short Level:"),
         "DIO%1 low level information:", "AT+DIOLOWINFO=%1,", CommonSet},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtIOWidget", "CorrespndenceCenter:"),
         "DIO%1 and mapping center:", "AT+DIOMAPC=%1,", StatusSet},
    };
    return table;
}

// The translated lists, rebuilt on every language change. The work mode carries
// numbers, every other list text.
struct TranslatedList
{
    int row;
    QVector<CtParameterChoice> choices;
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
    m_rows.create(this, rowTable(), {groupBox(), m_commonSet, m_outputSet, m_statusSet, m_inputSet},
                  CtParametersManager::DeviceRx300, m_channel);
    setRowActive(SmsNumber, false);
    m_rows.refill(DataFormat, {{"Text", "0"}, {"Hex", "1"}});
    layOutRows();

    connect(m_rows.comboBox(WorkMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onWorkModeChanged);
    connect(m_rows.comboBox(Protocol), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onProtocolChanged);
    connect(m_rows.comboBox(Interface), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtIOWidget::onInterfaceChanged);
    connect(m_rows.comboBox(ReportMethod), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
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

void CtIOWidget::layOutRows()
{
    const CtParameterRows &r = m_rows;
    r.row(WorkMode)->move(30, 20);
    CtParameterRows::placeRightOf(r.row(Protocol), r.row(WorkMode));
    CtParameterRows::placeBelow(r.row(Interface), r.row(WorkMode));
    r.row(MappingCentre)->move(r.row(Interface)->pos());
    CtParameterRows::placeRightOf(r.row(SmsNumber), r.row(Interface));
    CtParameterRows::placeBelow(r.row(ReportMethod), r.row(Interface));
    CtParameterRows::placeRightOf(r.row(QueryCommand), r.row(ReportMethod));
    r.row(ReportInterval)->move(r.row(QueryCommand)->pos());
    CtParameterRows::placeBelow(r.row(OutputResult), r.row(Interface));
    CtParameterRows::placeBelow(r.row(DataFormat), r.row(OutputResult));
    CtParameterRows::placeBelow(r.row(HighLevel), r.row(DataFormat));
    CtParameterRows::placeRightOf(r.row(LowLevel), r.row(HighLevel));

    // The containers lie at their parents' origin, so they enclose every row.
    const QSize enclosing(width(), CtParameterRows::bottomOf(r.row(HighLevel), Margin));
    for (QWidget *set : {m_commonSet, m_outputSet, m_statusSet, m_inputSet})
        set->setGeometry(QRect(QPoint(0, 0), enclosing));
}

void CtIOWidget::retranslateTexts()
{
    for (const TranslatedList &list : translatedLists()) {
        m_rows.refill(list.row, list.choices, Context);
        m_rows.comboBox(list.row)->setCurrentIndex(-1);
        if (list.row == WorkMode)
            resizeWidget(m_rows.comboBox(WorkMode)->currentIndex());
    }
    setGroupTitle(QStringLiteral("IO%1").arg(m_channel));
    m_rows.retranslate(Context);
}

void CtIOWidget::resizeWidget(int index)
{
    const CtParameterRows &r = m_rows;
    switch (index) {
    case 0:
        setHeight(CtParameterRows::bottomOf(r.row(WorkMode), Margin));
        break;
    case 1:
    case 2:
        onInterfaceChanged(r.comboBox(Interface)->currentIndex());
        if (index == 2)
            onReportMethodChanged(r.comboBox(ReportMethod)->currentIndex());
        setHeight(CtParameterRows::bottomOf(
            r.row(currentValue(Protocol) == QLatin1String("1") ? HighLevel : OutputResult),
            Margin));
        break;
    case 3:
        setHeight(CtParameterRows::bottomOf(r.row(MappingCentre), Margin));
        break;
    default:
        // Nothing selected: the group collapses until a work mode is chosen.
        setHeight(0);
    }
}

void CtIOWidget::onWorkModeChanged(int index)
{
    if (index >= 0 && index < WorkModeCount) {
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
        setHeight(CtParameterRows::bottomOf(m_rows.row(OutputResult), Margin));
    } else if (index == 1 && (workMode == QLatin1String("1") || workMode == QLatin1String("2"))) {
        for (int row : {DataFormat, LowLevel, HighLevel})
            m_rows.row(row)->setEnabled(true);
        setHeight(CtParameterRows::bottomOf(m_rows.row(HighLevel), Margin));
    } else {
        setHeight(CtParameterRows::bottomOf(m_rows.row(WorkMode), Margin));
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
    return m_rows.comboBox(row)->currentData().toString();
}

void CtIOWidget::setHeight(int height)
{
    resize(width(), height);
}
