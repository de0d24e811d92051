#ifndef CTCONTROLINFORMATION_H
#define CTCONTROLINFORMATION_H

#include <QPointer>
#include <QString>

#include "CtParameterCatalogue.h"
#include "PxBaseWidget.h"

// One registered parameter: its labelled control, the catalogue parameter it shows (the
// listing label and command prefix by which the unit knows it, the device types it counts
// for) and the value last read from or confirmed by the unit.
class CtControlInformation
{
public:
    // A catalogue parameter's control, registered with the parameter's facts.
    CtControlInformation(const CtParameterCatalogue::Parameter &parameter, PxBaseWidget *control);

    QString getLabel() const { return m_parameter->listingLabel; }
    QString getCommand() const { return m_parameter->commandPrefix; }
    QString getOldValue() const { return m_oldValue; }
    PxBaseWidget *getControl() const { return m_control; }
    // The catalogue parameter the control shows: its kind, scope and the rest of its facts.
    const CtParameterCatalogue::Parameter &getParameter() const { return *m_parameter; }

    // The control's value as text: the line edit's text, or the data of the
    // combo box's current item (empty when none is current).
    QString getCurrentValue() const;
    // The value a setting line of this parameter carries: what follows the prefix, trimmed.
    QString valueOfLine(const QString &line) const;

    // The text beside the control in the current language, without its closing colon: how
    // the user knows the parameter. The listing label stands in while the control has none.
    QString getScreenLabel() const;

    // Whether the parameter counts for the current device type and its control
    // shows something other than the old value. A combo box with no current item shows
    // no value to write.
    bool isValueChanged() const;

    // Makes the value the old value and shows it in the control. A combo box shows a value
    // that none of its items carries as an extra item of its own, so it counts as unchanged.
    void setOldValue(const QString &value);

private:
    bool isComboBox() const { return m_parameter->kind == CtParameterCatalogue::ComboBox; }
    void setCurrentValue(const QString &value);

    const CtParameterCatalogue::Parameter *m_parameter;
    // Guarded: the registry outlives no control in the program, but a control
    // deleted before it must read as empty, not as freed memory.
    QPointer<PxBaseWidget> m_control;
    QString m_oldValue;
};

#endif // CTCONTROLINFORMATION_H
