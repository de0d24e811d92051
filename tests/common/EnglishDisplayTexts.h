/*
 * Lists the texts expected in the English display, one entry for each pair of context and source
 * text. The data is constant and has no code of its own: whoever includes it walks the array and
 * compares what is shown with the third text. Context and source together are the key, and no pair
 * occurs twice. The shown text is no key, since several entries share one, such as "Re-dial".
 */
#ifndef ENGLISHDISPLAYTEXTS_H
#define ENGLISHDISPLAYTEXTS_H

// Every entry of the English translation: the context, the source text and the text shown.
struct EnglishDisplayText
{
    // Needed to tell equal sources apart: "Dial" stands under both CtDialWidget and
    // CtRedialSetting, and "Communication Binding:" under three contexts.
    const char *context;
    // Matched letter for letter, including case and a closing colon: "level Change" and "debug
    // output" are spelled as they stand here.
    const char *source;
    // May equal the source, as "Servers Of Number:" does, so a difference between the two is no
    // test for a translation being loaded. Some texts are not plain ASCII (the Translate button,
    // the wide colon after "MODBUS Device"), so read them as UTF-8, not Latin-1.
    const char *shown;
};

// Being inline, the array is one object however many sources include it. Its length comes from the
// entries and no empty entry closes it, so walk it with a range loop.
inline const EnglishDisplayText englishDisplayTexts[] = {
    {"CtActionBar", "Translate", "中文"},
    {"CtCentralServerWidget", "First Server:", "1th Server:"},
    {"CtCentralServerWidget", "Second Server:", "2th Server:"},
    {"CtCentralServerWidget", "Third Server:", "3th Server:"},
    {"CtCentralServerWidget", "Fourth Server:", "4th Server:"},
    {"CtCentralServerWidget", "Fifth Server:", "5th Server:"},
    {"CtCentralServerWidget", "Servers Of Number:", "Servers Of Number:"},
    {"CtCommonOperationsWidget", "Detection Signal", "Signal"},
    {"CtCommonOperationsWidget", "Reading Detection", "SMS Check"},
    {"CtCommonOperationsWidget", "Return To Factory", "Factory"},
    // "Signal meter" is a pixel too wide for the Operation group's buttons.
    {"CtCommonOperationsWidget", "Signal meter", "Meter"},
    {"CtConnectionParameterSettingsWidget", "Connection Parameter Settings Widget",
     "Connection Parameter Settings"},
    {"CtConnectionParameterSettingsWidget", "Many Connection Parameter Settings Widget",
     "Many Connection Parameter Settings"},
    {"CtConnectionParameterSettingsWidget", "Number Of Reconnections:", "Connect Retr:"},
    {"CtConnectionParameterSettingsWidget", "Reconnection Interval:", "Reconnect Int.(s):"},
    {"CtConnectionProtocolWidget", "Heartbeat Response:", "Heartbeat Reply:"},
    {"CtConnectionProtocolWidget", "Registration And Heartbeat:", "RegisterHeartbeat:"},
    {"CtConnectionProtocolWidget", "Registration Package:", "Register Package:"},
    {"CtConnectionProtocolWidget", "Registration Response:", "Register Reply:"},
    {"CtDNSServerSettings", "Primary DNS Server:", "Main DNS:"},
    {"CtDNSServerSettings", "Standby DNS Server:", "Backup DNS:"},
    {"CtDataFrameSettingWidget", "Data Frame Interval:", "Bytes Interval(MS):"},
    {"CtDebugInformationWidget", "Information Output Interface:", "Information Port:"},
    {"CtDebugInformationWidget", "Port1 output", "COM1"},
    {"CtDebugInformationWidget", "Port2 output", "COM2"},
    {"CtDebugInformationWidget", "debug output", "Debug"},
    {"CtDialWidget", "Authentication Method:", "Authentication Mode:"},
    {"CtDialWidget", "Dial", "Re-dial"},
    {"CtDialWidget", "Query Registered Network:", "QueryNetMode:"},
    {"CtGlobalOtherWidget", "Central Heartbeat Interval:", "Heartbeat Int.(s):"},
    {"CtGlobalOtherWidget", "SMS Center Number:", "SMS Center:"},
    {"CtMODBUSWidget", "MODBUS Device number:", "MODBUS Device："},
    {"CtRS485Widget", "Communication Binding:", "Mapping Center:"},
    {"CtRedialSetting", "Dial", "Re-dial"},
    {"CtSMSManagementWidget", "Administrator Number:", "Manage Phone floor:"},
    {"CtSerialPortOneWidget", "Communication Binding:", "Mapping Center:"},
    {"CtSerialPortTwoWidget", "Communication Binding:", "Mapping Center:"},
    {"MainWidget", "Close Widget success", "Exit Configure Success"},
    // Beyond the table: list items that a row's field cannot hold even drawn smaller.
    {"CtIOWidget", "second center", "2nd center"},
    {"CtIOWidget", "third center", "3rd center"},
    {"CtIOWidget", "fourth center", "4th center"},
    {"CtIOWidget", "level Change", "On change"},
    {"CtAdcSettingsWidget", "Input Capture", "Capture"},
    {"CtAdcSettingsWidget", "Voltage 10V", "Volt 10V"},
    {"CtAdcSettingsWidget", "Voltage 15V", "Volt 15V"},
    {"CtDebugInformationWidget", "Port2 output/RS485", "COM2/485"},
    // Tab titles, two of which must be shorter for all eight to stand in the bar.
    {"CtConfigurationWidget", "Global Parameters", "Global"},
    {"CtConfigurationWidget", "Device Management", "Device"},
};

#endif // ENGLISHDISPLAYTEXTS_H
