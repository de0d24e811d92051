/*
 * Builds the parameter list of one model from constant rows, and translates between model names
 * and their enum values. A row is a template: it becomes a parameter once its channel number is
 * filled in, and it is kept only if its model bits include the wanted model. The list is put
 * together from fixed rows, digital channels, analogue channels and closing rows, in that order,
 * and the order inside each table carries over to the result. Each call builds a new list, so
 * callers may change theirs freely.
 */
#include "UnitParameterTable.h"

namespace {

using Values = QList<QByteArray>;

// The value sets are shared by several rows, so a change here reaches every row that names the
// set. Values are compared as exact text: "1" is accepted, "01" is not.
const Values closeOpen = {"0", "1"};
const Values interfaces = {"0", "1", "2", "3", "4"};
const Values baudRates = {"300",  "600",   "1200",  "2400",  "4800",
                          "9600", "19200", "38400", "57600", "115200"};
// The comparison keeps letter case here too: "8N1" is accepted, "8n1" is not, although the prefix
// of the setting ignores case.
const Values commModes = {"8N1", "8E1", "8O1", "7O1", "7E1", "7N1",
                          "8N2", "8E2", "8O2", "7O2", "7E2", "7N2"};
const Values bindings = {"0", "1", "2", "4", "8", "16", "255"};

// Label (text before the colon), setting prefix, accepted values (empty: free text), factory value,
// models that list it.
struct Row
{
    // No label contains a colon, because a line "label:value" is split at its first one. Blanks
    // count: "Debug Level " keeps the one at its end.
    const char *label;
    // Ends in "=" or ",", which keeps similar settings apart: "AT+PORT=" does not match the start
    // of "AT+PORT1=5001", as "AT+PORT" would.
    const char *prefix;
    Values choices;
    // Where a row has choices, this is one of them, so the factory state consists of values that
    // the unit would accept as settings.
    const char *factoryDefault;
    int models;
};

// All three model bits set (0x1, 0x2 and 0x4), so the row passes the filter for each model.
constexpr int all = UnitParameter::AllModels;

// The rows are built at the first call and live until the program ends, so the returned reference
// stays valid.
const QList<Row> &fixedRows()
{
    // One label and prefix may appear in several rows as long as their model bits do not overlap.
    // The debug port does so: the three rows offer 2, 4 and 3 ports, and each model keeps exactly
    // one of them. Overlapping bits would list the label twice for a model.
    static const QList<Row> rows = {
        // Work mode
        {"Protocol model", "At+PROMODE=", {"PROT", "CUST"}, "PROT", all},
        {"Device model", "At+DEVMODE=", {"CLI", "SVR"}, "CLI", all},
        {"Modem's ID number", "AT+IDNT=", {}, "00000001", all},
        {"Transfer protocol", "At+TRNPRO=", {"TCP", "UDP"}, "TCP", all},
        {"Modem's Phone Number", "AT+PHON=", {}, "13800138000", all},
        {"Register And Keep Online Info Is Hex", "AT+HEXLOGIN=", closeOpen, "0", all},
        {"Listen on port", "AT+LPORT=", {}, "5001", all},
        {"Deliver Recved Tcp Data Directly", "AT+STRAIGHT=", closeOpen, "0", all},
        {"Custom Keep Online Info", "AT+LINKRGST=", {}, "HEARTBEAT", all},
        {"Custom Keep Onlinereply Info", "AT+LINKRGSTREP=", {}, "HEARTBEAT-REPLY", all},
        {"Registration and heart function", "At+ENHRT=", closeOpen, "0", all},
        {"Custom Register Info", "AT+CONNRGST=", {}, "REGISTER", all},
        {"Custom Register reply Info", "AT+CONNRGSTREP=", {}, "REGISTER-REPLY", all},
        {"Debug Level ", "AT+DEBUG=", {"0", "1", "2"}, "0", all},
        {"Debugging information out port", "AT+DEBUGPORT=", {"1", "2"}, "1", UnitParameter::Rx300V},
        {"Debugging information out port",
         "AT+DEBUGPORT=",
         {"1", "2", "3", "4"},
         "1",
         UnitParameter::Rx330V},
        {"Debugging information out port",
         "AT+DEBUGPORT=",
         {"1", "2", "3"},
         "1",
         UnitParameter::Rx300},
        {"Clear Serial Buf", "AT+SERHC=", closeOpen, "0", all},
        // Central services
        {"Total Servers", "AT+SVRCNT=", {"0", "1", "2", "3", "4", "5"}, "1", all},
        {"Server's Ip", "AT+IPAD=", {}, "203.0.113.10", all},
        {"Server's Port", "AT+PORT=", {}, "5001", all},
        {"Secondary Server's Ip", "AT+IPSEC=", {}, "203.0.113.11", all},
        {"Secondary Server's Port", "AT+PTSEC=", {}, "5001", all},
        {"Server1's Ip", "AT+IPAD1=", {}, "0.0.0.0", all},
        {"Server1's Port", "AT+PORT1=", {}, "0", all},
        {"Server2's Ip", "AT+IPAD2=", {}, "0.0.0.0", all},
        {"Server2's Port", "AT+PORT2=", {}, "0", all},
        {"Server3's Ip", "AT+IPAD3=", {}, "0.0.0.0", all},
        {"Server3's Port", "AT+PORT3=", {}, "0", all},
        {"Server4's Ip", "AT+IPAD4=", {}, "0.0.0.0", all},
        {"Server4's Port", "AT+PORT4=", {}, "0", all},
        {"Wait Time Between Dial Failures", "AT+RDLWT=", {}, "30", all},
        {"Link Fail Retry Times", "AT+RETRY=", {}, "3", all},
        {"Should Return To Main Server", "AT+RETMAIN=", closeOpen, "0", all},
        // Wireless dialing
        {"Access Point Name", "AT+APN=", {}, "cmnet", all},
        {"PPP Authentication User Id", "AT+USERNAME=", {}, "user", all},
        {"PPP Authentication Password", "AT+PASSWORD=", {}, "pppsecret", all},
        {"The PPP authentication", "AT+PAUTH=", {"AUTO", "PAP", "CHAP"}, "AUTO", all},
        {"net mode", "AT+NETMODE=", {"0", "1", "2", "3"}, "0", all},
        {"PPP Wait Time Between Dial Failures", "AT+PRDLWT=", {}, "30", all},
        {"PPP Link Fail Retry Times", "AT+PRETRY=", {}, "3", all},
        {"Dns Server's Ip", "AT+DNSSVR=", {}, "198.51.100.53", all},
        {"Second Dns Server's Ip", "AT+DNSSV2=", {}, "198.51.100.54", all},
        // Device management
        {"DTU SMS configure fun", "AT+SMSCF=", closeOpen, "0", all},
        {"DTU SMS reply or not", "AT+SMSISREPLY=", closeOpen, "0", all},
        {"DTU SMS configure password", "AT+SMSCPW=", {}, "1234", all},
        {"DTU SMS administrator number", "AT+SMSADMNUM=", {}, "13800138000", all},
        // Serial port
        {"Serial Baudrate", "AT+IPR=", baudRates, "115200", all},
        {"Serial port commu mode", "AT+SERMODE=", commModes, "8N1", all},
        {"A serial port binding center", "AT+SERBINDCNT=", bindings, "1", all},
        {"Serial 2 Baudrate", "AT+SETIPR2=", baudRates, "115200", all},
        {"Serial 2 port commu mode", "AT+SERMODE2=", commModes, "8N1", all},
        {"A serial 2 port binding center", "AT+SERBINDCNT2=", bindings, "0", all},
        {"RS485 Baudrate", "AT+RS485IPR=", baudRates, "9600", all},
        {"RS485 port commu mode", "AT+RS485SERMODE=", commModes, "8N1", all},
        {"RS485 port binding center", "AT+RS485BINDCNT=", bindings, "0", all},
    };
    return rows;
}

// Digital channel rows; "%1" is the channel number in the label and the number less one in the
// prefix.
const QList<Row> &digitalRows()
{
    // These rows carry only the Rx300 bit, so the other two models get no digital channels at all.
    static const QList<Row> rows = {
        {"DIO%1 workmode", "AT+DIOWORKMODE=%1,", {"0", "1", "2", "3"}, "0", UnitParameter::Rx300},
        {"DIO%1 protocol", "AT+DIOPRO=%1,", closeOpen, "0", UnitParameter::Rx300},
        {"DIO%1 interface", "AT+DIOINTFACE=%1,", interfaces, "0", UnitParameter::Rx300},
        {"DIO%1 SMS number", "AT+DIOSMSNO=%1,", {}, "13800138000", UnitParameter::Rx300},
        {"DIO%1 reported methods",
         "AT+DIOREPMETHOD=%1,",
         {"0", "1", "2"},
         "0",
         UnitParameter::Rx300},
        {"DIO%1 query command", "AT+DIOQUERYCMD=%1,", {}, "QUERY", UnitParameter::Rx300},
        {"DIO%1 reported times", "AT+DIOREPTIMES=%1,", {}, "60", UnitParameter::Rx300},
        {"DIO%1 output control result", "AT+DIOOUTPUTRSP=%1,", {}, "DONE", UnitParameter::Rx300},
        {"The DIO%1 data format", "AT+DIODATAFMT=%1,", closeOpen, "0", UnitParameter::Rx300},
        {"DIO%1 high level information", "AT+DIOHIGHINFO=%1,", {}, "HIGH", UnitParameter::Rx300},
        {"DIO%1 low level information", "AT+DIOLOWINFO=%1,", {}, "LOW", UnitParameter::Rx300},
        {"DIO%1 and mapping center",
         "AT+DIOMAPC=%1,",
         {"0", "1", "2", "3", "4", "5", "6"},
         "0",
         UnitParameter::Rx300},
    };
    return rows;
}

const QList<Row> &analogueRows()
{
    // Unlike the digital rows, these belong to all models.
    static const QList<Row> rows = {
        {"ADC%1 workmode", "AT+ADCWORKMODE=%1,", closeOpen, "0", all},
        {"ADC%1 interface", "AT+ADCINTFACE=%1,", interfaces, "0", all},
        {"ADC%1 type", "AT+ADCTYPE=%1,", {"0", "1", "2", "3", "4"}, "0", all},
        {"ADC%1 upper threshold", "AT+ADCUPTHR=%1,", {}, "100", all},
        {"ADC%1 lower threshold", "AT+ADCLOWTHR=%1,", {}, "0", all},
    };
    return rows;
}

const QList<Row> &globalRows()
{
    // Kept apart from the fixed rows because they follow the channels in the finished list; moving
    // a row between the two tables changes its place there.
    static const QList<Row> rows = {
        {"Bytes Finish Interval(ms)", "AT+BYTEINT=", {}, "100", all},
        {"Max Tcp Frame Len", "AT+TCPMTU=", {}, "1024", all},
        {"DTU SMS central number", "AT+SMSC=", {}, "+8613800100500", all},
        {"Heartbeat poll time seconds", "AT+POLLTIME=", {}, "60", all},
        {"Mobus address", "AT+MBADDRESS=", {}, "1", all},
    };
    return rows;
}

// Fills a row in for one channel, counted from 1. Rows without "%1" come out unchanged, so the
// default of 0 is meant for them alone; a channel row would get the number -1 in its prefix.
UnitParameter parameterFrom(const Row &row, int channel = 0)
{
    UnitParameter parameter;
    parameter.label = QByteArray(row.label).replace("%1", QByteArray::number(channel));
    // The label counts from 1 and the prefix from 0: for channel 2, "DIO%1 workmode" becomes "DIO2
    // workmode" and "AT+DIOWORKMODE=%1," becomes "AT+DIOWORKMODE=1,".
    parameter.prefix = QByteArray(row.prefix).replace("%1", QByteArray::number(channel - 1));
    parameter.choices = row.choices;
    parameter.factoryDefault = row.factoryDefault;
    parameter.models = row.models;
    return parameter;
}

void appendRows(QList<UnitParameter> *parameters, const QList<Row> &rows,
                UnitParameter::Model model)
{
    for (const Row &row : rows) {
        UnitParameter parameter = parameterFrom(row);
        // A bit test: a row for 0x4 is dropped when the model is 0x1, while one for 0x7 stays.
        if (parameter.belongsTo(model))
            parameters->append(parameter);
    }
}

void appendChannels(QList<UnitParameter> *parameters, const QList<Row> &rows, int channels,
                    UnitParameter::Model model)
{
    // The channel is the outer loop, so all rows of channel 1 come before the first row of channel
    // 2.
    for (int channel = 1; channel <= channels; ++channel) {
        for (const Row &row : rows) {
            UnitParameter parameter = parameterFrom(row, channel);
            if (parameter.belongsTo(model))
                parameters->append(parameter);
        }
    }
}

// Searched in both directions, so each name and each model may appear only once. The names are
// what --type accepts.
const QList<QPair<QByteArray, UnitParameter::Model>> models = {
    {"RX-300-V", UnitParameter::Rx300V},
    {"RX-330-V", UnitParameter::Rx330V},
    {"RX-300", UnitParameter::Rx300},
};

} // namespace

// Compares the exact name; when nothing matches, the target keeps its old value.
bool UnitParameterTable::modelFromName(const QByteArray &name, UnitParameter::Model *model)
{
    for (const auto &entry : models) {
        if (entry.first == name) {
            *model = entry.second;
            return true;
        }
    }
    return false;
}

// Gives an empty name for a value that is not a single model, such as AllModels.
QByteArray UnitParameterTable::modelName(UnitParameter::Model model)
{
    for (const auto &entry : models) {
        if (entry.second == model)
            return entry.first;
    }
    return QByteArray();
}

// The channel counts are the same for each model and the row bits do the rest: Rx300 gets 3 x 12
// digital and 2 x 5 analogue parameters, the others only the 10 analogue ones between the fixed
// and the closing rows.
QList<UnitParameter> UnitParameterTable::parametersOf(UnitParameter::Model model)
{
    QList<UnitParameter> parameters;
    appendRows(&parameters, fixedRows(), model);
    appendChannels(&parameters, digitalRows(), 3, model);
    appendChannels(&parameters, analogueRows(), 2, model);
    appendRows(&parameters, globalRows(), model);
    return parameters;
}
