#include "CtSerialPortConfigurationWidget.h"

#include <QComboBox>
#include <QSerialPortInfo>
#include <QTimer>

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

// Parity value of the serial line: 0 none, 1 odd, 2 even.
int parityValue(const QString &check)
{
    if (check.contains("N")) {
        return 0;
    }
    if (check.contains("E")) {
        return 2;
    }
    return check.contains("O") ? 1 : 0;
}

QString parityName(const QString &check)
{
    if (check.contains("N")) {
        return "None";
    }
    if (check.contains("E")) {
        return "Even";
    }
    if (check.contains("O")) {
        return "Odd";
    }
    return QString();
}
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
    refreshTimer = new QTimer(this);
    refreshTimer->setInterval(RefreshIntervalMs);
    connect(refreshTimer, &QTimer::timeout, this, &CtSerialPortConfigurationWidget::onRefreshTimer);
    onRefreshTimer();
    // With no listed port at all the first refresh changes nothing: show the stored name
    // and follow the user's choice from the start all the same.
    showChosenPort();
    connect(portChoice, &PxLabelAndComboBox::sigComboBoxChange, this,
            &CtSerialPortConfigurationWidget::onReOn, Qt::UniqueConnection);
    refreshTimer->start();
}

void CtSerialPortConfigurationWidget::createControls()
{
    baudRateChoice = createLabelAndComboBox();
    baudRateChoice->setObjectName("baudRateChoice");
    QVariantList baudRateData;
    for (const QString &rate : BaudRates) {
        baudRateData << rate.toInt();
    }
    baudRateChoice->addItems(BaudRates, baudRateData);

    portChoice = createLabelAndComboBox();
    portChoice->setObjectName("portChoice");
    // Pseudo-terminals and other device paths are not listed by the system: let the user
    // type them, without typed names turning into list items.
    QComboBox *portCombo = portChoice->comboBox();
    portCombo->setEditable(true);
    portCombo->setInsertPolicy(QComboBox::NoInsert);

    checkChoice = createLabelAndComboBox();
    checkChoice->setObjectName("checkChoice");
    checkChoice->addItems(Checks, QVariantList(Checks.cbegin(), Checks.cend()));

    openButton = createPushButton();
    openButton->setObjectName("openButton");
    connect(openButton, &PxPushButton::sigClicked, this,
            &CtSerialPortConfigurationWidget::onOpenButtonClicked);
    openButton->setButtonStyle("blue");
}

void CtSerialPortConfigurationWidget::placeControls()
{
    portChoice->move(-55, TitleHeight + 10);
    baudRateChoice->move(portChoice->x() + portChoice->width() - 50, portChoice->y());
    checkChoice->move(portChoice->x(), portChoice->y() + portChoice->height() + 15);
    openButton->move(baudRateChoice->x() + baudRateChoice->width() - openButton->width(),
                     checkChoice->y());
    // The keyboard goes as the panel reads: the port, its baud rate, the check, Open.
    setTabOrder(portChoice->comboBox(), baudRateChoice->comboBox());
    setTabOrder(baudRateChoice->comboBox(), checkChoice->comboBox());
    setTabOrder(checkChoice->comboBox(), openButton);
}

void CtSerialPortConfigurationWidget::preselectStoredChoices()
{
    CtParametersManager *parameters = CtParametersManager::getInstance();
    chosenPortName = parameters->getPortName();
    baudRateChoice->setCurrentText(parameters->getBaudRate());
    checkChoice->setCurrentText(parameters->getCheck());
}

void CtSerialPortConfigurationWidget::preselect(const QString &portName, const QString &baudRate)
{
    if (!portName.isEmpty()) {
        chosenPortName = portName;
        showChosenPort();
    }
    if (!baudRate.isEmpty()) {
        baudRateChoice->setCurrentText(baudRate);
    }
}

QStringList CtSerialPortConfigurationWidget::baudRates()
{
    return BaudRates;
}

void CtSerialPortConfigurationWidget::onRefreshTimer()
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (ports.size() == knownPortNames.size()) {
        return;
    }
    knownPortNames.clear();
    for (const QSerialPortInfo &port : ports) {
        knownPortNames << port.portName();
    }
    disconnect(portChoice, &PxLabelAndComboBox::sigComboBoxChange, this,
               &CtSerialPortConfigurationWidget::onReOn);
    portChoice->clear();
    portChoice->addItems(knownPortNames);
    showChosenPort();
    connect(portChoice, &PxLabelAndComboBox::sigComboBoxChange, this,
            &CtSerialPortConfigurationWidget::onReOn, Qt::UniqueConnection);
}

void CtSerialPortConfigurationWidget::showChosenPort()
{
    if (chosenPortName.isEmpty()) {
        return;
    }
    if (knownPortNames.contains(chosenPortName)) {
        portChoice->setCurrentText(chosenPortName);
    } else {
        portChoice->comboBox()->setEditText(chosenPortName);
    }
}

void CtSerialPortConfigurationWidget::onReOn()
{
    chosenPortName = portChoice->currentText();
}

void CtSerialPortConfigurationWidget::onOpenButtonClicked()
{
    openButton->setEnabled(false);
    const SerialPortParameters params = buildParameters();
    storeChoices();
    emit sigStopTest();
    emit sigOpenSerialPort(params);
}

SerialPortParameters CtSerialPortConfigurationWidget::buildParameters() const
{
    const QString check = checkChoice->currentData().toString();
    SerialPortParameters params;
    params.portName = portChoice->currentText();
    params.baudRate = baudRateChoice->currentData().toInt();
    params.dataBits = check.contains("8") ? 8 : 7;
    params.parity = parityValue(check);
    params.stopBits = check.contains("1") ? 0 : 2;
    params.flowControl = 0;
    return params;
}

void CtSerialPortConfigurationWidget::storeChoices() const
{
    const QString check = checkChoice->currentData().toString();
    CtParametersManager *parameters = CtParametersManager::getInstance();
    parameters->setPortName(portChoice->currentText());
    parameters->setBaudRate(baudRateChoice->currentText());
    parameters->setParity(parityName(check));
    parameters->setDataBits(check.contains("8") ? "8" : "7");
    parameters->setStopBits(check.contains("1") ? "1" : "2");
}

void CtSerialPortConfigurationWidget::onOpenSerialPortResult(bool result)
{
    openButton->setEnabled(true);
    if (!portOpen && result) {
        portOpen = true;
        showOpen(true);
        emit sigTimeStart();
    } else if (portOpen && result) {
        portOpen = false;
        showOpen(false);
        emit sigTimeStop();
        emit sigClose();
    } else {
        portOpen = false;
        showOpen(false);
        emit sigTimeStop();
        emit sigLoginEnable(false);
    }
}

void CtSerialPortConfigurationWidget::showOpen(bool open)
{
    shownOpen = open;
    portChoice->setEnabled(!open);
    baudRateChoice->setEnabled(!open);
    checkChoice->setEnabled(!open);
    openButton->setText(open ? tr("Close") : tr("Open"));
    if (open) {
        emit sigLoginEnable(true);
        refreshTimer->stop();
    } else {
        refreshTimer->start();
    }
}

void CtSerialPortConfigurationWidget::retranslateTexts()
{
    setTitleText(tr("Serial port"));
    portChoice->setLabelText(tr("Serial port:"));
    baudRateChoice->setLabelText(tr("Baud Rate:"));
    checkChoice->setLabelText(tr("Ckeck:"));
    openButton->setText(shownOpen ? tr("Close") : tr("Open"));
}
