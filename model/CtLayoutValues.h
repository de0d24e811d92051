#ifndef CTLAYOUTVALUES_H
#define CTLAYOUTVALUES_H

// The item values on which the layout of a page depends, named once, by the parameter that
// carries them: the catalogue's item tables are made of these names and the pages compare a
// row's current value with them, never with a literal or a place in a list.
class CtLayoutValues
{
public:
    // "workProtocol": the unit's own protocol, or one the user sets up.
    struct WorkProtocol
    {
        static constexpr char Prot[] = "PROT";
        static constexpr char Cust[] = "CUST";
    };

    // "deviceMode" of a set-up protocol: the unit calls the servers, or it is one.
    struct DeviceMode
    {
        static constexpr char Client[] = "CLI";
        static constexpr char Server[] = "SVR";
    };

    // "registrationAndHeartbeat".
    struct Registration
    {
        static constexpr char Close[] = "0";
        static constexpr char Open[] = "1";
    };

    // "debugLevel".
    struct DebugLevel
    {
        static constexpr char Close[] = "0";
        static constexpr char LevelOne[] = "1";
        static constexpr char LevelTwo[] = "2";
    };

    // "serverCount": its value is the number of central servers.
    struct ServerCount
    {
        // Refused: the unit needs a server.
        static constexpr int None = 0;
        // One server, which comes with a standby server.
        static constexpr int Single = 1;
        // The most servers the unit takes.
        static constexpr int Most = 5;
    };

    // "dio%1WorkMode".
    struct DioWorkMode
    {
        static constexpr char No[] = "0";
        static constexpr char Input[] = "1";
        static constexpr char Output[] = "2";
        static constexpr char Status[] = "3";
    };

    // "dio%1Protocol".
    struct DioProtocol
    {
        static constexpr char Modbus[] = "0";
        static constexpr char Cust[] = "1";
    };

    // "dio%1Interface".
    struct DioInterface
    {
        static constexpr char InterfaceOne[] = "0";
        static constexpr char InterfaceTwo[] = "1";
        static constexpr char Internet[] = "2";
        static constexpr char Sms[] = "3";
        static constexpr char All[] = "4";
    };

    // "dio%1ReportMethod".
    struct DioReportMethod
    {
        static constexpr char Search[] = "0";
        static constexpr char Timing[] = "1";
        static constexpr char LevelChange[] = "2";
    };

    // "adc%1WorkMode".
    struct AdcWorkMode
    {
        static constexpr char NotCollect[] = "0";
        static constexpr char InputCapture[] = "1";
    };

    // "smsConfiguration": configuration by SMS.
    struct SmsConfiguration
    {
        static constexpr char Close[] = "0";
        static constexpr char Open[] = "1";
    };
};

#endif // CTLAYOUTVALUES_H
