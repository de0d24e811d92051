#ifndef CTBASESHADOWWIDGET_H
#define CTBASESHADOWWIDGET_H

#include <QPixmap>
#include <QString>

#include "PxBaseWidget.h"

class QPaintEvent;

// The translucent window frame painted from nine skin images around a content
// widget; a 23 px margin on every side is left to the painted shadow.
class CtBaseShadowWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtBaseShadowWidget(int width, int height, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

    // Subclasses build their regions on this widget.
    QWidget *m_contentWidget;

private:
    QString m_skinDirectory;
    QPixmap m_topLeft;
    QPixmap m_topMiddle;
    QPixmap m_topRight;
    QPixmap m_leftMiddle;
    QPixmap m_rightMiddle;
    QPixmap m_bottomLeft;
    QPixmap m_bottomMiddle;
    QPixmap m_bottomRight;
    QPixmap m_center;
};

#endif // CTBASESHADOWWIDGET_H
