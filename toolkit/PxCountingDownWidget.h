#ifndef PXCOUNTINGDOWNWIDGET_H
#define PXCOUNTINGDOWNWIDGET_H

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>

#include "PxBaseWidget.h"

class QTimer;
class PxLabel;
class PxPushButton;

// Wait overlay: darkens its area, turns a spinner, counts seconds down below it
// and offers a cancel button, which has the keyboard focus while the overlay shows and
// answers Esc too. Reaching zero reports sigCancel, then sigTimeout.
class PxCountingDownWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    PxCountingDownWidget(int width, int height, QWidget *parent = nullptr);

    // Shows the overlay and counts down from the given seconds (at least one);
    // the text shows the prefix followed by the remaining seconds, from the
    // first second on.
    void startCounting(int seconds, const QString &prefixText);
    // Shows the overlay with this text and no count, for work without a bound of time of its
    // own: only Cancel (or Esc) ends it early.
    void startWaiting(const QString &text);
    // Stops and hides the overlay without reporting anything.
    void stopCounting();

    void retranslateTexts() override;

signals:
    void sigTimeout();
    void sigCancel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onTimerTimeout();

private:
    void showOverlay();
    void onRotationTimeout();
    void onCancelClicked();
    void stopTimersAndHide();

    int m_remainingSeconds = 0;
    quint16 m_angle = 0;
    QString m_prefixText;
    QRect m_spinnerRect;
    QPixmap m_spinner;
    QTimer *m_countdownTimer;
    QTimer *m_rotationTimer;
    PxLabel *m_countLabel;
    PxPushButton *m_cancelButton;
    // Where the keyboard focus was before the overlay took it, given back when it hides.
    QPointer<QWidget> m_focusBefore;
};

#endif // PXCOUNTINGDOWNWIDGET_H
