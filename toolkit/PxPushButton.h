#ifndef PXPUSHBUTTON_H
#define PXPUSHBUTTON_H

#include <QString>

#include "PxButtonInterface.h"
#include "PxControlInterface.h"

// A push button that paints itself from the data of its current state: the
// state's image when it has one, a flat fill in the state's colour otherwise, and a focus
// frame while it has the keyboard focus.
class PxPushButton : public PxControlInterface, public PxButtonInterface
{
    Q_OBJECT
public:
    explicit PxPushButton(QWidget *parent = nullptr);

    // Loads the normal, hover and pressed images of a colour style and the
    // shared disabled image from the skin directory.
    void setButtonStyle(const QString &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void lookChanged() override;

private:
    void drawImage(QPainter &painter) const;
    void drawFocusFrame(QPainter &painter) const;

    const QString m_skinDirectory;
    const int m_textAlignment;
};

#endif // PXPUSHBUTTON_H
