#include "CtConnectionParameterSettingsWidget.h"

#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int rowGap = 5;

} // namespace

CtConnectionParameterSettingsWidget::CtConnectionParameterSettingsWidget(int width, int height,
                                                                         QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    static const Table::Row rows[] = {
        {Table::LineEdit, "AT+RDLWT=", "Wait Time Between Dial Failures:",
         QT_TR_NOOP("Reconnection Interval:"), 0, 30, 20},
        {Table::LineEdit,
         "AT+RETRY=", "Link Fail Retry Times:", QT_TR_NOOP("Number Of Reconnections:"), 0, 30, 51},
        {Table::ComboBox, "AT+RETMAIN=", "Should Return To Main Server:",
         QT_TR_NOOP("Back Main Center:"), 0, 30, 82},
    };
    m_rows.create(this, std::begin(rows), std::end(rows), {groupBox()});
    connect(this, &CtConnectionParameterSettingsWidget::sigChangeConnectionParameter, this,
            &CtConnectionParameterSettingsWidget::onServerCountChanged);
}

void CtConnectionParameterSettingsWidget::retranslateTexts()
{
    static const CtRowTable::Item returnItems[] = {{QT_TR_NOOP("Not return"), "0"},
                                                   {QT_TR_NOOP("Return"), "1"}};
    CtRowTable::refill(m_rows.combo(ReturnToMain), std::begin(returnItems), std::end(returnItems),
                       &CtConnectionParameterSettingsWidget::tr);
    applyTitle();
    m_rows.setLabelTexts(&CtConnectionParameterSettingsWidget::tr);
}

// The group is the last of its page, so nothing below it needs re-stacking.
void CtConnectionParameterSettingsWidget::onServerCountChanged(int count)
{
    m_serverCount = count;
    const bool manyServers = count > 1;
    m_rows.row(ReturnToMain)->setVisible(!manyServers);
    resize(width(),
           CtRowTable::bottomOf(m_rows.row(manyServers ? Reconnections : ReturnToMain), rowGap));
    applyTitle();
}

void CtConnectionParameterSettingsWidget::applyTitle()
{
    setGroupTitle(m_serverCount > 1 ? tr("Many Connection Parameter Settings Widget")
                                    : tr("Connection Parameter Settings Widget"));
}
