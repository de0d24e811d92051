/*
 * Builds a bar from an icon, a title and three image buttons, and passes the clicks on the buttons
 * on as its own signals. The constructor makes the children, and each resize lays them out again:
 * the icon at the left, the title over the rest and the buttons against the right edge. What a
 * click does to the window is left to whoever receives the signals.
 */
#include "PxTitleBar.h"

#include <QResizeEvent>

#include "PxLabel.h"
#include "PxPushButton.h"
#include "PxUtility.h"

namespace {
const int buttonWidth = 40;
const int buttonHeight = 26;
const QString imageDirectory = QStringLiteral(":/Resource/Image/");
} // namespace

PxTitleBar::PxTitleBar(QWidget *parent) : PxBaseWidget(parent)
{
    setBackgroundColor(QColor(184, 219, 253));
    // The labels are made before the buttons because later children lie on top: the title label
    // reaches the right edge and would otherwise cover them.
    m_iconLabel = new PxLabel(this);
    m_titleLabel = new PxLabel(this);
    m_titleLabel->setFont(toolkitFont());

    m_minimumButton = createButton("btn_mini_normal.png", "btn_mini_hover.png",
                                   "btn_mini_pressed.png", QString());
    connect(m_minimumButton, &PxPushButton::sigClicked, this, &PxTitleBar::sigMinimumButtonClicked);
    m_maximumButton =
        createButton("btn_max_normal.png", QString(), QString(), "btn_max_disabled.png");
    connect(m_maximumButton, &PxPushButton::sigClicked, this, &PxTitleBar::sigMaximumButtonClicked);
    m_closeButton = createButton("btn_close_normal.png", "btn_close_hover.png",
                                 "btn_close_pressed.png", QString());
    connect(m_closeButton, &PxPushButton::sigClicked, this, &PxTitleBar::sigCloseButtonClicked);
    // Both calls use all three buttons, so they come after the last one is created.
    placeButtons();
    retranslateTexts();
}

void PxTitleBar::setIcon(const QString &path)
{
    m_iconLabel->setPixmap(PxUtility::getInstance()->loadPixmap(path));
}

void PxTitleBar::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void PxTitleBar::setMaximumButtonEnabled(bool enabled)
{
    m_maximumButton->setEnabled(enabled);
}

void PxTitleBar::retranslateTexts()
{
    // A button replaces its accessible name only when it has a text, so the names set here stay.
    m_minimumButton->setAccessibleName(tr("Minimize"));
    m_maximumButton->setAccessibleName(tr("Maximize"));
    m_closeButton->setAccessibleName(tr("Close"));
}

void PxTitleBar::resizeEvent(QResizeEvent *event)
{
    // The icon is sized first because the title depends on its width: in a bar of 800 by 30 the
    // icon is 30 by 30 and the title starts at 30, 770 wide.
    m_iconLabel->resize(height(), height());
    m_titleLabel->resize(width() - m_iconLabel->width(), height());
    m_titleLabel->move(m_iconLabel->x() + m_iconLabel->width(), m_iconLabel->y());
    placeButtons();
    QWidget::resizeEvent(event);
}

void PxTitleBar::applyDragOffset(const QPoint &offset)
{
    Q_UNUSED(offset);
}

// A state without an image paints flat in a colour the bar leaves unset.
PxPushButton *PxTitleBar::createButton(const QString &normal, const QString &hover,
                                       const QString &pressed, const QString &disabled)
{
    auto *button = new PxPushButton(this);
    button->resize(buttonWidth, buttonHeight);
    button->setNormalImage(imageDirectory + normal);
    // An empty name must be skipped, or the bare directory would be set as the image.
    if (!hover.isEmpty()) {
        button->setHoverImage(imageDirectory + hover);
    }
    if (!pressed.isEmpty()) {
        button->setPressedImage(imageDirectory + pressed);
    }
    if (!disabled.isEmpty()) {
        button->setDisabledImage(imageDirectory + disabled);
    }
    return button;
}

// The three buttons touch one another at the top of the right edge.
void PxTitleBar::placeButtons()
{
    // Each button is placed from the one to its right, so the order matters: in a bar 800 wide
    // they land at 760, 720 and 680.
    m_closeButton->move(width() - m_closeButton->width(), 0);
    m_maximumButton->move(m_closeButton->x() - m_maximumButton->width(), 0);
    m_minimumButton->move(m_maximumButton->x() - m_minimumButton->width(), 0);
}
