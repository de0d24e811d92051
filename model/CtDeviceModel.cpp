#include "CtDeviceModel.h"

#include <QCoreApplication>

namespace {

struct Model
{
    const char *name;
    bool ioApplication;
    bool timeSet;
    bool modbus;
    bool serialPortTwo;
    bool serialPortTwoIsRs485;
    bool rs485;
};

// Indexed by the device-type index.
const Model Models[CtDeviceModel::Count] = {
    {"RX-300-V", false, false, false, false, false, false},
    {"RX-330-V", false, false, false, true, false, true},
    {"RX-300", true, true, true, true, true, false},
};

bool has(int index, bool Model::*fact)
{
    return CtDeviceModel::isKnown(index) && Models[index].*fact;
}

} // namespace

int CtDeviceModel::indexOf(const QString &deviceTypeText)
{
    for (int index = 0; index < Count; ++index) {
        if (deviceTypeText == QLatin1String(Models[index].name)) {
            return index;
        }
    }
    return UnknownDeviceType;
}

QString CtDeviceModel::name(int index)
{
    return isKnown(index) ? QString::fromLatin1(Models[index].name) : QString();
}

bool CtDeviceModel::isKnown(int index)
{
    return index >= 0 && index < Count;
}

bool CtDeviceModel::hasIoApplication(int index)
{
    return has(index, &Model::ioApplication);
}

bool CtDeviceModel::hasTimeSet(int index)
{
    return has(index, &Model::timeSet);
}

bool CtDeviceModel::hasModbus(int index)
{
    return has(index, &Model::modbus);
}

bool CtDeviceModel::hasSerialPortTwo(int index)
{
    return has(index, &Model::serialPortTwo);
}

bool CtDeviceModel::serialPortTwoIsRs485(int index)
{
    return has(index, &Model::serialPortTwoIsRs485);
}

bool CtDeviceModel::hasRs485(int index)
{
    return has(index, &Model::rs485);
}

QVector<CtParameterCatalogue::Item> CtDeviceModel::debugOutputPorts(int index)
{
    using Item = CtParameterCatalogue::Item;
    static const Item debugOutput{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "debug output"),
                                  QStringLiteral("1")};
    static const Item portOne{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Port1 output"),
                              QStringLiteral("2")};
    static const Item portTwo{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Port2 output"),
                              QStringLiteral("3")};
    static const Item rs485{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "RS485"),
                            QStringLiteral("4")};
    static const Item portTwoRs485{
        QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Port2 output/RS485"), QStringLiteral("3")};
    switch (index) {
    case Rx300V:
        return {debugOutput, portOne};
    case Rx300:
        return {debugOutput, portOne, portTwoRs485};
    case Rx330V:
    case AllDeviceTypes:
        return {debugOutput, portOne, portTwo, rs485};
    default:
        return {};
    }
}
