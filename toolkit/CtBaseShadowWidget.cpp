#include "CtBaseShadowWidget.h"

#include <QPainter>

#include "PxPaths.h"
#include "PxUtility.h"

namespace {
const int ShadowMargin = 23;
}

CtBaseShadowWidget::CtBaseShadowWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent), m_contentWidget(new QWidget(this)),
      m_skinDirectory(PxPaths::getInstance()->getDataPath() + QStringLiteral("skin/Base/"))
{
    setAttribute(Qt::WA_TranslucentBackground);

    const PxUtility *skin = PxUtility::getInstance();
    // A missing image stays a null pixmap: its piece paints nothing and that part
    // of the frame is see-through.
    m_topLeft = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_top_left.png"));
    m_topMiddle = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_top_middle.png"));
    m_topRight = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_top_right.png"));
    m_leftMiddle = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_left_middle.png"));
    m_rightMiddle = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_right_middle.png"));
    m_bottomLeft = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_bottom_left.png"));
    m_bottomMiddle = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_bottom_middle.png"));
    m_bottomRight = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_bottom_right.png"));
    m_center = skin->loadPixmap(m_skinDirectory + QStringLiteral("bg_center.png"));

    m_contentWidget->setGeometry(ShadowMargin, ShadowMargin, width - 2 * ShadowMargin,
                                 height - 2 * ShadowMargin);
}

// Corners at their own size; edges and centre stretched to fill what is left. Sizes are those
// the images paint at, whatever the density they were drawn for.
void CtBaseShadowWidget::paintEvent(QPaintEvent *event)
{
    const int w = width();
    const int h = height();
    const QSize topLeft = PxUtility::paintedSize(m_topLeft);
    const QSize topRight = PxUtility::paintedSize(m_topRight);
    const QSize bottomLeft = PxUtility::paintedSize(m_bottomLeft);
    const QSize bottomRight = PxUtility::paintedSize(m_bottomRight);
    const int topHeight = PxUtility::paintedSize(m_topMiddle).height();
    const int bottomHeight = PxUtility::paintedSize(m_bottomMiddle).height();
    const int leftWidth = PxUtility::paintedSize(m_leftMiddle).width();
    const int rightWidth = PxUtility::paintedSize(m_rightMiddle).width();
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(0, 0), topLeft), m_topLeft);
    painter.drawPixmap(QRect(QPoint(w - topRight.width(), 0), topRight), m_topRight);
    painter.drawPixmap(QRect(topLeft.width(), 0, w - topLeft.width() - topRight.width(), topHeight),
                       m_topMiddle);
    painter.drawPixmap(QRect(QPoint(0, h - bottomLeft.height()), bottomLeft), m_bottomLeft);
    painter.drawPixmap(
        QRect(QPoint(w - bottomRight.width(), h - bottomRight.height()), bottomRight),
        m_bottomRight);
    painter.drawPixmap(QRect(bottomLeft.width(), h - bottomHeight,
                             w - bottomLeft.width() - bottomRight.width(), bottomHeight),
                       m_bottomMiddle);
    painter.drawPixmap(
        QRect(0, topLeft.height(), leftWidth, h - topLeft.height() - bottomLeft.height()),
        m_leftMiddle);
    painter.drawPixmap(QRect(w - rightWidth, topRight.height(), rightWidth,
                             h - topRight.height() - bottomRight.height()),
                       m_rightMiddle);
    painter.drawPixmap(QRect(topLeft.width(), topLeft.height(),
                             w - topLeft.width() - topRight.width(),
                             h - topLeft.height() - bottomRight.height()),
                       m_center);
    painter.end();
    PxBaseWidget::paintEvent(event);
}
