#ifndef CTCONTROLINFORMATION_H
#define CTCONTROLINFORMATION_H

#include <QPointer>
#include <QString>

#include "CtParameterCatalogue.h"
#include "PxBaseWidget.h"

class CtParameterValues;

// One registered parameter: its labelled control, bound both ways to the parameter's values in
// CtParameterValues. An edit in the control sets the current value; a value taken from the unit
// shows in the control. The control keeps no value of its own.
class CtControlInformation
{
public:
    // Binds the control of a catalogue parameter to its values. The control shows the value the
    // unit gave already, if any; otherwise what it shows is the current value.
    CtControlInformation(const CtParameterCatalogue::Parameter &parameter, PxBaseWidget *control,
                         CtParameterValues *values);

    PxBaseWidget *getControl() const { return m_control; }
    // The catalogue parameter the control shows: its kind, scope and the rest of its facts.
    const CtParameterCatalogue::Parameter &getParameter() const { return *m_parameter; }

    // The value last read from or confirmed by the unit.
    QString getOldValue() const;

    // The text beside the control in the current language, without its closing colon: how
    // the user knows the parameter. The listing label stands in while the control has none.
    QString getScreenLabel() const;

    // Shows the current value in the control. A combo box shows a value that none of its items
    // carries as an extra item of its own. What the control then shows is the current value.
    void showCurrentValue();
    // Binds the control to other values and shows their current value; null leaves it bound to
    // none for a while, in which nothing it shows goes into any values.
    void bindTo(CtParameterValues *values);

private:
    bool isComboBox() const { return m_parameter->kind == CtParameterCatalogue::ComboBox; }
    void connectControl();
    QString controlValue() const;
    // The control changed, by the user's hand, a refill of its list or a page's rule.
    void onControlChanged();

    const CtParameterCatalogue::Parameter *m_parameter;
    // Guarded: the registry outlives no control in the program, but a control
    // deleted before it must read as empty, not as freed memory.
    QPointer<PxBaseWidget> m_control;
    // Null while the window switches between the values it shows.
    CtParameterValues *m_values;
};

#endif // CTCONTROLINFORMATION_H
