#ifndef CTCOMMONOPERATIONSWIDGET_H
#define CTCOMMONOPERATIONSWIDGET_H

#include "CtBaseGroupBoxWidget.h"

#include <QDateTime>

#include <functional>

class PxPushButton;

// The buttons that act on the unit. Their commands go through the link worker; the replies
// show in the log pane through the exchange's transcript. Return To Factory and Restart ask
// first.
class CtCommonOperationsWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    // In creation order.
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

private slots:
    void onReturnToFactory();
    void onAdjustTimeSet();
    void onTimeSet();

private:
    void connectButtons();
    void placeButtons();
    void sendOnWorker(const QString &command);
    bool confirmed(const QString &question);

    PxPushButton *m_buttons[OperationCount] = {};
    std::function<QDateTime()> m_clock;
};

#endif // CTCOMMONOPERATIONSWIDGET_H
