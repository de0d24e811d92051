#include "CtSerialPortConfigurationWidget.h"

#include <QComboBox>
#include <QSerialPortInfo>
#include <QTimer>

#include "CtLineCheck.h"
#include "CtParametersManager.h"
#include "CtSerialPortThread.h"
#include "PxLabelAndComboBox.h"
#include "PxPushButton.h"

namespace {
const int TitleHeight = 26;
const int RefreshIntervalMs = 1500;
const QStringList BaudRates = {"300",  "600",   "1200",  "2400",  "4800",
                               "9600", "19200", "38400", "57600", "115200"};
const QStringList Checks = {"8N1", "8E1", "8O1", "7O1", "7E1", "7N1",
                            "8N2", "8E2", "8O2", "7O2", "7E2", "7N2"};
} // namespace

CtSerialPortConfigurationWidget::CtSerialPortConfigurationWidget(int width, int height,
                                                                 QWidget *parent)
    : CtBaseTitleWidget(width, height, parent)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    connect(this, &CtSerialPortConfigurationWidget::sigOpenSerialPort, worker,
            &CtSerialPortThread::onOpenSerialPort);
    connect(worker, &CtSerialPortThread::sigOpenSerialPortResult, this,
            &CtSerialPortConfigurationWidget::onOpenSerialPortResult);
    createControls();
    placeControls();
    preselectStoredChoices();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(RefreshIntervalMs);
    connect(m_refreshTimer, &QTimer::timeout, this,
            &CtSerialPortConfigurationWidget::onRefreshTimer);
    onRefreshTimer();
    // With no listed port at all the first refresh changes nothing: show the stored name
    // and follow the user's choice from the start all the same.
    showChosenPort();
    connect(m_portChoice, &PxLabelAndComboBox::sigComboBoxChange, this,
            &CtSerialPortConfigurationWidget::onReOn, Qt::UniqueConnection);
    m_refreshTimer->start();
}

void CtSerialPortConfigurationWidget::createControls()
{
    m_baudRateChoice = createLabelAndComboBox();
    m_baudRateChoice->setObjectName("baudRateChoice");
    QVariantList baudRateData;
    for (const QString &rate : BaudRates) {
        baudRateData << rate.toInt();
    }
    m_baudRateChoice->addItems(BaudRates, baudRateData);

    m_portChoice = createLabelAndComboBox();
    m_portChoice->setObjectName("portChoice");
    // Pseudo-terminals and other device paths are not listed by the system: let the user
    // type them, without typed names turning into list items.
    QComboBox *portCombo = m_portChoice->comboBox();
    portCombo->setEditable(true);
    portCombo->setInsertPolicy(QComboBox::NoInsert);

    m_checkChoice = createLabelAndComboBox();
    m_checkChoice->setObjectName("checkChoice");
    m_checkChoice->addItems(Checks, QVariantList(Checks.cbegin(), Checks.cend()));

    m_openButton = createPushButton();
    m_openButton->setObjectName("openButton");
    connect(m_openButton, &PxPushButton::sigClicked, this,
            &CtSerialPortConfigurationWidget::onOpenButtonClicked);
    m_openButton->setButtonStyle("blue");
}

void CtSerialPortConfigurationWidget::placeControls()
{
    m_portChoice->move(-55, TitleHeight + 10);
    m_baudRateChoice->move(m_portChoice->x() + m_portChoice->width() - 50, m_portChoice->y());
    m_checkChoice->move(m_portChoice->x(), m_portChoice->y() + m_portChoice->height() + 15);
    m_openButton->move(m_baudRateChoice->x() + m_baudRateChoice->width() - m_openButton->width(),
                       m_checkChoice->y());
    // The keyboard goes as the panel reads: the port, its baud rate, the check, Open.
    setTabOrder(m_portChoice->comboBox(), m_baudRateChoice->comboBox());
    setTabOrder(m_baudRateChoice->comboBox(), m_checkChoice->comboBox());
    setTabOrder(m_checkChoice->comboBox(), m_openButton);
}

void CtSerialPortConfigurationWidget::preselectStoredChoices()
{
    CtParametersManager *parameters = CtParametersManager::getInstance();
    m_chosenPortName = parameters->getPortName();
    m_baudRateChoice->setCurrentText(parameters->getBaudRate());
    m_checkChoice->setCurrentText(parameters->getCheck());
}

