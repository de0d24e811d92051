#ifndef CTCOMMONOPERATIONSWIDGET_H
#define CTCOMMONOPERATIONSWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtDeviceOperation.h"

#include <QDateTime>

#include <functional>

class PxPushButton;

// The buttons that act on the unit. Each but Read Log asks the link worker for one of the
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
        OperationCount
    };

    CtCommonOperationsWidget(int width, int height, QWidget *parent);

    PxPushButton *button(Operation operation) const { return m_buttons[operation]; }
    void setButtonsEnabled(bool enabled);

    // The clock that Time set reads; the local clock unless replaced.
    void setClock(const std::function<QDateTime()> &clock);

    void retranslateTexts() override;
    void adjustInterface() override;

signals:
    // Queued to the link worker, which runs the operation behind whatever it is doing.
    void sigRunOperation(const CtDeviceOperation &operation);

private slots:
    void onAdjustToDeviceModel();

private:
    void connectButtons();
    void placeButtons();
    void requestOperation(Operation button);
    bool confirmed(const QString &question);

    PxPushButton *m_buttons[OperationCount] = {};
    std::function<QDateTime()> m_clock;
};

#endif // CTCOMMONOPERATIONSWIDGET_H
