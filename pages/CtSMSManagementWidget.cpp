#include "CtSMSManagementWidget.h"

#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"

#include <QGroupBox>
#include <QLineEdit>
#include <iterator>

namespace {
enum Row
{
    Configuration,
    Reply,
    Password,
    Administrator
};

enum Parent
{
    Content,
    DetailPanel
};

const int Closed = 0;

using Table = CtRowTable;

const Table::Row rowTable[] = {
    {Table::ComboBox, "AT+SMSCF=", "DTU SMS configure fun:",
     QT_TRANSLATE_NOOP("CtSMSManagementWidget", "SMS Setting:"), Content, 30, 20},
    {Table::ComboBox, "AT+SMSISREPLY=", "DTU SMS reply or not:",
     QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Return SMS Result:"), Content, 275, 20},
    {Table::LineEdit, "AT+SMSCPW=", "DTU SMS configure password:",
     QT_TRANSLATE_NOOP("CtSMSManagementWidget", "SMS Password:"), DetailPanel, 30, 51},
    {Table::LineEdit, "AT+SMSADMNUM=", "DTU SMS administrator number:",
     QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Administrator Number:"), DetailPanel, 30, 82},
};

const Table::Item ConfigurationItems[] = {
    {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Close"), "0"},
    {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Open"), "1"}};
const Table::Item ReplyItems[] = {{QT_TRANSLATE_NOOP("CtSMSManagementWidget", "No Return"), "0"},
                                  {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Return"), "1"}};
} // namespace

CtSMSManagementWidget::CtSMSManagementWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_detailPanel = new QWidget(groupBox());
    m_rows.create(this, std::begin(rowTable), std::end(rowTable), {groupBox(), m_detailPanel});
    m_rows.edit(Password)->lineEdit()->setEchoMode(QLineEdit::Password);
    connect(m_rows.combo(Configuration), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtSMSManagementWidget::onSmsConfigurationChanged);
    m_detailPanel->resize(width, Table::bottomOf(m_rows.row(Administrator), 20));
}

void CtSMSManagementWidget::retranslateTexts()
{
    const Table::Translate translate = &CtSMSManagementWidget::tr;
    Table::refill(m_rows.combo(Configuration), std::begin(ConfigurationItems),
                  std::end(ConfigurationItems), translate);
    Table::refill(m_rows.combo(Reply), std::begin(ReplyItems), std::end(ReplyItems), translate);
    setGroupTitle(tr("SMS Management"));
    m_rows.setLabelTexts(translate);
}

void CtSMSManagementWidget::onSmsConfigurationChanged(int index)
{
    // Password and administrator only matter while configuration by SMS is open;
    // a cleared list (-1) shows them too.
    const bool open = index != Closed;
    m_detailPanel->setEnabled(open);
    m_detailPanel->setVisible(open);
    const int lastRow = open ? Administrator : Configuration;
    resize(width(), Table::bottomOf(m_rows.row(lastRow), open ? 20 : 5));
}
