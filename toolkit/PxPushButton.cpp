#include "PxPushButton.h"

#include <QPainter>
#include <QPen>
#include <QStyle>

#include "PxPaths.h"
#include "PxUtility.h"

namespace {
// The focus frame stands inside the skin's rounded border.
const int FocusFrameInset = 3;
} // namespace

PxPushButton::PxPushButton(QWidget *parent)
    : PxControlInterface(parent),
      m_skinDirectory(PxPaths::getInstance()->getDataPath() + "skin/Buttonstyle/"),
      m_textAlignment(Qt::AlignCenter)
{
}

void PxPushButton::setButtonStyle(const QString &color)
{
    setNormalImage(m_skinDirectory + "btn_normal_" + color + ".png");
    setHoverImage(m_skinDirectory + "btn_hover_" + color + ".png");
    setPressedImage(m_skinDirectory + "btn_pressed_" + color + ".png");
    setDisabledImage(m_skinDirectory + "btn_disabled.png");
}

void PxPushButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        selectState(!isEnabled(), isPressed(), isHovered());
        if (m_currentImage.isNull()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(m_currentBackgroundColor));
            painter.drawRect(rect());
        } else {
            drawImage(painter);
        }
        painter.setPen(m_currentTextColor);
        painter.drawText(rect(), m_textAlignment, m_currentText);
        if (hasFocus()) {
            drawFocusFrame(painter);
        }
    }
    QWidget::paintEvent(event);
}

// The text is the button's name for assistive technology; a button of images only is named by
// its owner.
void PxPushButton::lookChanged()
{
    if (!text().isEmpty()) {
        setAccessibleName(text());
    }
    update();
}

// Drawn by the button itself, in the palette's highlight: the styles of the two Qt versions frame
// the focus differently, and some draw over the button's border.
void PxPushButton::drawFocusFrame(QPainter &painter) const
{
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(FocusFrameInset, FocusFrameInset, -FocusFrameInset - 1,
                                     -FocusFrameInset - 1));
    painter.restore();
}

// A skin at least as large as the button is stretched over it; a smaller one
// keeps its own size and is centred.
void PxPushButton::drawImage(QPainter &painter) const
{
    const QSize imageSize = PxUtility::paintedSize(m_currentImage);
    if (imageSize.width() >= width() && imageSize.height() >= height()) {
        painter.drawImage(rect(), m_currentImage);
        return;
    }
    const int x = (width() - imageSize.width()) / 2;
    const int y = (height() - imageSize.height()) / 2;
    painter.drawImage(x, y, m_currentImage);
}
