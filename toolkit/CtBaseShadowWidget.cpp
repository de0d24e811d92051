#include "CtBaseShadowWidget.h"

#include <QPainter>

#include "PxUtility.h"

namespace {
const int ShadowMargin = 23;
}

CtBaseShadowWidget::CtBaseShadowWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent), m_contentWidget(new QWidget(this)),
      m_skinDirectory(PxPaths::getInstance()->getDataPath() + QStringLiteral("skin/Base/"))
{
    setAttribute(Qt::WA_TranslucentBackground);

    // A missing image stays a null pixmap: its piece paints nothing and that part
    // of the frame is see-through.
    m_topLeft.load(m_skinDirectory + QStringLiteral("bg_top_left.png"));
    m_topMiddle.load(m_skinDirectory + QStringLiteral("bg_top_middle.png"));
    m_topRight.load(m_skinDirectory + QStringLiteral("bg_top_right.png"));
    m_leftMiddle.load(m_skinDirectory + QStringLiteral("bg_left_middle.png"));
    m_rightMiddle.load(m_skinDirectory + QStringLiteral("bg_right_middle.png"));
    m_bottomLeft.load(m_skinDirectory + QStringLiteral("bg_bottom_left.png"));
    m_bottomMiddle.load(m_skinDirectory + QStringLiteral("bg_bottom_middle.png"));
    m_bottomRight.load(m_skinDirectory + QStringLiteral("bg_bottom_right.png"));
    m_center.load(m_skinDirectory + QStringLiteral("bg_center.png"));

    m_contentWidget->setGeometry(ShadowMargin, ShadowMargin, width - 2 * ShadowMargin,
                                 height - 2 * ShadowMargin);
}

// Corners at their own size; edges and centre stretched to fill what is left.
void CtBaseShadowWidget::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, m_topLeft.width(), m_topLeft.height()), m_topLeft);
    painter.drawPixmap(QRect(w - m_topRight.width(), 0, m_topRight.width(), m_topRight.height()),
                       m_topRight);
    painter.drawPixmap(QRect(m_topLeft.width(), 0, w - m_topLeft.width() - m_topRight.width(),
                             m_topMiddle.height()),
                       m_topMiddle);
    painter.drawPixmap(
        QRect(0, h - m_bottomLeft.height(), m_bottomLeft.width(), m_bottomLeft.height()),
        m_bottomLeft);
    painter.drawPixmap(QRect(w - m_bottomRight.width(), h - m_bottomRight.height(),
                             m_bottomRight.width(), m_bottomRight.height()),
                       m_bottomRight);
    painter.drawPixmap(QRect(m_bottomLeft.width(), h - m_bottomMiddle.height(),
                             w - m_bottomLeft.width() - m_bottomRight.width(),
                             m_bottomMiddle.height()),
                       m_bottomMiddle);
    painter.drawPixmap(QRect(0, m_topLeft.height(), m_leftMiddle.width(),
                             h - m_topLeft.height() - m_bottomLeft.height()),
                       m_leftMiddle);
    painter.drawPixmap(QRect(w - m_rightMiddle.width(), m_topRight.height(), m_rightMiddle.width(),
                             h - m_topRight.height() - m_bottomRight.height()),
                       m_rightMiddle);
    painter.drawPixmap(QRect(m_topLeft.width(), m_topLeft.height(),
                             w - m_topLeft.width() - m_topRight.width(),
                             h - m_topLeft.height() - m_bottomRight.height()),
                       m_center);
    painter.end();
    PxBaseWidget::paintEvent(event);
}
