#ifndef ADDEDDEVICEMODELS_H
#define ADDEDDEVICEMODELS_H

#include "CtDeviceModel.h"

// Two models the built-in table does not hold, which a test adds to it on its own: one with the
// I/O application and a debug port no built-in model offers, one with the opposite
// capabilities.
namespace AddedDeviceModels {

inline const CtDeviceModel::Row Rows[] = {
    {"RX-350",
     CtDeviceModel::IoApplication | CtDeviceModel::TimeSet | CtDeviceModel::SerialPortTwo |
         CtDeviceModel::Rs485,
     {{"debug output", "1"}, {"Port1 output", "2"}, {"Port3 output", "5"}}},
    {"RX-320",
     CtDeviceModel::Modbus | CtDeviceModel::SerialPortTwo | CtDeviceModel::SerialPortTwoIsRs485,
     {{"debug output", "1"}, {"Port2 output/RS485", "3"}}},
};

} // namespace AddedDeviceModels

#endif // ADDEDDEVICEMODELS_H
