#ifndef PXCONTROLINTERFACE_H
#define PXCONTROLINTERFACE_H

#include <QWidget>

// Root of the clickable controls: tracks hover and press and reports a click
// on the release that follows a press.
class PxControlInterface : public QWidget
{
    Q_OBJECT
public:
    explicit PxControlInterface(QWidget *parent = nullptr);

    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }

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

private:
    bool m_pressed = false;
    bool m_hovered = false;
};

#endif // PXCONTROLINTERFACE_H
