#ifndef CTBASETITLEWIDGET_H
#define CTBASETITLEWIDGET_H

#include <QString>

#include "CtBaseWidget.h"

class PxLabel;
class PxLabelAndComboBox;
class PxPushButton;

// A pane with a coloured title strip along its top; the base of the log pane and
// the serial port panel.
class CtBaseTitleWidget : public CtBaseWidget
{
    Q_OBJECT
public:
    CtBaseTitleWidget(int width, int height, QWidget *parent = nullptr);

    void setTitleText(const QString &text);

    // A combo-box row (220 x 26) that is not registered.
    PxLabelAndComboBox *createLabelAndComboBox();
    // An 80 x 28 flat button in the pane's font with black text in every state.
    PxPushButton *createPushButton();

private:
    PxLabel *m_titleLabel;
};

#endif // CTBASETITLEWIDGET_H
