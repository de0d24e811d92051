#ifndef CTCLIPORTLIST_H
#define CTCLIPORTLIST_H

#include <QCoreApplication>
#include <QString>

// The serial ports of this computer, as the ports command lists them: name, description,
// maker, USB vendor:product and serial number.
class CtCliPortList
{
    Q_DECLARE_TR_FUNCTIONS(CtCliPortList)

public:
    static QString table();
    // [{"port", "description", "maker", "vendorId", "productId", "serialNumber"}, ...]: the
    // identifiers as four hexadecimal digits, null when the port has none; an empty array when
    // the system lists no port.
    static QString json();
};

#endif // CTCLIPORTLIST_H
