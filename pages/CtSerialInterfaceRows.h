#ifndef CTSERIALINTERFACEROWS_H
#define CTSERIALINTERFACEROWS_H

#include "CtRowTable.h"

class CtBaseGroupBoxWidget;
class QString;

// The three rows that every serial interface group of the unit has: baud rate,
// communication mode and the binding to central servers. The groups differ only in the
// commands and listing labels of their rows and in their titles.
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

    struct Parameter
    {
        const char *command;
        const char *label;
    };

    // Parameters in row order. Creates, registers and places the rows and fills the
    // baud-rate and communication-mode lists, which no language change touches.
    void create(CtBaseGroupBoxWidget *group, const Parameter (&parameters)[RowCount]);

    // Refills the binding list in the group's language, which selects "Close" again, then
    // sets the title and the labels.
    void retranslate(CtBaseGroupBoxWidget *group, const QString &title,
                     CtRowTable::Translate translate) const;

private:
    CtRowTable::Row m_specs[RowCount];
    CtRowTable m_rows;
};

#endif // CTSERIALINTERFACEROWS_H
