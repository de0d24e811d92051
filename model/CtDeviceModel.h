#ifndef CTDEVICEMODEL_H
#define CTDEVICEMODEL_H

#include "CtParameterItem.h"

#include <QFlags>
#include <QString>
#include <QVector>

// The models of unit the tool knows, one row each, by the index the listing's "Device Type"
// gives them, and what each one has. The pages ask here instead of testing the model
// themselves; an unknown index (UnknownDeviceType, before the first listing or for a name the
// table does not hold) has nothing, and the pages leave their layout as it is for it. The
// table holds the built-in models; addModel() takes further rows, which are asked about in the
// same way.
class CtDeviceModel
{
public:
    // What a model may have beyond what every model has.
    enum Capability
    {
        // The I/O application tab (digital channels and ADC).
        IoApplication = 0x01,
        // The time-set operation.
        TimeSet = 0x02,
        // The MODBUS group of the global parameters.
        Modbus = 0x04,
        // The second serial port group.
        SerialPortTwo = 0x08,
        // The second serial port doubles as the RS485 interface, so there is no RS485 group of
        // its own and the second port's title names both.
        SerialPortTwoIsRs485 = 0x10,
        // The RS485 group.
        Rs485 = 0x20,
    };
    Q_DECLARE_FLAGS(Capabilities, Capability)

    // Everything the program asks about one model.
    struct Row
    {
        // As the listing's "Device Type" line gives it, exactly.
        QString name;
        Capabilities capabilities;
        // The output ports the debug group offers, in the translation context of the debug
        // parameter ("CtDebugInformationWidget").
        QVector<CtParameterItem> debugOutputPorts;
    };

    // The index of no known model.
    static constexpr int UnknownDeviceType = -1;

    // Adds a model after the ones the table holds and gives its index; the built-in models are
    // added through it too, in the order RX-300-V, RX-330-V, RX-300. A row without a name, or
    // with the name of a model the table holds, is refused: UnknownDeviceType. Rows are added
    // before any unit is read; each question reads the table under a lock of its own.
    static int addModel(const Row &row);
    // The number of models the table holds.
    static int count();

    // UnknownDeviceType when not a known model (exact text).
    static int indexOf(const QString &deviceTypeText);
    // The model's name; empty for an unknown index.
    static QString name(int index);
    static bool isKnown(int index);

    // Whether the model has every one of the capabilities; an unknown model has none, and
    // every model has the empty set.
    static bool has(int index, Capabilities capabilities);
    static bool hasIoApplication(int index);
    static bool hasTimeSet(int index);
    static bool hasModbus(int index);
    static bool hasSerialPortTwo(int index);
    static bool serialPortTwoIsRs485(int index);
    static bool hasRs485(int index);

    // The output ports the debug group offers on the model; none for an unknown index.
    static QVector<CtParameterItem> debugOutputPorts(int index);
    // Every output port some model offers, each value once with the text of the first row that
    // offers it, in the order of the rows: what the debug group offers while no model is known.
    static QVector<CtParameterItem> anyModelsDebugOutputPorts();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CtDeviceModel::Capabilities)

#endif // CTDEVICEMODEL_H
