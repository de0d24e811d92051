#ifndef PXBASEWIDGET_H
#define PXBASEWIDGET_H

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>

// Root of the toolkit's composite widgets: frameless, carries the toolkit font
// for its children, re-applies its texts on a language change, offers a hook
// for device-type adaptation and can be dragged with the mouse.
class PxBaseWidget : public QWidget
{
    Q_OBJECT
public:
    PxBaseWidget(int width, int height, QWidget *parent = nullptr);
    explicit PxBaseWidget(QWidget *parent = nullptr);

    void setMoveEnabled(bool enabled);
    void setBackgroundColor(const QColor &color);

    // The font that this widget's children use; it is not applied to the widget itself.
    QFont toolkitFont() const { return m_toolkitFont; }

signals:
    void sigPressed();
    // Offset of the mouse from where it was pressed, in global coordinates.
    void sigMove(const QPoint &offset);

public slots:
    // Re-applies every translated text of the widget.
    virtual void retranslateTexts();
    // Adapts controls and option lists to the current device type.
    virtual void adjustInterface();
    // Moves the widget to its position at the press plus the offset.
    virtual void applyDragOffset(const QPoint &offset);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initialise();

    QFont m_toolkitFont;
    bool m_moveEnabled = false;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QPoint m_pressGlobalPosition;
};

#endif // PXBASEWIDGET_H
