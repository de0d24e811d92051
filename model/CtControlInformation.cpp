/*
 * Ties a parameter's stored value to its widget, with the widget's own state as the final word.
 * Edits arrive through the signal hooked up at construction and end in onControlChanged(), which
 * stores what the control holds. Values travelling the other way go through showCurrentValue(),
 * which fills the control and then reads it back by the same path. Both directions go quiet while
 * the values pointer is null or the control has been deleted.
 */
#include "CtControlInformation.h"

#include "CtParameterValues.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

CtControlInformation::CtControlInformation(const CtParameterCatalogue::Parameter &parameter,
                                           PxBaseWidget *control, CtParameterValues *values)
    : m_parameter(&parameter), m_control(control), m_values(values)
{
    connectControl();
    // Null, not empty, means no value is stored yet: an empty but non-null value goes to the
    // control instead of being replaced by the control's content.
    if (m_values->current(m_parameter->key).isNull()) {
        onControlChanged();
    } else {
        showCurrentValue();
    }
}

void CtControlInformation::connectControl()
{
    // The control is also the connection's context object, so the connection ends with it. The
    // lambda holds a bare this, so this object must outlive the control or the connection.
    if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(m_control.data())) {
        QObject::connect(comboBox, &PxLabelAndComboBox::sigComboBoxChange, comboBox,
                         [this] { onControlChanged(); });
    } else if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(m_control.data())) {
        QObject::connect(lineEdit, &PxLabelAndLineEdit::sigLineEditTextChange, lineEdit,
                         [this] { onControlChanged(); });
    }
}

QString CtControlInformation::getOldValue() const
{
    return m_values != nullptr ? m_values->old(m_parameter->key) : QString();
}

QString CtControlInformation::getScreenLabel() const
{
    QString text;
    if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(m_control.data())) {
        text = lineEdit->label()->text();
    } else if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(m_control.data())) {
        text = comboBox->label()->text();
    }
    text = CtParameterCatalogue::withoutClosingColon(text).trimmed();
    return text.isEmpty()
               ? CtParameterCatalogue::withoutClosingColon(m_parameter->listingLabel).trimmed()
               : text;
}

// The control may not show the value as it is (a list refilled meanwhile): what it shows is what
// a write sends, so it is taken back as the current value.
void CtControlInformation::showCurrentValue()
{
    // A local copy, because filling the control may signal a change and overwrite the stored value
    // before this method is done.
    const QString value = m_values->current(m_parameter->key);
    if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(m_control.data())) {
        comboBox->showValue(value);
    } else if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(m_control.data())) {
        lineEdit->setText(value);
    }
    // Called explicitly, since setting a control to what it already shows need not signal a
    // change.
    onControlChanged();
}

void CtControlInformation::bindTo(CtParameterValues *values)
{
    m_values = values;
    if (m_values != nullptr) {
        showCurrentValue();
    }
}

QString CtControlInformation::controlValue() const
{
    if (isComboBox()) {
        if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(m_control.data())) {
            // The item's data is the value, not the translated text the user sees.
            return comboBox->currentData().toString();
        }
    } else if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(m_control.data())) {
        return lineEdit->text();
    }
    return QString();
}

void CtControlInformation::onControlChanged()
{
    if (!m_control.isNull() && m_values != nullptr) {
        m_values->setCurrent(m_parameter->key, controlValue());
    }
}
