#ifndef PXTITLEBAR_H
#define PXTITLEBAR_H

#include "PxBaseWidget.h"

class PxLabel;
class PxPushButton;

// The frameless window's own title bar: icon, title and the minimise, maximise
// and close buttons at the right edge. It only reports; its owner moves,
// minimises or closes the window.
class PxTitleBar : public PxBaseWidget
{
    Q_OBJECT
public:
    explicit PxTitleBar(QWidget *parent = nullptr);

    void setIcon(const QString &path);
    void setTitle(const QString &text);
    void setMaximumButtonEnabled(bool enabled);

    // The bar stays where it is; the owner moves the whole window instead.
    void applyDragOffset(const QPoint &offset) override;
    // The buttons show images only: their names for assistive technology.
    void retranslateTexts() override;

signals:
    void sigCloseButtonClicked();
    void sigMaximumButtonClicked();
    void sigMinimumButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PxPushButton *createButton(const QString &normal, const QString &hover, const QString &pressed,
                               const QString &disabled);
    void placeButtons();

    PxLabel *m_iconLabel;
    PxLabel *m_titleLabel;
    PxPushButton *m_minimumButton;
    PxPushButton *m_maximumButton;
    PxPushButton *m_closeButton;
};

#endif // PXTITLEBAR_H
