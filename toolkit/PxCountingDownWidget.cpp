#include "PxCountingDownWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "PxLabel.h"
#include "PxLogCategories.h"
#include "PxPushButton.h"
#include "PxUtility.h"

namespace {
const int countdownIntervalMs = 1000;
const int rotationIntervalMs = 80;
const int rotationStepDegrees = 10;
const int spacing = 10;
const int labelHeight = 30;
const int buttonWidth = 86;
const int buttonHeight = 36;
} // namespace

PxCountingDownWidget::PxCountingDownWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent), m_countdownTimer(new QTimer(this)),
      m_rotationTimer(new QTimer(this))
{
    m_countdownTimer->setInterval(countdownIntervalMs);
    connect(m_countdownTimer, &QTimer::timeout, this, &PxCountingDownWidget::onTimerTimeout);
    m_rotationTimer->setInterval(rotationIntervalMs);
    connect(m_rotationTimer, &QTimer::timeout, this, &PxCountingDownWidget::onRotationTimeout);

    m_spinner = PxUtility::getInstance()->loadPixmap(":/Resource/Image/wait.png");
    const QSize spinnerSize = PxUtility::paintedSize(m_spinner);
    m_spinnerRect = QRect((width - spinnerSize.width()) / 2, height / 2 - spinnerSize.height(),
                          spinnerSize.width(), spinnerSize.height());

    const QFont baseFont = toolkitFont();
    QFont countFont = baseFont;
    countFont.setPixelSize(baseFont.pixelSize() + 4);
    countFont.setBold(true);
    m_countLabel = new PxLabel(this);
    m_countLabel->setGeometry(0, m_spinnerRect.bottom() + 1 + spacing, width, labelHeight);
    m_countLabel->setFont(countFont);
    m_countLabel->setAlignment(Qt::AlignCenter);
    m_countLabel->setTextColor(Qt::white);

    m_cancelButton = new PxPushButton(this);
    m_cancelButton->setGeometry((width - buttonWidth) / 2,
                                m_countLabel->geometry().bottom() + 1 + spacing, buttonWidth,
                                buttonHeight);
    m_cancelButton->setFont(baseFont);
    m_cancelButton->setNormalBackgroundColor(QColor(225, 225, 225));
    m_cancelButton->setHoverBackgroundColor(QColor(229, 241, 251));
    m_cancelButton->setPressedBackgroundColor(QColor(204, 228, 247));
    connect(m_cancelButton, &PxPushButton::sigClicked, this,
            &PxCountingDownWidget::onCancelClicked);

    retranslateTexts();
    // Only a started count shows the overlay over its parent.
    hide();
}

void PxCountingDownWidget::startCounting(int seconds, const QString &prefixText)
{
    qCDebug(lcToolkit) << Q_FUNC_INFO << seconds << "seconds";
    // A count below one second would never reach zero and run forever.
    m_remainingSeconds = qMax(1, seconds);
    m_prefixText = prefixText;
    m_countLabel->clear();
    showOverlay();
    m_countdownTimer->start();
}

void PxCountingDownWidget::startWaiting(const QString &text)
{
    m_countdownTimer->stop();
    m_countLabel->setText(text);
    showOverlay();
}

void PxCountingDownWidget::showOverlay()
{
    if (isHidden()) {
        m_focusBefore = QApplication::focusWidget();
    }
    show();
    raise();
    m_cancelButton->setFocus(Qt::OtherFocusReason);
    m_rotationTimer->start();
}

void PxCountingDownWidget::stopCounting()
{
    stopTimersAndHide();
}

void PxCountingDownWidget::retranslateTexts()
{
    m_cancelButton->setText(tr("Cancel"));
}

void PxCountingDownWidget::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), QColor(0, 0, 0, 80));
        const QPointF centre = QRectF(m_spinnerRect).center();
        painter.translate(centre);
        painter.rotate(m_angle);
        painter.translate(-centre);
        painter.drawPixmap(m_spinnerRect, m_spinner);
    }
    QWidget::paintEvent(event);
}

void PxCountingDownWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !isHidden()) {
        onCancelClicked();
        return;
    }
    PxBaseWidget::keyPressEvent(event);
}

void PxCountingDownWidget::onTimerTimeout()
{
    --m_remainingSeconds;
    if (m_remainingSeconds == 0) {
        stopTimersAndHide();
        emit sigCancel();
        emit sigTimeout();
        return;
    }
    m_countLabel->setText(QString("%1%2").arg(m_prefixText).arg(m_remainingSeconds));
}

void PxCountingDownWidget::onRotationTimeout()
{
    m_angle += rotationStepDegrees;
    if (m_angle >= 360) {
        m_angle = 0;
    }
    update();
}

void PxCountingDownWidget::onCancelClicked()
{
    emit sigCancel();
    stopTimersAndHide();
}

void PxCountingDownWidget::stopTimersAndHide()
{
    m_rotationTimer->stop();
    m_countdownTimer->stop();
    if (isHidden()) {
        return;
    }
    hide();
    if (m_focusBefore) {
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    }
}
