#ifndef CTSERIALPORTCONFIGURATIONWIDGET_H
#define CTSERIALPORTCONFIGURATIONWIDGET_H

#include <QString>
#include <QStringList>

#include "CtBaseTitleWidget.h"
#include "SerialPortParameters.h"

class PxLabelAndComboBox;
class PxPushButton;
class QTimer;

// The pane in which the user picks the serial port, baud rate and character format and
// opens or closes the port through the link worker. The port choice is editable: a device
// name that the system does not list (a pseudo-terminal, a device path) can be typed in and
// stays the chosen port across list refreshes.
class CtSerialPortConfigurationWidget : public CtBaseTitleWidget
{
    Q_OBJECT
public:
    CtSerialPortConfigurationWidget(int width, int height, QWidget *parent = nullptr);
    void retranslateTexts() override;
    // Gives the keyboard focus to the port choice, where the user starts.
    void focusPortChoice();

    // Shows this port and baud rate as chosen, in place of the stored ones; an empty one
    // leaves its choice as it is. Nothing is stored until the port is opened.
    void preselect(const QString &portName, const QString &baudRate);
    // The baud rates the panel offers, as decimal text.
    static QStringList baudRates();

signals:
    void sigOpenSerialPort(SerialPortParameters params);
    void sigStopTest();
    void sigLoginEnable(bool result);
    void sigClose();
    void sigTimeStart();
    void sigTimeStop();

public slots:
    void onOpenButtonClicked();
    void onOpenSerialPortResult(bool result);
    void onRefreshTimer();
    void onReOn();

private:
    void createControls();
    void placeControls();
    void preselectStoredChoices();
    void showChosenPort();
    void showOpen(bool open);
    SerialPortParameters buildParameters() const;
    void storeChoices(const SerialPortParameters &params) const;

    bool m_portOpen = false;
    PxLabelAndComboBox *m_portChoice = nullptr;
    PxLabelAndComboBox *m_baudRateChoice = nullptr;
    PxLabelAndComboBox *m_checkChoice = nullptr;
    PxPushButton *m_openButton = nullptr;
    bool m_shownOpen = false;
    QString m_chosenPortName;
    // What the last Open tried, remembered once the port opens.
    SerialPortParameters m_triedParameters;
    QStringList m_knownPortNames;
    QTimer *m_refreshTimer = nullptr;
};

#endif // CTSERIALPORTCONFIGURATIONWIDGET_H
