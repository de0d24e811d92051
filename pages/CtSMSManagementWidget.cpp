/*
 * Builds the four SMS rows from a table and lets the configuration list decide how many of them
 * show. Each index change of that list runs onSmsConfigurationChanged(), which picks the visible
 * keys and fits the group's height to them.
 */
#include "CtSMSManagementWidget.h"

#include "CtLayoutValues.h"
#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int Margin = 5;

using Table = CtRowTable;

const char Configuration[] = "smsConfiguration";
const char Reply[] = "smsReply";
const char Password[] = "smsPassword";
const char Administrator[] = "smsAdministrator";

const Table::Place places[] = {
    {Configuration, 0, 30, 20},
    {Reply, 0, 275, 20},
    {Password, 0, 30, 51},
    {Administrator, 0, 30, 82},
};

} // namespace

CtSMSManagementWidget::CtSMSManagementWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
    // Connected after create(), so index changes during the first filling do not reach the slot;
    // the direct call below sets the initial state instead.
    connect(m_rows.combo(Configuration), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtSMSManagementWidget::onSmsConfigurationChanged);
    onSmsConfigurationChanged();
}

void CtSMSManagementWidget::retranslateTexts()
{
    setGroupTitle(tr("SMS Management"));
    m_rows.retranslate();
}

// Password and administrator only matter while configuration by SMS is open; a cleared list
// and the unit's own value show them too, as neither is "Close".
void CtSMSManagementWidget::onSmsConfigurationChanged()
{
    const bool open = m_rows.combo(Configuration)->currentData().toString() !=
                      QLatin1String(CtLayoutValues::SmsConfiguration::Close);
    const QVector<const char *> shown =
        open ? QVector<const char *>{Configuration, Reply, Password, Administrator}
             : QVector<const char *>{Configuration, Reply};
    // Configuration and reply share y 20, so with rows of equal height the closed group is 82 - 20
    // = 62 lower than the open one.
    resize(width(), m_rows.showOnly(shown, Margin));
}
