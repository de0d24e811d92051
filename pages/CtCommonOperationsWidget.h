#ifndef CTCOMMONOPERATIONSWIDGET_H
#define CTCOMMONOPERATIONSWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtDeviceOperation.h"
#include "CtSignalMeterWindow.h"

#include <QDateTime>
#include <QPointer>

#include <functional>

class PxPushButton;

// The buttons that act on the unit. Signal meter opens the meter window, which watches the
// signal through the link worker. Each other but Read Log asks the link worker for one of the
// engine's device operations; the replies show in the log pane through the exchange's
// transcript. An operation that takes the unit out of service asks first.
class CtCommonOperationsWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    // The buttons, in creation order.
    enum Operation
    {
        ReadingDetection,
        DetectionSignal,
        ReadLog,
        ReturnToFactory,
        TestVersion,
        Restart,
        Imei,
        TimeSet,
        SignalMeter,
        OperationCount
    };

    CtCommonOperationsWidget(int width, int height, QWidget *parent);

    PxPushButton *button(Operation operation) const { return m_buttons[operation]; }
    void setButtonsEnabled(bool enabled);
    // The meter this page opened, while it is open.
    CtSignalMeterWindow *signalMeter() const { return m_meter; }

    // The clock that Time set reads; the local clock unless replaced.
    void setClock(const std::function<QDateTime()> &clock);

    void retranslateTexts() override;
    void adjustInterface() override;

signals:
    // Queued to the link worker, which runs the operation behind whatever it is doing.
    void sigRunOperation(const CtDeviceOperation &operation);

private slots:
    void onAdjustToDeviceModel();
    void onOpenSignalMeter();
    // While a meter polls the unit, every other button waits, saying why.
    void onWatchRunning(bool running);

private:
    void connectButtons();
    void placeButtons();
    void requestOperation(Operation button);
    bool confirmed(const QString &question);
    void applyButtonStates();

    PxPushButton *m_buttons[OperationCount] = {};
    std::function<QDateTime()> m_clock;
    QPointer<CtSignalMeterWindow> m_meter;
    bool m_buttonsEnabled = true;
    bool m_linkHeld = false;
};

#endif // CTCOMMONOPERATIONSWIDGET_H
