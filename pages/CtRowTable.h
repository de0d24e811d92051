#ifndef CTROWTABLE_H
#define CTROWTABLE_H

#include "CtParameterCatalogue.h"

#include <QHash>
#include <QString>
#include <QVector>

class CtBaseWidget;
class PxBaseWidget;
class PxLabelAndComboBox;
class PxLabelAndLineEdit;
class QWidget;

// The parameter rows of one group, laid out as a table of places: one registered, labelled
// control per place for the catalogue parameter its key names. Everything but the place (label,
// prefix, control, items, models, texts) comes from the parameter catalogue.
class CtRowTable
{
public:
    // Where a parameter's row stands. In a group the unit has several of, the key holds "%1"
    // for the channel.
    struct Place
    {
        const char *key;
        int container; // index into the containers handed to create()
        int x;
        int y;
    };

    // Creates the rows in table order; the write order is the catalogue's. channel numbers the
    // keys of a group the unit has several of.
    void create(CtBaseWidget *owner, const Place *first, const Place *last,
                const QVector<QWidget *> &containers, int channel = 0);

    // The row of the parameter the key (as in the table) names.
    PxLabelAndComboBox *combo(const char *key) const;
    PxLabelAndLineEdit *edit(const char *key) const;
    PxBaseWidget *row(const char *key) const;

    // Sets every row's on-screen label in the current language.
    void setLabelTexts() const;

    // What the first filling of an empty list selects.
    enum FirstSelection
    {
        FirstItem,
        NoItem,
    };

    // Fills the list with its parameter's items, in the current language where the catalogue
    // translates them. A list that had items keeps the value it showed (a language change
    // alters no value) and emits no index change; an empty list selects as firstSelection says.
    void fillItems(const char *key, FirstSelection firstSelection = FirstItem) const;
    // As fillItems, with the items the parameter offers on the device model.
    void fillItems(const char *key, int deviceTypeIndex) const;

    // The y just below a row, plus a margin.
    static int bottomOf(const QWidget *row, int margin);

private:
    struct Entry
    {
        const CtParameterCatalogue::Parameter *parameter;
        PxBaseWidget *widget;
    };

    const Entry &entry(const char *key) const;
    void fill(const Entry &entry, const QVector<CtParameterCatalogue::Item> &items,
              FirstSelection firstSelection) const;

    QVector<Entry> m_entries;
    QHash<QString, int> m_byKey;
};

#endif // CTROWTABLE_H
