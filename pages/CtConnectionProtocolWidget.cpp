#include "CtConnectionProtocolWidget.h"

#include "CtLayoutValues.h"
#include "PxLabelAndComboBox.h"

#include <QGroupBox>
#include <iterator>

namespace {

const int Margin = 5;

using Values = CtLayoutValues;

const char WorkProtocol[] = "workProtocol";
const char DeviceMode[] = "deviceMode";
const char DeviceId[] = "deviceId";
const char TransportProtocol[] = "transportProtocol";
const char PhoneNumber[] = "phoneNumber";
const char PackageFormat[] = "packageFormat";
const char MonitorPort[] = "monitorPort";
const char DeliverReceived[] = "deliverReceived";
const char HeartbeatPackage[] = "heartbeatPackage";
const char HeartbeatResponse[] = "heartbeatResponse";
const char Registration[] = "registrationAndHeartbeat";
const char RegistrationPackage[] = "registrationPackage";
const char RegistrationResponse[] = "registrationResponse";

// The choices whose change may show or hide a row.
const char *const LayoutRows[] = {WorkProtocol, DeviceMode, Registration};

} // namespace

CtConnectionProtocolWidget::CtConnectionProtocolWidget(int width, int height, QWidget *parent)
    : CtBaseGroupBoxWidget(width, height, parent)
{
    // Rows that share a place are never shown together.
    static const CtRowTable::Place places[] = {
        {WorkProtocol, 0, 30, 20},
        {DeviceMode, 0, 30, 51},
        {DeviceId, 0, 30, 51},
        {TransportProtocol, 0, 275, 51},
        {PhoneNumber, 0, 275, 51},
        {PackageFormat, 0, 30, 113},
        {MonitorPort, 0, 30, 82},
        {DeliverReceived, 0, 30, 82},
        {HeartbeatPackage, 0, 30, 175},
        {HeartbeatResponse, 0, 280, 175},
        {Registration, 0, 30, 82},
        {RegistrationPackage, 0, 30, 144},
        {RegistrationResponse, 0, 280, 144},
    };

    m_rows.create(this, std::begin(places), std::end(places), {groupBox()});
    for (const char *row : LayoutRows) {
        connect(m_rows.combo(row), &PxLabelAndComboBox::sigComboBoxCurrentIndexChange, this,
                &CtConnectionProtocolWidget::onLayoutValueChanged);
    }
    onLayoutValueChanged();
}

void CtConnectionProtocolWidget::retranslateTexts()
{
    // The first filling selects the first items and runs the handlers; a later one keeps
    // every choice, so the rows and the height stay as they are.
    m_rows.retranslate();
    setGroupTitle(tr("Connection agreement"));
}

void CtConnectionProtocolWidget::onLayoutValueChanged()
{
    emit sigCloseCenterServer(isServer());
    resize(width(), m_rows.showOnly(shownRows(), Margin));
    emit sigCPChangeLayout();
}

// PROT shows the unit's identity. CUST shows the device mode and transport and then, for a
// server, its monitor port, or else the registration choice, and for a client with
// registration open the registration and heartbeat packages and their format. A protocol no
// item carries (nothing selected, or the unit's own value) shows its own row only.
QVector<const char *> CtConnectionProtocolWidget::shownRows() const
{
    if (isValue(WorkProtocol, Values::WorkProtocol::Prot)) {
        return {WorkProtocol, DeviceId, PhoneNumber, DeliverReceived};
    }
    if (!isValue(WorkProtocol, Values::WorkProtocol::Cust)) {
        return {WorkProtocol};
    }
    QVector<const char *> rows = {WorkProtocol, DeviceMode, TransportProtocol};
    if (isServer()) {
        rows.append(MonitorPort);
        return rows;
    }
    rows.append(Registration);
    if (isValue(DeviceMode, Values::DeviceMode::Client) &&
        isValue(Registration, Values::Registration::Open)) {
        rows << PackageFormat << RegistrationPackage << RegistrationResponse << HeartbeatPackage
             << HeartbeatResponse;
    }
    return rows;
}

// Compares the value of the list's current item: empty while none is current, the unit's own
// value while the extra item is, so neither reads as any of the catalogue's values.
bool CtConnectionProtocolWidget::isValue(const char *key, const char *value) const
{
    return m_rows.combo(key)->currentData().toString() == QLatin1String(value);
}

bool CtConnectionProtocolWidget::isServer() const
{
    return isValue(WorkProtocol, Values::WorkProtocol::Cust) &&
           isValue(DeviceMode, Values::DeviceMode::Server);
}
