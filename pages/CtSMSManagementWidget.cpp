#include "CtSMSManagementWidget.h"

#include "CtControlInformation.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"

#include <QGroupBox>
#include <QLineEdit>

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

const char Context[] = "CtSMSManagementWidget";
const int Closed = 0;

const QVector<CtParameterRowEntry> &rowTable()
{
    using S = CtParameterRowEntry;
    static const QVector<S> table = {
        {S::ComboBox, QT_TRANSLATE_NOOP("CtSMSManagementWidget", "SMS Setting:"),
         "DTU SMS configure fun:", "AT+SMSCF=", Content},
        {S::ComboBox, QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Return SMS Result:"),
         "DTU SMS reply or not:", "AT+SMSISREPLY=", Content},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtSMSManagementWidget", "SMS Password:"),
         "DTU SMS configure password:", "AT+SMSCPW=", DetailPanel},
        {S::LineEdit, QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Administrator Number:"),
         "DTU SMS administrator number:", "AT+SMSADMNUM=", DetailPanel},
    };
    return table;
}

const QVector<CtParameterChoice> ConfigurationChoices = {
    {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Close"), "0"},
    {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Open"), "1"}};
const QVector<CtParameterChoice> ReplyChoices = {
    {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "No Return"), "0"},
    {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Return"), "1"}};
} // namespace

CtSMSManagementWidget::CtSMSManagementWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    m_detailPanel = new QWidget(groupBox());
    m_rows.create(this, rowTable(), {groupBox(), m_detailPanel},
                  CtControlInformation::AllDeviceTypes);
    m_rows.lineEdit(Password)->lineEdit()->setEchoMode(QLineEdit::Password);
    connect(m_rows.comboBox(Configuration), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange,
            this, &CtSMSManagementWidget::onSmsConfigurationChanged);

    m_rows.row(Configuration)->move(30, 20);
    CtParameterRows::placeRightOf(m_rows.row(Reply), m_rows.row(Configuration));
    CtParameterRows::placeBelow(m_rows.row(Password), m_rows.row(Configuration));
    CtParameterRows::placeBelow(m_rows.row(Administrator), m_rows.row(Password));
    m_detailPanel->resize(width, CtParameterRows::bottomOf(m_rows.row(Administrator), 20));
}

void CtSMSManagementWidget::retranslateTexts()
{
    m_rows.refill(Configuration, ConfigurationChoices, Context);
    m_rows.refill(Reply, ReplyChoices, Context);
    setGroupTitle(tr("SMS Management"));
    m_rows.retranslate(Context);
}

void CtSMSManagementWidget::onSmsConfigurationChanged(int index)
{
    // Password and administrator only matter while configuration by SMS is open;
    // a cleared list (-1) shows them too.
    const bool open = index != Closed;
    m_detailPanel->setEnabled(open);
    m_detailPanel->setVisible(open);
    const int lastRow = open ? Administrator : Configuration;
    resize(width(), CtParameterRows::bottomOf(m_rows.row(lastRow), open ? 20 : 5));
}
