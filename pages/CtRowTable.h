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
// prefix, control, items, models, texts) comes from the parameter catalogue. A list whose texts
// stand as they are is filled once, when its row is created; a translated one on every
// language change.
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

    // Creates the rows in table order and fills the lists whose texts are not translated; the
    // write order is the catalogue's. channel numbers the keys of a group the unit has several
    // of.
    void create(CtBaseWidget *owner, const Place *first, const Place *last,
                const QVector<QWidget *> &containers, int channel = 0);

    // The row of the parameter the key (as in the table) names.
    PxLabelAndComboBox *combo(const char *key) const;
    PxLabelAndLineEdit *edit(const char *key) const;
    PxBaseWidget *row(const char *key) const;

    // What the first filling of an empty list selects.
    enum FirstSelection
    {
        FirstItem,
        NoItem,
    };

    // Refills the translated lists in table order (one that follows the model with the
    // connected model's items) and sets every row's on-screen label, in the current language. A
    // list that had items keeps the value it showed (a language change alters no value) and emits
    // no index change; an empty list selects as firstSelection says and runs the handlers of its
    // index change.
    void retranslate(FirstSelection firstSelection = FirstItem) const;

    // Refills the list with the items its parameter offers on the device model.
    void fillItems(const char *key, int deviceTypeIndex) const;

    // Shows and enables the rows the keys (as in the table) name, hides and disables every
    // other row of the table, and gives the height of a group that ends the margin below the
    // lowest row shown; 0 when none is.
    int showOnly(const QVector<const char *> &keys, int margin) const;

    // The y just below a row, plus a margin.
    static int bottomOf(const QWidget *row, int margin);

private:
    struct Entry
    {
        QString key; // as in the table
        const CtParameterCatalogue::Parameter *parameter;
        PxBaseWidget *widget;
    };

    const Entry &entry(const char *key) const;
    void setLabelTexts() const;
    void fill(const Entry &entry, const QVector<CtParameterCatalogue::Item> &items,
              FirstSelection firstSelection) const;

    QVector<Entry> m_entries;
    QHash<QString, int> m_byKey;
};

#endif // CTROWTABLE_H
