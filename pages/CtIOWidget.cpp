#include "CtIOWidget.h"

#include "CtLayoutValues.h"
#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {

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
using Values = CtLayoutValues;

// Rows that share a place are never shown together.
const Table::Place places[] = {
    {WorkMode, 0, 30, 20},        {Protocol, 0, 275, 20},    {Interface, 0, 30, 51},
    {SmsNumber, 0, 275, 51},      {ReportMethod, 0, 30, 82}, {QueryCommand, 0, 275, 82},
    {ReportInterval, 0, 275, 82}, {OutputResult, 0, 30, 82}, {DataFormat, 0, 30, 113},
    {HighLevel, 0, 30, 144},      {LowLevel, 0, 280, 144},   {MappingCentre, 0, 30, 51},
};

// The values whose change may show or hide a row.
const char *const LayoutRows[] = {WorkMode, Protocol, Interface, ReportMethod};

} // namespace

CtIOWidget::CtIOWidget(int width, int height, QWidget *parent, int channel)
    : CtBaseGroupBoxWidget(width, height, parent), m_channel(channel)
{
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()}, m_channel);
    for (const char *row : LayoutRows) {
        connect(m_rows.combo(row), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
                &CtIOWidget::onLayoutValueChanged);
    }
    onLayoutValueChanged();
}

void CtIOWidget::retranslateTexts()
{
    // The first filling leaves every list without a selection until a listing sets it; a
    // later one keeps each list's value, so the layout stays as it is.
    setGroupTitle(QStringLiteral("IO%1").arg(m_channel));
    m_rows.retranslate(Table::NoItem);
}

void CtIOWidget::onLayoutValueChanged()
{
    resize(width(), m_rows.showOnly(shownRows(), Margin));
    emit sigChangeLayout();
}

// No work mode selected shows nothing, not even the work-mode row. A work mode that no item
// carries (the unit's own value, shown as an extra item) lays out as "NO": its row stays in
// view and shows it.
QVector<const char *> CtIOWidget::shownRows() const
{
    const QString workMode = currentValue(WorkMode);
    if (workMode.isEmpty()) {
        return {};
    }
    const bool input = workMode == QLatin1String(Values::DioWorkMode::Input);
    const bool output = workMode == QLatin1String(Values::DioWorkMode::Output);
    if (workMode == QLatin1String(Values::DioWorkMode::Status)) {
        return {WorkMode, MappingCentre};
    }
    if (!input && !output) {
        return {WorkMode};
    }

    QVector<const char *> rows = {WorkMode, Protocol, Interface};
    if (currentValue(Interface) == QLatin1String(Values::DioInterface::Sms)) {
        rows.append(SmsNumber);
    }
    if (input) {
        rows.append(ReportMethod);
        const QString method = currentValue(ReportMethod);
        if (method == QLatin1String(Values::DioReportMethod::Search)) {
            rows.append(QueryCommand);
        } else if (method == QLatin1String(Values::DioReportMethod::Timing)) {
            rows.append(ReportInterval);
        }
    } else {
        rows.append(OutputResult);
    }
    if (currentValue(Protocol) == QLatin1String(Values::DioProtocol::Cust)) {
        rows << DataFormat << HighLevel << LowLevel;
    }
    return rows;
}

QString CtIOWidget::currentValue(const char *row) const
{
    return m_rows.combo(row)->currentData().toString();
}
