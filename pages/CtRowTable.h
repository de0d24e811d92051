#ifndef CTROWTABLE_H
#define CTROWTABLE_H

#include "CtControlInformation.h"

#include <QString>
#include <QVariant>
#include <QVector>

class CtBaseWidget;
class PxBaseWidget;
class PxLabelAndComboBox;
class PxLabelAndLineEdit;
class QWidget;

// The parameter rows of one group, declared as a table: one factory call per table row
// creates the labelled control, registers it and places it.
class CtRowTable
{
public:
    // The static tr() of the class whose context holds a group's texts.
    using Translate = QString (*)(const char *, const char *, int);

    enum Kind
    {
        ComboBox,
        LineEdit,
    };

    // The texts may hold "%1": the channel number (1-based) in the listing label and the
    // on-screen text, the channel index (0-based) in the command prefix.
    struct Row
    {
        Kind kind;
        const char *command;    // setting prefix, sent as it stands
        const char *label;      // label of the unit's listing
        const char *screenText; // tr() source text beside the control
        int container;          // index into the containers handed to create()
        int x;
        int y;
    };

    struct Item
    {
        const char *text;
        QVariant value; // written to the unit
    };

    // Creates the rows in table order, so the write list follows the table. The rows count
    // for scope (a device-type index or all types); channel numbers the texts of a group the
    // unit has several of.
    void create(CtBaseWidget *owner, const Row *first, const Row *last,
                const QVector<QWidget *> &containers,
                int scope = CtControlInformation::AllDeviceTypes, int channel = 0);

    PxLabelAndComboBox *combo(int index) const;
    PxLabelAndLineEdit *edit(int index) const;
    PxBaseWidget *row(int index) const;

    // Sets every row's on-screen label in the context of translate.
    void setLabelTexts(Translate translate) const;

    // What the first filling of an empty list selects.
    enum FirstSelection
    {
        FirstItem,
        NoItem,
    };

    // Fills the list with the items, translated unless translate is null. A list that had
    // items keeps the value it showed (a language change alters no value) and emits no
    // index change; an empty list selects as firstSelection says.
    static void refill(PxLabelAndComboBox *combo, const Item *first, const Item *last,
                       Translate translate, FirstSelection firstSelection = FirstItem);

    // The y just below a row, plus a margin.
    static int bottomOf(const QWidget *row, int margin);

private:
    QVector<const Row *> m_rows;
    QVector<PxBaseWidget *> m_widgets;
    int m_channel = 0;
};

#endif // CTROWTABLE_H
