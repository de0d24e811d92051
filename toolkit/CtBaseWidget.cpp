#include "CtBaseWidget.h"

#include <QColor>

#include "ControlGeometry.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "PxPushButton.h"

namespace {
const ControlGeometry ComboBoxRowGeometry{115, 26, 85, 26, 5};
const ControlGeometry LineEditRowGeometry{115, 26, 90, 26, 5};
const int ButtonWidth = 80;
const int ButtonHeight = 28;
} // namespace

CtBaseWidget::CtBaseWidget(int width, int height, QWidget *parent)
    : PxBaseWidget(width, height, parent)
{
}

PxLabel *CtBaseWidget::createLabel(QWidget *parent)
{
    return new PxLabel(parent ? parent : this);
}

PxBaseWidget *CtBaseWidget::addParameterRow(const CtParameterCatalogue::Parameter &parameter,
                                            QWidget *parent)
{
    QWidget *owner = parent ? parent : this;
    PxBaseWidget *row = nullptr;
    if (parameter.kind == CtParameterCatalogue::ComboBox) {
        row = new PxLabelAndComboBox(ComboBoxRowGeometry, owner);
    } else {
        auto *edit = new PxLabelAndLineEdit(LineEditRowGeometry, owner);
        if (parameter.secret) {
            edit->lineEdit()->setEchoMode(QLineEdit::Password);
        }
        row = edit;
    }
    CtControlsManager::getInstance()->addControlInformation(parameter, row);
    return row;
}

PxLabelAndLineEdit *CtBaseWidget::createLabelAndLineEdit(QWidget *parent)
{
    return new PxLabelAndLineEdit(LineEditRowGeometry, parent ? parent : this);
}

PxPushButton *CtBaseWidget::createPushButton()
{
    auto *button = new PxPushButton(this);
    button->resize(ButtonWidth, ButtonHeight);
    button->setNormalBackgroundColor(QColor(225, 238, 247));
    button->setHoverBackgroundColor(QColor(225, 238, 247));
    button->setPressedBackgroundColor(QColor(255, 255, 255));
    button->setDisabledBackgroundColor(QColor(204, 204, 204));
    button->setPressedTextColor(QColor(0, 0, 0));
    button->setDisabledTextColor(QColor(102, 102, 102));
    return button;
}
