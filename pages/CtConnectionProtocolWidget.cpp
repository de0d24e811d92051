#include "CtConnectionProtocolWidget.h"

#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QGroupBox>
#include <iterator>

namespace {

enum Container
{
    GroupBox,
    ProtPanel,
    CustPanel,
    ClientPanel,
    ServerPanel,
};

const int custPanelWidth = 500;
const int custPanelHeight = 400;
const int rowGap = 5;

void coverChildren(QWidget *panel)
{
    const QRect rows = panel->childrenRect();
    panel->resize(rows.x() + rows.width(), rows.y() + rows.height());
}

} // namespace

CtConnectionProtocolWidget::CtConnectionProtocolWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    using Table = CtRowTable;
    // Registration order. Rows that share a place belong to panels never shown together.
    static const Table::Row rows[] = {
        {Table::ComboBox, "At+PROMODE=", "Protocol model:", QT_TR_NOOP("Work protocol:"), GroupBox,
         30, 20},
        {Table::ComboBox, "At+DEVMODE=", "Device model:", QT_TR_NOOP("Device Mode:"), CustPanel, 30,
         51},
        {Table::LineEdit, "AT+IDNT=", "Modem's ID number:", QT_TR_NOOP("DeviceID:"), ProtPanel, 30,
         51},
        {Table::ComboBox, "At+TRNPRO=", "Transfer protocol:", QT_TR_NOOP("Transport Protocol:"),
         CustPanel, 275, 51},
        {Table::LineEdit, "AT+PHON=", "Modem's Phone Number:", QT_TR_NOOP("Phone Number:"),
         ProtPanel, 275, 51},
        {Table::ComboBox, "AT+HEXLOGIN=", "Register And Keep Online Info Is Hex:",
         QT_TR_NOOP("Package Format:"), ClientPanel, 30, 113},
        {Table::LineEdit, "AT+LPORT=", "Listen on port:", QT_TR_NOOP("Monitor Port:"), ServerPanel,
         30, 82},
        {Table::ComboBox, "AT+STRAIGHT=", "Deliver Recved Tcp Data Directly:",
         QT_TR_NOOP("Deliver Received:"), ProtPanel, 30, 82},
        {Table::LineEdit, "AT+LINKRGST=", "Custom Keep Online Info:",
         QT_TR_NOOP("Heartbeat Package:"), ClientPanel, 30, 175},
        {Table::LineEdit, "AT+LINKRGSTREP=", "Custom Keep Onlinereply Info:",
         QT_TR_NOOP("Heartbeat Response:"), ClientPanel, 280, 175},
        {Table::ComboBox, "At+ENHRT=", "Registration and heart function:",
         QT_TR_NOOP("Registration And Heartbeat:"), ClientPanel, 30, 82},
        {Table::LineEdit, "AT+CONNRGST=", "Custom Register Info:",
         QT_TR_NOOP("Registration Package:"), ClientPanel, 30, 144},
        {Table::LineEdit, "AT+CONNRGSTREP=", "Custom Register reply Info:",
         QT_TR_NOOP("Registration Response:"), ClientPanel, 280, 144},
    };
    static const Table::Item transportItems[] = {{"TCP", "TCP"}, {"UDP", "UDP"}};
    static const Table::Item packageFormatItems[] = {{"Text", "0"}, {"Hex", "1"}};

    createPanels();
    m_rows.create(this, std::begin(rows), std::end(rows),
                  {groupBox(), m_protPanel, m_custPanel, m_clientPanel, m_serverPanel});
    for (QWidget *panel : {m_protPanel, m_clientPanel, m_serverPanel}) {
        coverChildren(panel);
    }
    Table::refill(m_rows.combo(TransportProtocol), std::begin(transportItems),
                  std::end(transportItems), nullptr);
    Table::refill(m_rows.combo(PackageFormat), std::begin(packageFormatItems),
                  std::end(packageFormatItems), nullptr);

    connect(m_rows.combo(WorkProtocol), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtConnectionProtocolWidget::onWorkProtocolChanged);
    connect(m_rows.combo(DeviceMode), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtConnectionProtocolWidget::onDeviceModeChanged);
    connect(m_rows.combo(RegistrationAndHeartbeat),
            &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtConnectionProtocolWidget::onRegistrationChanged);
}

