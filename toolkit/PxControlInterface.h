#ifndef PXCONTROLINTERFACE_H
#define PXCONTROLINTERFACE_H

#include <QWidget>

// Root of the clickable controls: tracks hover and press and reports a click when the left
// button is released over the control it went down on, or when Space (on its release), Enter
// or Return is pressed while the control has the keyboard focus.
class PxControlInterface : public QWidget
{
    Q_OBJECT
public:
    explicit PxControlInterface(QWidget *parent = nullptr);

    // Whether the control shows pressed: the left button is held and over the control, or
    // Space is held.
    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }

    // Reports a click as the user's would, when the control is enabled.
    void click();

signals:
    void sigClicked();

protected:
    // Qt 6 hands the entering position along; Qt 5 a plain event.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    using EnterEvent = QEnterEvent;
#else
    using EnterEvent = QEvent;
#endif
    void enterEvent(EnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setPressed(bool pressed);
    // Forgets a press under way: the release that ends it is no click.
    void disarm();

    // The press under way, by the left mouse button or by Space.
    bool m_mouseArmed = false;
    bool m_keyArmed = false;
    bool m_pressed = false;
    bool m_hovered = false;
};

#endif // PXCONTROLINTERFACE_H
