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
    // Rows that share a place belong to panels never shown together.
    static const CtRowTable::Place places[] = {
        {"workProtocol", GroupBox, 30, 20},
        {"deviceMode", CustPanel, 30, 51},
        {"deviceId", ProtPanel, 30, 51},
        {"transportProtocol", CustPanel, 275, 51},
        {"phoneNumber", ProtPanel, 275, 51},
        {"packageFormat", ClientPanel, 30, 113},
        {"monitorPort", ServerPanel, 30, 82},
        {"deliverReceived", ProtPanel, 30, 82},
        {"heartbeatPackage", ClientPanel, 30, 175},
        {"heartbeatResponse", ClientPanel, 280, 175},
        {"registrationAndHeartbeat", ClientPanel, 30, 82},
        {"registrationPackage", ClientPanel, 30, 144},
        {"registrationResponse", ClientPanel, 280, 144},
    };

    createPanels();
    m_rows.create(this, std::begin(places), std::end(places),
                  {groupBox(), m_protPanel, m_custPanel, m_clientPanel, m_serverPanel});
    for (QWidget *panel : {m_protPanel, m_clientPanel, m_serverPanel}) {
        coverChildren(panel);
    }

    connect(m_rows.combo("workProtocol"), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtConnectionProtocolWidget::onWorkProtocolChanged);
    connect(m_rows.combo("deviceMode"), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
            &CtConnectionProtocolWidget::onDeviceModeChanged);
    connect(m_rows.combo("registrationAndHeartbeat"),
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
    // The first filling selects the first items and runs the handlers; a later one keeps
    // every choice, so the panels stay as they are and the height rule holds as before.
    m_rows.retranslate();

    applyHeightRule(isCustom(), isClient(), isRegistrationOpen());

    setGroupTitle(tr("Connection agreement"));
}

void CtConnectionProtocolWidget::onWorkProtocolChanged(int index)
{
    if (index == 0) {
        emit sigCloseCenterServer(false);
        m_protPanel->show();
        m_custPanel->hide();
    } else {
        applyDeviceModeRule(m_rows.combo("deviceMode")->currentIndex());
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
    resize(width(), expanded ? CtRowTable::bottomOf(m_rows.row("heartbeatPackage"), rowGap)
                             : collapsedHeight());
    emit sigCPChangeLayout();
}

int CtConnectionProtocolWidget::collapsedHeight() const
{
    return CtRowTable::bottomOf(m_rows.row("registrationAndHeartbeat"), rowGap);
}

bool CtConnectionProtocolWidget::isCustom() const
{
    return m_rows.combo("workProtocol")->currentData().toString() == QLatin1String("CUST");
}

bool CtConnectionProtocolWidget::isClient() const
{
    return m_rows.combo("deviceMode")->currentIndex() == 0;
}

bool CtConnectionProtocolWidget::isRegistrationOpen() const
{
    return m_rows.combo("registrationAndHeartbeat")->currentData().toString() == QLatin1String("1");
}