void CtConnectionProtocolWidget::createPanels()
{
    m_protPanel = new QWidget(groupBox());
    m_custPanel = new QWidget(groupBox());
    m_custPanel->resize(custPanelWidth, custPanelHeight);
    m_clientPanel = new QWidget(m_custPanel);
    m_serverPanel = new QWidget(m_custPanel);
    for (QWidget *panel : {m_protPanel, m_custPanel, m_clientPanel, m_serverPanel}) {
        panel->hide();
    }
}

void CtConnectionProtocolWidget::retranslateTexts()
{
    using Table = CtRowTable;
    // "PROT" stays as it stands; the other item texts are translated.
    static const Table::Item workProtocolItems[] = {{"PROT", "PROT"}, {QT_TR_NOOP("CUST"), "CUST"}};
    static const Table::Item deviceModeItems[] = {{QT_TR_NOOP("CLI"), "CLI"},
                                                  {QT_TR_NOOP("SVR"), "SVR"}};
    static const Table::Item closeOpenItems[] = {{QT_TR_NOOP("Close"), "0"},
                                                 {QT_TR_NOOP("Open"), "1"}};
    static const Table::Item deliverItems[] = {{QT_TR_NOOP("Right"), "0"},
                                               {QT_TR_NOOP("False"), "1"}};
    const Table::Translate translate = &CtConnectionProtocolWidget::tr;

    // The first filling selects the first items and runs the handlers; a later one keeps
    // every choice, so the panels stay as they are and the height rule holds as before.
    Table::refill(m_rows.combo(WorkProtocol), std::begin(workProtocolItems),
                  std::end(workProtocolItems), translate);
    Table::refill(m_rows.combo(DeviceMode), std::begin(deviceModeItems), std::end(deviceModeItems),
                  translate);
    Table::refill(m_rows.combo(RegistrationAndHeartbeat), std::begin(closeOpenItems),
                  std::end(closeOpenItems), translate);
    Table::refill(m_rows.combo(DeliverReceived), std::begin(deliverItems), std::end(deliverItems),
                  translate);

    applyHeightRule(isCustom(), isClient(), isRegistrationOpen());

    setGroupTitle(tr("Connection agreement"));
    m_rows.setLabelTexts(translate);
}

void CtConnectionProtocolWidget::onWorkProtocolChanged(int index)
{
    if (index == 0) {
        emit sigCloseCenterServer(false);
        m_protPanel->show();
        m_custPanel->hide();
    } else {
        applyDeviceModeRule(m_rows.combo(DeviceMode)->currentIndex());
        m_protPanel->hide();
        m_custPanel->show();
    }
    applyHeightRule(index == 1, isClient(), isRegistrationOpen());
}

void CtConnectionProtocolWidget::onDeviceModeChanged(int index)
{
    applyDeviceModeRule(index);
    applyHeightRule(isCustom(), index == 0, isRegistrationOpen());
}

void CtConnectionProtocolWidget::onRegistrationChanged(int index)
{
    applyHeightRule(isCustom(), isClient(), index == 1);
}

void CtConnectionProtocolWidget::applyDeviceModeRule(int deviceModeIndex)
{
    const bool server = deviceModeIndex == 1 && isCustom();
    emit sigCloseCenterServer(server);
    m_clientPanel->setVisible(!server);
    m_serverPanel->setVisible(server);
}

// Rows below the height lie outside the group and are not seen.
void CtConnectionProtocolWidget::applyHeightRule(bool custom, bool client, bool registration)
{
    const bool expanded = custom && client && registration;
    resize(width(), expanded ? CtRowTable::bottomOf(m_rows.row(HeartbeatPackage), rowGap)
                             : collapsedHeight());
    emit sigCPChangeLayout();
}

int CtConnectionProtocolWidget::collapsedHeight() const
{
    return CtRowTable::bottomOf(m_rows.row(RegistrationAndHeartbeat), rowGap);
}

bool CtConnectionProtocolWidget::isCustom() const
{
    return m_rows.combo(WorkProtocol)->currentData().toString() == QLatin1String("CUST");
}

bool CtConnectionProtocolWidget::isClient() const
{
    return m_rows.combo(DeviceMode)->currentIndex() == 0;
}

bool CtConnectionProtocolWidget::isRegistrationOpen() const
{
    return m_rows.combo(RegistrationAndHeartbeat)->currentData().toString() == QLatin1String("1");
}
