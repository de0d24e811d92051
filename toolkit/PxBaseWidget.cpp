#include "PxBaseWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "PxUtility.h"

namespace {
// Qt 6 gives the position as a QPointF under a new name.
QPoint globalPositionOf(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}
} // namespace

namespace {
const int BaseFontPixelSize = 12;
}

PxBaseWidget::PxBaseWidget(int width, int height, QWidget *parent) : QWidget(parent)
{
    initialise();
    resize(width, height);
}

PxBaseWidget::PxBaseWidget(QWidget *parent) : QWidget(parent)
{
    initialise();
}

void PxBaseWidget::initialise()
{
    setWindowFlags(Qt::FramelessWindowHint);
    m_toolkitFont = PxUtility::getInstance()->getFont(BaseFontPixelSize, false, QString());
}

void PxBaseWidget::setMoveEnabled(bool enabled)
{
    m_moveEnabled = enabled;
}

void PxBaseWidget::setBackgroundColor(const QColor &color)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    setPalette(palette);
}

void PxBaseWidget::retranslateTexts() {}

void PxBaseWidget::adjustInterface() {}

void PxBaseWidget::applyDragOffset(const QPoint &offset)
{
    move(m_pressPosition + offset);
}

void PxBaseWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        event->accept();
    }
    QWidget::changeEvent(event);
}

// A press on a widget that may not be moved is swallowed, so that it does not
// start a drag of an ancestor either.
void PxBaseWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_moveEnabled) {
        return;
    }
    m_dragging = true;
    m_pressPosition = pos();
    m_pressGlobalPosition = globalPositionOf(event);
    emit sigPressed();
}

// The offset is measured from the press, not from the previous move, so that a
// listener can move another widget from its own position at the press.
void PxBaseWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        return;
    }
    const QPoint offset = globalPositionOf(event) - m_pressGlobalPosition;
    emit sigMove(offset);
    applyDragOffset(offset);
}

void PxBaseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    m_dragging = false;
}
