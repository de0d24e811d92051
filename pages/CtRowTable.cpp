/*
 * Turns a table of places into live rows and afterwards finds, refills, labels and shows them by
 * table key. create() comes first: it looks each key up in the parameter catalogue, has the owner
 * build the row and stores the result in m_entries, while m_byKey maps the key to an index there.
 * Lookups go through that index, and the other methods walk m_entries in table order. Both ways of
 * filling a list, once at creation or on a language change, end in fill().
 */
#include "CtRowTable.h"

#include "CtBaseWidget.h"
#include "CtParametersManager.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QComboBox>
#include <QSet>
#include <QStringList>

void CtRowTable::create(CtBaseWidget *owner, const Place *first, const Place *last,
                        const QVector<QWidget *> &containers, int channel)
{
    for (const Place *place = first; place != last; ++place) {
        const QString key =
            CtParameterCatalogue::channelKey(QString::fromLatin1(place->key), channel);
        const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByKey(key);
        Q_ASSERT_X(parameter != nullptr, "CtRowTable::create", place->key);
        PxBaseWidget *widget =
            owner->addParameterRow(*parameter, containers.value(place->container));
        widget->move(place->x, place->y);
        // The catalogue is asked with the channel's key, but the row is filed under the key as the
        // table spells it, so callers pass the same text whatever the channel.
        const QString tableKey = QString::fromLatin1(place->key);
        m_byKey.insert(tableKey, m_entries.size());
        m_entries.append({tableKey, parameter, widget});
    }
    // A second pass fills the lists, so a handler set off by a filling finds all rows of this
    // call. The start skips rows of earlier calls: 4 rows present and 3 added give 7 - 3 = 4.
    for (int i = m_entries.size() - int(last - first); i < m_entries.size(); ++i) {
        const Entry &created = m_entries.at(i);
        if (created.parameter->kind == CtParameterCatalogue::ComboBox &&
            !created.parameter->translatedItems) {
            fill(created, created.parameter->items, FirstItem);
        }
    }
}

// The reference points into m_entries and holds until create() appends again.
const CtRowTable::Entry &CtRowTable::entry(const char *key) const
{
    const auto found = m_byKey.constFind(QString::fromLatin1(key));
    Q_ASSERT_X(found != m_byKey.constEnd(), "CtRowTable::entry", key);
    return m_entries.at(found.value());
}

// Null when the key's row is of another control type; edit() works the same way.
PxLabelAndComboBox *CtRowTable::combo(const char *key) const
{
    return qobject_cast<PxLabelAndComboBox *>(row(key));
}

PxLabelAndLineEdit *CtRowTable::edit(const char *key) const
{
    return qobject_cast<PxLabelAndLineEdit *>(row(key));
}

PxBaseWidget *CtRowTable::row(const char *key) const
{
    return entry(key).widget;
}

void CtRowTable::setLabelTexts() const
{
    for (const Entry &entry : m_entries) {
        const QString text = CtParameterCatalogue::screenText(*entry.parameter);
        if (auto *comboRow = qobject_cast<PxLabelAndComboBox *>(entry.widget)) {
            comboRow->setLabelText(text);
        } else if (auto *editRow = qobject_cast<PxLabelAndLineEdit *>(entry.widget)) {
            editRow->setLabelText(text);
        }
    }
}

void CtRowTable::retranslate(FirstSelection firstSelection) const
{
    const int deviceType = CtParametersManager::getInstance()->getDeviceTypeIndex();
    for (const Entry &entry : m_entries) {
        if (entry.parameter->kind == CtParameterCatalogue::ComboBox &&
            entry.parameter->translatedItems) {
            fill(entry, CtParameterCatalogue::items(*entry.parameter, deviceType), firstSelection);
        }
    }
    setLabelTexts();
}

void CtRowTable::fillItems(const char *key, int deviceTypeIndex) const
{
    const Entry &found = entry(key);
    fill(found, CtParameterCatalogue::items(*found.parameter, deviceTypeIndex), FirstItem);
}

void CtRowTable::fill(const Entry &entry, const QVector<CtParameterCatalogue::Item> &items,
                      FirstSelection firstSelection) const
{
    auto *comboRow = qobject_cast<PxLabelAndComboBox *>(entry.widget);
    // Has to be read before replaceItems(), which ends the empty state. With NoItem, a first
    // filling ends at index -1, while a later one leaves the selection to replaceItems().
    const bool firstFilling = comboRow->comboBox()->count() == 0;
    QStringList texts;
    QList<QVariant> values;
    for (const CtParameterCatalogue::Item &item : items) {
        texts.append(CtParameterCatalogue::itemText(*entry.parameter, item));
        values.append(item.value);
    }
    comboRow->replaceItems(texts, values);
    if (firstFilling && firstSelection == NoItem) {
        comboRow->setCurrentIndex(-1);
    }
}

int CtRowTable::showOnly(const QVector<const char *> &keys, int margin) const
{
    // A set, so a key listed twice does no harm.
    QSet<QString> shown;
    for (const char *key : keys) {
        Q_ASSERT_X(m_byKey.contains(QString::fromLatin1(key)), "CtRowTable::showOnly", key);
        shown.insert(QString::fromLatin1(key));
    }
    int height = 0;
    for (const Entry &entry : m_entries) {
        const bool show = shown.contains(entry.key);
        entry.widget->setVisible(show);
        entry.widget->setEnabled(show);
        if (show) {
            // The lowest shown row decides, whatever its place in the table: y 82, height 26 and
            // margin 5 give 113.
            height = qMax(height, bottomOf(entry.widget, margin));
        }
    }
    return height;
}

int CtRowTable::bottomOf(const QWidget *row, int margin)
{
    return row->y() + row->height() + margin;
}
