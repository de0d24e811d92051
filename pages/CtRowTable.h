#ifndef CTROWTABLE_H
#define CTROWTABLE_H

#include <QString>
#include <QVector>

class CtBaseWidget;
class PxBaseWidget;
class PxLabelAndComboBox;
class PxLabelAndLineEdit;
class QWidget;

// The parameter rows of one group, declared as a table: one factory call per table row
// creates the labelled control, registers it for every device type and places it.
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
        const char *value;
    };

    // Creates the rows in table order, so the write list follows the table.
    void create(CtBaseWidget *owner, const Row *first, const Row *last,
                const QVector<QWidget *> &containers);

    PxLabelAndComboBox *combo(int index) const;
    PxLabelAndLineEdit *edit(int index) const;
    PxBaseWidget *row(int index) const;

    // Sets every row's on-screen label in the context of translate.
    void setLabelTexts(Translate translate) const;

    // Clears the list and refills it; a null translate keeps the texts as they stand.
    static void refill(PxLabelAndComboBox *combo, const Item *first, const Item *last,
                       Translate translate);

private:
    QVector<const Row *> m_rows;
    QVector<PxBaseWidget *> m_widgets;
};

#endif // CTROWTABLE_H
