#include "CtParameterRows.h"

#include "CtBaseWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const int RowGap = 40;
const int LineGap = 5;
} // namespace

void CtParameterRows::create(CtBaseWidget *owner, const QVector<CtParameterRowEntry> &table,
                             const QVector<QWidget *> &parents, int scope, int channel)
{
    m_entries = table;
    m_channel = channel;
    for (const CtParameterRowEntry &entry : table) {
        const QString label = withNumber(QString::fromUtf8(entry.label), channel);
        const QString command = withNumber(QString::fromUtf8(entry.command), channel - 1);
        QWidget *parent = parents.at(entry.parent);
        if (entry.kind == CtParameterRowEntry::ComboBox)
            m_rows.append(owner->addComboBoxRow(command, label, parent, scope));
        else
            m_rows.append(owner->addLineEditRow(command, label, parent, scope));
    }
}

void CtParameterRows::retranslate(const char *context) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString text =
            withNumber(QCoreApplication::translate(context, m_entries.at(i).text), m_channel);
        if (m_entries.at(i).kind == CtParameterRowEntry::ComboBox)
            comboBox(i)->setLabelText(text);
        else
            lineEdit(i)->setLabelText(text);
    }
}

void CtParameterRows::refill(int row, const QVector<CtParameterChoice> &choices,
                             const char *context) const
{
    QStringList texts;
    QList<QVariant> data;
    for (const CtParameterChoice &choice : choices) {
        texts.append(context ? QCoreApplication::translate(context, choice.text)
                             : QString::fromUtf8(choice.text));
        data.append(choice.data);
    }
    PxLabelAndComboBox *box = comboBox(row);
    box->clear();
    box->addItems(texts, data);
}

PxLabelAndComboBox *CtParameterRows::comboBox(int index) const
{
    return static_cast<PxLabelAndComboBox *>(m_rows.at(index));
}

PxLabelAndLineEdit *CtParameterRows::lineEdit(int index) const
{
    return static_cast<PxLabelAndLineEdit *>(m_rows.at(index));
}

void CtParameterRows::placeRightOf(QWidget *row, const QWidget *anchor)
{
    row->move(anchor->x() + anchor->width() + RowGap, anchor->y());
}

void CtParameterRows::placeBelow(QWidget *row, const QWidget *anchor)
{
    row->move(anchor->x(), anchor->y() + anchor->height() + LineGap);
}

int CtParameterRows::bottomOf(const QWidget *row, int margin)
{
    return row->y() + row->height() + margin;
}

QString CtParameterRows::withNumber(const QString &pattern, int number)
{
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(number) : pattern;
}
