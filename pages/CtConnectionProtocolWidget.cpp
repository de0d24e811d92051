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

void CtConnectionProtocolWidget::onWorkProtocolChanged()
{
    if (isProtocol()) {
        emit sigCloseCenterServer(false);
        m_protPanel->show();
        m_custPanel->hide();
    } else {
        applyDeviceModeRule();
        m_protPanel->hide();
        m_custPanel->show();
    }
    applyHeightRule(isCustom(), isClient(), isRegistrationOpen());
}

void CtConnectionProtocolWidget::onDeviceModeChanged()
{
    applyDeviceModeRule();
    applyHeightRule(isCustom(), isClient(), isRegistrationOpen());
}

void CtConnectionProtocolWidget::onRegistrationChanged()
{
    applyHeightRule(isCustom(), isClient(), isRegistrationOpen());
}

void CtConnectionProtocolWidget::applyDeviceModeRule()
{
    const bool server = isServer() && isCustom();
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

// The value of the list's current item: empty while none is current, the unit's own value
// while the extra item is, so neither reads as any of the catalogue's values.
QString CtConnectionProtocolWidget::currentValue(const char *key) const
{
    return m_rows.combo(key)->currentData().toString();
}

bool CtConnectionProtocolWidget::isProtocol() const
{
    return currentValue("workProtocol") == QLatin1String("PROT");
}

bool CtConnectionProtocolWidget::isCustom() const
{
    return currentValue("workProtocol") == QLatin1String("CUST");
}

bool CtConnectionProtocolWidget::isClient() const
{
    return currentValue("deviceMode") == QLatin1String("CLI");
}

bool CtConnectionProtocolWidget::isServer() const
{
    return currentValue("deviceMode") == QLatin1String("SVR");
}

bool CtConnectionProtocolWidget::isRegistrationOpen() const
{
    return currentValue("registrationAndHeartbeat") == QLatin1String("1");
}
