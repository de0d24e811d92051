#include "PxLabelAndComboBox.h"

#include <QComboBox>
#include <QHideEvent>

#include "PxLabel.h"

PxLabelAndComboBox::PxLabelAndComboBox(const ControlGeometry &geometry, QWidget *parent)
    : PxBaseWidget(parent), m_geometry(geometry), m_label(new PxLabel(this)),
      m_comboBox(new QComboBox(this))
{
    resize(geometry.totalWidth(), geometry.totalHeight());

    m_label->setGeometry(0, 0, geometry.labelWidth, geometry.labelHeight);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label->setFont(toolkitFont());

    m_comboBox->setGeometry(geometry.labelWidth + geometry.gap, 0, geometry.controlWidth,
                            geometry.controlHeight);
    m_comboBox->setFont(toolkitFont());

    connect(m_comboBox, &QComboBox::currentTextChanged, this,
            &PxLabelAndComboBox::sigComboBoxCurrentTextChange);
    connect(m_comboBox, &QComboBox::currentTextChanged, this,
            &PxLabelAndComboBox::sigComboBoxChange);
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PxLabelAndComboBox::sigComboBoxCurrentIndexChange);
}

void PxLabelAndComboBox::setLabelText(const QString &text)
{
    m_label->setText(text);
}

void PxLabelAndComboBox::addItems(const QStringList &texts)
{
    m_comboBox->addItems(texts);
}

void PxLabelAndComboBox::addItems(const QStringList &texts, const QList<QVariant> &data)
{
    for (int i = 0; i < texts.size(); ++i) {
        m_comboBox->addItem(texts.at(i), data.value(i));
    }
}

void PxLabelAndComboBox::clear()
{
    m_comboBox->clear();
}

QString PxLabelAndComboBox::currentText() const
{
    return m_comboBox->currentText();
}

int PxLabelAndComboBox::currentIndex() const
{
    return m_comboBox->currentIndex();
}

QVariant PxLabelAndComboBox::currentData() const
{
    return m_comboBox->currentData(Qt::UserRole);
}

void PxLabelAndComboBox::setCurrentIndex(int index)
{
    m_comboBox->setCurrentIndex(index);
}

void PxLabelAndComboBox::setCurrentText(const QString &text)
{
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (m_comboBox->itemText(i) == text) {
            m_comboBox->setCurrentIndex(i);
            return;
        }
    }
}

// The value stands on the left of the comparison, so an item's numeric data is
// compared as text with it: "1" matches the number 1, "01" does not.
void PxLabelAndComboBox::setCurrentData(const QString &value)
{
    const QVariant wanted(value);
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (wanted == m_comboBox->itemData(i, Qt::UserRole)) {
            setCurrentText(m_comboBox->itemText(i));
            return;
        }
    }
}

// An open list or a focused combo box would otherwise keep the keyboard focus
// on a row that is no longer visible.
void PxLabelAndComboBox::hideEvent(QHideEvent *event)
{
    m_comboBox->clearFocus();
    PxBaseWidget::hideEvent(event);
}