void CtSerialPortConfigurationWidget::preselect(const QString &portName, const QString &baudRate)
{
    if (!portName.isEmpty()) {
        m_chosenPortName = portName;
        showChosenPort();
    }
    if (!baudRate.isEmpty()) {
        m_baudRateChoice->setCurrentText(baudRate);
    }
}

QStringList CtSerialPortConfigurationWidget::baudRates()
{
    return BaudRates;
}

void CtSerialPortConfigurationWidget::onRefreshTimer()
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.size() == m_knownPortNames.size()) {
        return;
    }
    m_knownPortNames.clear();
    for (const QSerialPortInfo &port : ports) {
        m_knownPortNames << port.portName();
    }
    disconnect(m_portChoice, &PxLabelAndComboBox::sigComboBoxChange, this,
               &CtSerialPortConfigurationWidget::onReOn);
    m_portChoice->clear();
    m_portChoice->addItems(m_knownPortNames);
    showChosenPort();
    connect(m_portChoice, &PxLabelAndComboBox::sigComboBoxChange, this,
            &CtSerialPortConfigurationWidget::onReOn, Qt::UniqueConnection);
}

void CtSerialPortConfigurationWidget::showChosenPort()
{
    if (m_chosenPortName.isEmpty()) {
        return;
    }
    if (m_knownPortNames.contains(m_chosenPortName)) {
        m_portChoice->setCurrentText(m_chosenPortName);
    } else {
        m_portChoice->comboBox()->setEditText(m_chosenPortName);
    }
}

void CtSerialPortConfigurationWidget::onReOn()
{
    m_chosenPortName = m_portChoice->currentText();
}

void CtSerialPortConfigurationWidget::onOpenButtonClicked()
{
    m_openButton->setEnabled(false);
    const SerialPortParameters params = buildParameters();
    // Remembered once the port opens: a mistyped name never replaces a port that worked.
    m_triedParameters = params;
    emit sigStopTest();
    emit sigOpenSerialPort(params);
}

// Every check the panel offers is one the line takes.
SerialPortParameters CtSerialPortConfigurationWidget::buildParameters() const
{
    SerialPortParameters params;
    params.portName = m_portChoice->currentText();
    params.baudRate = m_baudRateChoice->currentData().toInt();
    CtLineCheck::decode(m_checkChoice->currentData().toString(), &params);
    params.flowControl = 0;
    return params;
}

void CtSerialPortConfigurationWidget::storeChoices(const SerialPortParameters &params) const
{
    CtParametersManager *parameters = CtParametersManager::getInstance();
    parameters->setPortName(params.portName);
    parameters->setBaudRate(m_baudRateChoice->currentText());
    parameters->setParity(CtLineCheck::parityName(params.parity));
    parameters->setDataBits(QString::number(params.dataBits));
    parameters->setStopBits(params.stopBits == SerialPortParameters::TwoStop ? QStringLiteral("2")
                                                                             : QStringLiteral("1"));
}

void CtSerialPortConfigurationWidget::onOpenSerialPortResult(bool result)
{
    m_openButton->setEnabled(true);
    if (!m_portOpen && result) {
        m_portOpen = true;
        storeChoices(m_triedParameters);
        showOpen(true);
        emit sigTimeStart();
    } else if (m_portOpen && result) {
        m_portOpen = false;
        showOpen(false);
        emit sigTimeStop();
        emit sigClose();
    } else {
        m_portOpen = false;
        showOpen(false);
        emit sigTimeStop();
        emit sigLoginEnable(false);
    }
}

void CtSerialPortConfigurationWidget::showOpen(bool open)
{
    m_shownOpen = open;
    m_portChoice->setEnabled(!open);
    m_baudRateChoice->setEnabled(!open);
    m_checkChoice->setEnabled(!open);
    m_openButton->setText(open ? tr("Close") : tr("Open"));
    if (open) {
        emit sigLoginEnable(true);
        m_refreshTimer->stop();
    } else {
        m_refreshTimer->start();
    }
}

void CtSerialPortConfigurationWidget::retranslateTexts()
{
    setTitleText(tr("Serial port"));
    m_portChoice->setLabelText(tr("Serial port:"));
    m_baudRateChoice->setLabelText(tr("Baud Rate:"));
    m_checkChoice->setLabelText(tr("Ckeck:"));
    m_openButton->setText(m_shownOpen ? tr("Close") : tr("Open"));
}

void CtSerialPortConfigurationWidget::focusPortChoice()
{
    m_portChoice->comboBox()->setFocus(Qt::OtherFocusReason);
}
