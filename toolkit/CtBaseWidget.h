#ifndef CTBASEWIDGET_H
#define CTBASEWIDGET_H

#include "CtParameterCatalogue.h"

#include "PxBaseWidget.h"

class PxLabel;
class PxLabelAndLineEdit;
class PxPushButton;

// Base of the tool's panes and parameter groups: factories for the standard
// labelled controls and push buttons in their fixed sizes. The row factories
// also register the new control as a parameter with the registry.
class CtBaseWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtBaseWidget(int width, int height, QWidget *parent = nullptr);

    // A null parent stands for this widget in every factory.
    PxLabel *createLabel(QWidget *parent = nullptr);
    // The registered row of a catalogue parameter: a combo-box (205 x 26) or line-edit row
    // (210 x 26) as its kind says, registered with the parameter's facts.
    PxBaseWidget *addParameterRow(const CtParameterCatalogue::Parameter &parameter,
                                  QWidget *parent);
    // A line-edit row of the parameter size that is not registered.
    PxLabelAndLineEdit *createLabelAndLineEdit(QWidget *parent = nullptr);
    // An 80 x 28 flat button with a black pressed text and a grey disabled text.
    PxPushButton *createPushButton();
};

#endif // CTBASEWIDGET_H
