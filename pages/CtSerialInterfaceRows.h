#ifndef CTSERIALINTERFACEROWS_H
#define CTSERIALINTERFACEROWS_H

#include "CtRowTable.h"

class CtBaseGroupBoxWidget;
class QString;

// The three rows that every serial interface group of the unit has: baud rate,
// communication mode and the binding to central servers, one below the other. The groups
// differ in their parameters and in their titles.
class CtSerialInterfaceRows
{
public:
    // The catalogue keys of the group's parameters, in row order.
    struct Keys
    {
        const char *baudRate;
        const char *communicationMode;
        const char *binding;
    };

    // Creates, registers and places the rows and fills the baud-rate and communication-mode
    // lists, which no language change touches.
    void create(CtBaseGroupBoxWidget *group, const Keys &keys);

    // Refills the binding list in the current language, keeping the binding it shows, then
    // sets the title and the labels.
    void retranslate(CtBaseGroupBoxWidget *group, const QString &title) const;

private:
    CtRowTable m_rows;
};

#endif // CTSERIALINTERFACEROWS_H
