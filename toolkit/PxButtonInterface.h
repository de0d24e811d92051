#ifndef PXBUTTONINTERFACE_H
#define PXBUTTONINTERFACE_H

#include <QColor>
#include <QImage>
#include <QString>

// Per-state look of a push button (text, text colour, background colour,
// image) and the choice of the state to paint.
class PxButtonInterface
{
public:
    virtual ~PxButtonInterface() = default;

    void setText(const QString &text);
    // The text of the normal state (setText gives every state the same text).
    QString text() const { return m_texts[Normal]; }
    void setTextColor(const QColor &color);
    void setPressedTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setNormalBackgroundColor(const QColor &color);
    void setHoverBackgroundColor(const QColor &color);
    void setPressedBackgroundColor(const QColor &color);
    void setDisabledBackgroundColor(const QColor &color);
    void setNormalImage(const QString &path);
    void setHoverImage(const QString &path);
    void setPressedImage(const QString &path);
    void setDisabledImage(const QString &path);

    // Copies the data of the first matching state (disabled, pressed, hover,
    // normal) into the current fields.
    void selectState(bool disabled, bool pressed, bool hover);

protected:
    // Called after every change of the look, so that the button can repaint: a text set while
    // the pointer is elsewhere must show without waiting for the next hover.
    virtual void lookChanged() {}

    enum State
    {
        Normal = 0,
        Pressed = 1,
        Hover = 2,
        Disabled = 3,
        StateCount = 4
    };

    QString m_currentText;
    QImage m_currentImage;
    QColor m_currentTextColor;
    QColor m_currentBackgroundColor;
    QString m_texts[StateCount];
    QColor m_textColors[StateCount];
    QColor m_backgroundColors[StateCount];
    QImage m_images[StateCount];
};

#endif // PXBUTTONINTERFACE_H
