#include "CtControlInformation.h"

#include "CtParameterValues.h"
#include "CtParametersManager.h"
#include "CtSettingLine.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLogCategories.h"

CtControlInformation::CtControlInformation(const CtParameterCatalogue::Parameter &parameter,
                                           PxBaseWidget *control)
    : m_parameter(&parameter), m_control(control)
{
}

QString CtControlInformation::getCurrentValue() const
{
    if (isComboBox()) {
        if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(m_control.data())) {
            return comboBox->currentData().toString();
        }
    } else if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(m_control.data())) {
        return lineEdit->text();
    }
    return QString();
}

QString CtControlInformation::valueOfLine(const QString &line) const
{
    return CtSettingLine::valueOf(m_parameter->commandPrefix, line);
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

bool CtControlInformation::isValueChanged() const
{
    qCDebug(lcModel) << Q_FUNC_INFO << "Value Changed";
    const int deviceTypeIndex = CtParametersManager::getInstance()->getDeviceTypeIndex();
    return CtParameterValues::isChange(*m_parameter, deviceTypeIndex, getCurrentValue(),
                                       m_oldValue);
}

void CtControlInformation::setOldValue(const QString &value)
{
    m_oldValue = value;
    setCurrentValue(value);
}

void CtControlInformation::setCurrentValue(const QString &value)
{
    if (isComboBox()) {
        if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(m_control.data())) {
            comboBox->showValue(value);
        }
    } else if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(m_control.data())) {
        lineEdit->setText(value);
    }
}
