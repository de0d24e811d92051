#include "CtRowTable.h"

#include "CtBaseWidget.h"
#include "CtControlInformation.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QVariant>

void CtRowTable::create(CtBaseWidget *owner, const Row *first, const Row *last,
                        const QVector<QWidget *> &containers)
{
    for (const Row *spec = first; spec != last; ++spec) {
        QWidget *parent = containers.value(spec->container);
        PxBaseWidget *widget = nullptr;
        if (spec->kind == ComboBox) {
            widget = owner->addComboBoxRow(spec->command, spec->label, parent,
                                           CtControlInformation::AllDeviceTypes);
        } else {
            widget = owner->addLineEditRow(spec->command, spec->label, parent,
                                           CtControlInformation::AllDeviceTypes);
        }
        widget->move(spec->x, spec->y);
        m_rows.append(spec);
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
        const QString text = translate(m_rows.at(i)->screenText, nullptr, -1);
        if (m_rows.at(i)->kind == ComboBox) {
            combo(i)->setLabelText(text);
        } else {
            edit(i)->setLabelText(text);
        }
    }
}

void CtRowTable::refill(PxLabelAndComboBox *combo, const Item *first, const Item *last,
                        Translate translate)
{
    QStringList texts;
    QList<QVariant> values;
    for (const Item *item = first; item != last; ++item) {
        texts.append(translate ? translate(item->text, nullptr, -1) : QString(item->text));
        values.append(QString(item->value));
    }
    combo->clear();
    combo->addItems(texts, values);
}
