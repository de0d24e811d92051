#include "CtBaseTitleWidget.h"

#include <QColor>

#include "ControlGeometry.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxPushButton.h"

namespace {
const int TitleHeight = 26;
const ControlGeometry PanelComboBoxGeometry{125, 26, 90, 26, 5};
} // namespace

CtBaseTitleWidget::CtBaseTitleWidget(int width, int height, QWidget *parent)
    : CtBaseWidget(width, height, parent), m_titleLabel(createLabel())
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setGeometry(0, 0, width, TitleHeight);
    m_titleLabel->setBackgroundColor(QColor(225, 238, 247));
    setBackgroundColor(QColor(247, 252, 255));
}

void CtBaseTitleWidget::setTitleText(const QString &text)
{
    m_titleLabel->setText(text);
}

PxLabelAndComboBox *CtBaseTitleWidget::createLabelAndComboBox()
{
    return new PxLabelAndComboBox(PanelComboBoxGeometry, this);
}

PxPushButton *CtBaseTitleWidget::createPushButton()
{
    PxPushButton *button = CtBaseWidget::createPushButton();
    button->setFont(toolkitFont());
    button->setTextColor(QColor(0, 0, 0));
    return button;
}
