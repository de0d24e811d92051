#ifndef CTDEVICEMODEL_H
#define CTDEVICEMODEL_H

#include "CtParameterCatalogue.h"

#include <QString>
#include <QVector>

// The models of unit the tool knows, by the index the listing's "Device Type" gives them, and
// what each one has. The pages ask here instead of testing the model themselves; an unknown
// index (UnknownDeviceType, before the first listing or for a name the tool does not know) has
// nothing, and the pages leave their layout as it is for it.
class CtDeviceModel
{
public:
    // The scope of a parameter that every model has.
    enum Index
    {
        Rx300V = 0,
        Rx330V = 1,
        Rx300 = 2,
    };
    static constexpr int Count = 3;
    static constexpr int AllDeviceTypes = 3;
    // The index of no known model.
    static constexpr int UnknownDeviceType = -1;

    // UnknownDeviceType when not a known model (exact text).
    static int indexOf(const QString &deviceTypeText);
    // "RX-300-V", "RX-330-V", "RX-300"; empty for an unknown index.
    static QString name(int index);
    static bool isKnown(int index);

    // The I/O application tab (digital channels and ADC).
    static bool hasIoApplication(int index);
    // The time-set operation.
    static bool hasTimeSet(int index);
    // The MODBUS group of the global parameters.
    static bool hasModbus(int index);
    // The second serial port group.
    static bool hasSerialPortTwo(int index);
    // The second serial port doubles as the RS485 interface, so there is no RS485 group of its
    // own and the second port's title names both.
    static bool serialPortTwoIsRs485(int index);
    // The RS485 group.
    static bool hasRs485(int index);
    // The output ports the debug group offers, in the translation context of the debug
    // parameter; AllDeviceTypes gives every port any model has.
    static QVector<CtParameterCatalogue::Item> debugOutputPorts(int index);
};

#endif // CTDEVICEMODEL_H
