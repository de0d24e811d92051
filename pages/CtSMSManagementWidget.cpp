#include "CtSMSManagementWidget.h"

#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>
#include <iterator>

namespace {
enum Parent
{
    Content,
    DetailPanel
};

const char Closed[] = "0";

using Table = CtRowTable;

const char Configuration[] = "smsConfiguration";
const char Administrator[] = "smsAdministrator";

const Table::Place places[] = {
    {Configuration, Content, 30, 20},
    {"smsReply", Content, 275, 20},
    {"smsPassword", DetailPanel, 30, 51},
    {Administrator, DetailPanel, 30, 82},
};
} // namespace

CtSMSManagementWidget::CtSMSManagementWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_detailPanel = new QWidget(groupBox());
    m_rows.create(this, std::begin(places), std::end(places), {groupBox(), m_detailPanel});
    connect(m_rows.combo(Configuration), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtSMSManagementWidget::onSmsConfigurationChanged);
    m_detailPanel->resize(width, Table::bottomOf(m_rows.row(Administrator), 20));
}

void CtSMSManagementWidget::retranslateTexts()
{
    setGroupTitle(tr("SMS Management"));
    m_rows.retranslate();
}

void CtSMSManagementWidget::onSmsConfigurationChanged()
{
    // Password and administrator only matter while configuration by SMS is open;
    // a cleared list (-1) shows them too.
    const bool open =
        m_rows.combo(Configuration)->currentData().toString() != QLatin1String(Closed);
    m_detailPanel->setEnabled(open);
    m_detailPanel->setVisible(open);
    const char *lastRow = open ? Administrator : Configuration;
    resize(width(), Table::bottomOf(m_rows.row(lastRow), open ? 20 : 5));
}
