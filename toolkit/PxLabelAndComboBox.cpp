#include "PxLabelAndComboBox.h"

#include <QComboBox>
#include <QHideEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "PxLabel.h"
#include "PxTextFit.h"

namespace {
// Marks the extra item that shows a value which no item of the list carries.
const int ExtraItemRole = Qt::UserRole + 1;

// An item's data is a value when its text is the value's: "1" matches the number 1, "01" does
// not. Comparing the variants would compare a text with a number as numbers on Qt 6.
bool isDataOf(const QVariant &data, const QString &value)
{
    return data.isValid() && data.toString() == value;
}

// The style draws an item's text one pixel in from either side of its field.
const int ItemTextMargin = 2;
} // namespace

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
    connect(m_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PxLabelAndComboBox::showChosenItemTip);
}

// The label names the control for assistive technology too.
void PxLabelAndComboBox::setLabelText(const QString &text)
{
    m_label->setFittingText(text);
    m_comboBox->setAccessibleName(text);
}

void PxLabelAndComboBox::addItems(const QStringList &texts)
{
    m_comboBox->addItems(texts);
    fitItems();
}

void PxLabelAndComboBox::addItems(const QStringList &texts, const QList<QVariant> &data)
{
    for (int i = 0; i < texts.size(); ++i) {
        m_comboBox->addItem(texts.at(i), data.value(i));
    }
    fitItems();
}

void PxLabelAndComboBox::clear()
{
    m_comboBox->clear();
    fitItems();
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

void PxLabelAndComboBox::setCurrentData(const QString &value)
{
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (isDataOf(m_comboBox->itemData(i, Qt::UserRole), value)) {
            setCurrentText(m_comboBox->itemText(i));
            return;
        }
    }
}

void PxLabelAndComboBox::showValue(const QString &value)
{
    changeQuietly([this, &value] {
        const int staleExtra = extraIndex();
        if (value.isEmpty()) {
            m_comboBox->setCurrentIndex(-1);
        } else {
            int index = indexOfValue(value);
            if (index < 0) {
                appendExtraItem(value);
                index = m_comboBox->count() - 1;
            }
            m_comboBox->setCurrentIndex(index);
        }
        if (staleExtra >= 0 && staleExtra != m_comboBox->currentIndex()) {
            m_comboBox->removeItem(staleExtra);
        }
    });
}

void PxLabelAndComboBox::replaceItems(const QStringList &texts, const QList<QVariant> &data)
{
    if (m_comboBox->count() == 0) {
        addItems(texts, data);
        return;
    }
    changeQuietly([this, &texts, &data] {
        const bool nothingShown = m_comboBox->currentIndex() < 0;
        const QString shown = currentData().toString();
        const QString extra = extraValue();
        m_comboBox->clear();
        addItems(texts, data);
        if (!extra.isNull() && indexOfValue(extra) < 0) {
            appendExtraItem(extra);
        }
        if (nothingShown) {
            m_comboBox->setCurrentIndex(-1);
            return;
        }
        int index = indexOfValue(shown);
        if (index < 0) {
            appendExtraItem(shown);
            index = m_comboBox->count() - 1;
        }
        m_comboBox->setCurrentIndex(index);
    });
}

QString PxLabelAndComboBox::extraValue() const
{
    const int extra = extraIndex();
    return extra < 0 ? QString() : m_comboBox->itemData(extra, Qt::UserRole).toString();
}

QString PxLabelAndComboBox::itemTextOf(const QString &value) const
{
    const int index = indexOfValue(QVariant(value));
    return index < 0 ? QString() : m_comboBox->itemText(index);
}

// Compared as setCurrentData compares: "1" matches the number 1, "01" does not.
int PxLabelAndComboBox::indexOfValue(const QVariant &value) const
{
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (isDataOf(m_comboBox->itemData(i, Qt::UserRole), value.toString())) {
            return i;
        }
    }
    return -1;
}

int PxLabelAndComboBox::extraIndex() const
{
    for (int i = 0; i < m_comboBox->count(); ++i) {
        if (m_comboBox->itemData(i, ExtraItemRole).toBool()) {
            return i;
        }
    }
    return -1;
}

// The raw value is its own text: it reads the same in every language.
void PxLabelAndComboBox::appendExtraItem(const QString &value)
{
    m_comboBox->addItem(value, value);
    m_comboBox->setItemData(m_comboBox->count() - 1, true, ExtraItemRole);
}

// The room is the field that shows the chosen item, as the style draws it there.
void PxLabelAndComboBox::fitItems()
{
    QStyleOptionComboBox option;
    option.initFrom(m_comboBox);
    option.editable = m_comboBox->isEditable();
    const int room =
        m_comboBox->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_comboBox)
            .width() -
        ItemTextMargin;
    QStringList texts;
    for (int i = 0; i < m_comboBox->count(); ++i) {
        texts << m_comboBox->itemText(i);
    }
    const QFont design = toolkitFont();
    // The combo box reports a change of its chosen item's data as a change of its text.
    const QSignalBlocker blocker(m_comboBox);
    m_comboBox->setFont(PxTextFit::fittingFont(design, texts, room, m_comboBox));
    for (int i = 0; i < texts.size(); ++i) {
        const bool whole = PxTextFit::fits(design, texts.at(i), room, m_comboBox);
        m_comboBox->setItemData(i, whole ? QVariant() : QVariant(texts.at(i)), Qt::ToolTipRole);
    }
    showChosenItemTip();
}

void PxLabelAndComboBox::showChosenItemTip()
{
    m_comboBox->setToolTip(m_comboBox->currentData(Qt::ToolTipRole).toString());
}

template <typename Change>
void PxLabelAndComboBox::changeQuietly(Change change)
{
    const int indexBefore = m_comboBox->currentIndex();
    const QString textBefore = m_comboBox->currentText();
    {
        const QSignalBlocker blocker(m_comboBox);
        change();
    }
    fitItems();
    const int index = m_comboBox->currentIndex();
    const QString text = m_comboBox->currentText();
    if (index != indexBefore) {
        emit sigComboBoxCurrentIndexChange(index);
    }
    if (index != indexBefore || text != textBefore) {
        emit sigComboBoxCurrentTextChange(text);
        emit sigComboBoxChange();
    }
}

// An open list or a focused combo box would otherwise keep the keyboard focus
// on a row that is no longer visible.
void PxLabelAndComboBox::hideEvent(QHideEvent *event)
{
    m_comboBox->clearFocus();
    PxBaseWidget::hideEvent(event);
}
