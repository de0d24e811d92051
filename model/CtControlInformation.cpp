#include "CtControlInformation.h"

#include <QDebug>

#include "CtParametersManager.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

CtControlInformation::CtControlInformation(int controlType, const QString &command,
                                           const QString &label, PxBaseWidget *control, int scope)
    : scope(scope), control(control), command(command), label(label), controlType(controlType)
{
}

QString CtControlInformation::getCurrentValue() const
{
    if (controlType == LineEdit) {
        if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(control.data())) {
            return lineEdit->text();
        }
    } else if (controlType == ComboBox) {
        if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(control.data())) {
            return comboBox->currentData().toString();
        }
    }
    return QString();
}

QString CtControlInformation::getScreenLabel() const
{
    QString text;
    if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(control.data())) {
        text = lineEdit->label()->text();
    } else if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(control.data())) {
        text = comboBox->label()->text();
    } else {
        return label;
    }
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A))) {
        text.chop(1);
    }
    return text;
}

QString CtControlInformation::getAtCommand(const QString &lineEnd) const
{
    return getAtCommand(getCurrentValue(), lineEnd);
}

QString CtControlInformation::getAtCommand(const QString &value, const QString &lineEnd) const
{
    return command.trimmed() + value.trimmed() + lineEnd;
}

bool CtControlInformation::isValueChanged() const
{
    qDebug() << Q_FUNC_INFO << "Value Changed";
    const int deviceTypeIndex = CtParametersManager::getInstance()->getDeviceTypeIndex();
    if (scope != deviceTypeIndex && scope != AllDeviceTypes) {
        return false;
    }
    return getCurrentValue() != oldValue;
}

void CtControlInformation::setOldValue(const QString &value)
{
    oldValue = value;
    setCurrentValue(value);
}

void CtControlInformation::setCurrentValue(const QString &value)
{
    if (controlType == LineEdit) {
        if (auto *lineEdit = qobject_cast<PxLabelAndLineEdit *>(control.data())) {
            lineEdit->setText(value);
        }
    } else if (controlType == ComboBox) {
        if (auto *comboBox = qobject_cast<PxLabelAndComboBox *>(control.data())) {
            if (value.isEmpty()) {
                comboBox->setCurrentIndex(-1);
            } else {
                comboBox->setCurrentData(value);
            }
        }
    }
}
