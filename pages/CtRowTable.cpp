#include "CtRowTable.h"

#include "CtBaseWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QComboBox>
#include <QStringList>

namespace {

// Only a text that asks for the number gets it: arg() would warn about the others.
QString numbered(const QString &pattern, int number)
{
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(number) : pattern;
}

} // namespace

void CtRowTable::create(CtBaseWidget *owner, const Row *first, const Row *last,
                        const QVector<QWidget *> &containers, int scope, int channel)
{
    m_channel = channel;
    for (const Row *entry = first; entry != last; ++entry) {
        const QString command = numbered(QString::fromUtf8(entry->command), channel - 1);
        const QString label = numbered(QString::fromUtf8(entry->label), channel);
        QWidget *parent = containers.value(entry->container);
        PxBaseWidget *widget = nullptr;
        if (entry->kind == ComboBox) {
            widget = owner->addComboBoxRow(command, label, parent, scope);
        } else {
            widget = owner->addLineEditRow(command, label, parent, scope);
        }
        widget->move(entry->x, entry->y);
        m_rows.append(entry);
        m_widgets.append(widget);
    }
}

PxLabelAndComboBox *CtRowTable::combo(int index) const
{
    return qobject_cast<PxLabelAndComboBox *>(m_widgets.value(index));
}

PxLabelAndLineEdit *CtRowTable::edit(int index) const
{
    return qobject_cast<PxLabelAndLineEdit *>(m_widgets.value(index));
}

PxBaseWidget *CtRowTable::row(int index) const
{
    return m_widgets.value(index);
}

void CtRowTable::setLabelTexts(Translate translate) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString text = numbered(translate(m_rows.at(i)->screenText, nullptr, -1), m_channel);
        if (m_rows.at(i)->kind == ComboBox) {
            combo(i)->setLabelText(text);
        } else {
            edit(i)->setLabelText(text);
        }
    }
}

void CtRowTable::refill(PxLabelAndComboBox *combo, const Item *first, const Item *last,
                        Translate translate, FirstSelection firstSelection)
{
    const bool firstFilling = combo->comboBox()->count() == 0;
    QStringList texts;
    QList<QVariant> values;
    for (const Item *item = first; item != last; ++item) {
        texts.append(translate ? translate(item->text, nullptr, -1) : QString(item->text));
        values.append(item->value);
    }
    combo->replaceItems(texts, values);
    if (firstFilling && firstSelection == NoItem) {
        combo->setCurrentIndex(-1);
    }
}

int CtRowTable::bottomOf(const QWidget *row, int margin)
{
    return row->y() + row->height() + margin;
}
