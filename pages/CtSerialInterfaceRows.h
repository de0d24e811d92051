#ifndef CTSERIALINTERFACEROWS_H
#define CTSERIALINTERFACEROWS_H

#include "CtRowTable.h"

class CtBaseGroupBoxWidget;
class QString;

// The three rows that every serial interface group of the unit has: baud rate,
// communication mode and the binding to central servers. The groups differ in the commands
// and listing labels of their rows and in their titles. Each group translates its texts in
// its own context, so it hands them in as source texts marked there.
class CtSerialInterfaceRows
{
public:
    enum Row
    {
        BaudRate,
        CommunicationMode,
        Binding,
        RowCount,
    };

    // No binding, central servers one to five, all of them.
    static const int BindingCount = 7;

    struct Parameter
    {
        const char *command;
        const char *label;
        const char *screenText;
    };

    // Parameters in row order, binding texts in item order. Creates, registers and places
    // the rows and fills the baud-rate and communication-mode lists, which no language
    // change touches.
    void create(CtBaseGroupBoxWidget *group, const Parameter (&parameters)[RowCount],
                const char *const (&bindingTexts)[BindingCount]);

    // Refills the binding list in the group's language, keeping the binding it shows, then
    // sets the title and the labels.
    void retranslate(CtBaseGroupBoxWidget *group, const QString &title,
                     CtRowTable::Translate translate) const;

private:
    CtRowTable::Row m_table[RowCount];
    CtRowTable::Item m_bindings[BindingCount];
    CtRowTable m_rows;
};

#endif // CTSERIALINTERFACEROWS_H
