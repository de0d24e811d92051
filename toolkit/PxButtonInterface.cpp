#include "PxButtonInterface.h"

#include "PxUtility.h"

void PxButtonInterface::setText(const QString &text)
{
    for (QString &stateText : m_texts) {
        stateText = text;
    }
    lookChanged();
}

void PxButtonInterface::setTextColor(const QColor &color)
{
    for (QColor &stateColor : m_textColors) {
        stateColor = color;
    }
    lookChanged();
}

void PxButtonInterface::setPressedTextColor(const QColor &color)
{
    m_textColors[Pressed] = color;
    lookChanged();
}

void PxButtonInterface::setDisabledTextColor(const QColor &color)
{
    m_textColors[Disabled] = color;
    lookChanged();
}

void PxButtonInterface::setNormalBackgroundColor(const QColor &color)
{
    m_backgroundColors[Normal] = color;
    lookChanged();
}

void PxButtonInterface::setHoverBackgroundColor(const QColor &color)
{
    m_backgroundColors[Hover] = color;
    lookChanged();
}

void PxButtonInterface::setPressedBackgroundColor(const QColor &color)
{
    m_backgroundColors[Pressed] = color;
    lookChanged();
}

void PxButtonInterface::setDisabledBackgroundColor(const QColor &color)
{
    m_backgroundColors[Disabled] = color;
    lookChanged();
}

void PxButtonInterface::setNormalImage(const QString &path)
{
    m_images[Normal] = PxUtility::getInstance()->loadImage(path);
    lookChanged();
}

void PxButtonInterface::setHoverImage(const QString &path)
{
    m_images[Hover] = PxUtility::getInstance()->loadImage(path);
    lookChanged();
}

void PxButtonInterface::setPressedImage(const QString &path)
{
    m_images[Pressed] = PxUtility::getInstance()->loadImage(path);
    lookChanged();
}

void PxButtonInterface::setDisabledImage(const QString &path)
{
    m_images[Disabled] = PxUtility::getInstance()->loadImage(path);
    lookChanged();
}

void PxButtonInterface::selectState(bool disabled, bool pressed, bool hover)
{
    State state = Normal;
    if (disabled) {
        state = Disabled;
    } else if (pressed) {
        state = Pressed;
    } else if (hover) {
        state = Hover;
    }
    m_currentText = m_texts[state];
    m_currentTextColor = m_textColors[state];
    m_currentBackgroundColor = m_backgroundColors[state];
    m_currentImage = m_images[state];
}
