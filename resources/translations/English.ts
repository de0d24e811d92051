<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CtActionBar</name>
    <message>
        <source>Translate</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Close Widget success</source>
        <translation>Exit Configure Success</translation>
    </message>
</context>
<context>
    <name>CtCentralServerWidget</name>
    <message>
        <source>First Server:</source>
        <translation>1th Server:</translation>
    </message>
    <message>
        <source>Second Server:</source>
        <translation>2th Server:</translation>
    </message>
    <message>
        <source>Third Server:</source>
        <translation>3th Server:</translation>
    </message>
    <message>
        <source>Fourth Server:</source>
        <translation>4th Server:</translation>
    </message>
    <message>
        <source>Fifth Server:</source>
        <translation>5th Server:</translation>
    </message>
    <message>
        <source>Servers Of Number:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtConnectionParameterSettingsWidget</name>
    <message>
        <source>Connection Parameter Settings Widget</source>
        <translation>Connection Parameter Settings</translation>
    </message>
    <message>
        <source>Many Connection Parameter Settings Widget</source>
        <translation>Many Connection Parameter Settings</translation>
    </message>
    <message>
        <source>Number Of Reconnections:</source>
        <translation>Connect Retr:</translation>
    </message>
    <message>
        <source>Reconnection Interval:</source>
        <translation>Reconnect Int.(s):</translation>
    </message>
</context>
<context>
    <name>CtConnectionProtocolWidget</name>
    <message>
        <source>Heartbeat Response:</source>
        <translation>Heartbeat Reply:</translation>
    </message>
    <message>
        <source>Registration And Heartbeat:</source>
        <translation>RegisterHeartbeat:</translation>
    </message>
    <message>
        <source>Registration Package:</source>
        <translation>Register Package:</translation>
    </message>
    <message>
        <source>Registration Response:</source>
        <translation>Register Reply:</translation>
    </message>
</context>
<context>
    <name>CtDNSServerSettings</name>
    <message>
        <source>Primary DNS Server:</source>
        <translation>Main DNS:</translation>
    </message>
    <message>
        <source>Standby DNS Server:</source>
        <translation>Backup DNS:</translation>
    </message>
</context>
<context>
    <name>CtDebugInformationWidget</name>
    <message>
        <source>Information Output Interface:</source>
        <translation>Information Port:</translation>
    </message>
    <message>
        <source>Port1 output</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>Port2 output</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>debug output</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Port2 output/RS485</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>COM2/485</translation>
    </message>
</context>
<context>
    <name>CtDialWidget</name>
    <message>
        <source>Authentication Method:</source>
        <translation>Authentication Mode:</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Re-dial</translation>
    </message>
    <message>
        <source>Query Registered Network:</source>
        <translation>QueryNetMode:</translation>
    </message>
</context>
<context>
    <name>CtMODBUSWidget</name>
    <message>
        <source>MODBUS Device number:</source>
        <translation>MODBUS Device：</translation>
    </message>
</context>
<context>
    <name>CtRS485Widget</name>
    <message>
        <source>Communication Binding:</source>
        <translation>Mapping Center:</translation>
    </message>
</context>
<context>
    <name>CtRedialSetting</name>
    <message>
        <source>Dial</source>
        <translation>Re-dial</translation>
    </message>
</context>
<context>
    <name>CtSerialPortOneWidget</name>
    <message>
        <source>Communication Binding:</source>
        <translation>Mapping Center:</translation>
    </message>
</context>
<context>
    <name>CtSerialPortTwoWidget</name>
    <message>
        <source>Communication Binding:</source>
        <translation>Mapping Center:</translation>
    </message>
</context>
<context>
    <name>CtCommonOperationsWidget</name>
    <message>
        <source>Detection Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Reading Detection</source>
        <translation>SMS Check</translation>
    </message>
    <message>
        <source>Return To Factory</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>Signal meter</source>
        <translation>Meter</translation>
    </message>
</context>
<context>
    <name>CtDataFrameSettingWidget</name>
    <message>
        <source>Data Frame Interval:</source>
        <translation>Bytes Interval(MS):</translation>
    </message>
</context>
<context>
    <name>CtGlobalOtherWidget</name>
    <message>
        <source>Central Heartbeat Interval:</source>
        <translation>Heartbeat Int.(s):</translation>
    </message>
    <message>
        <source>SMS Center Number:</source>
        <translation>SMS Center:</translation>
    </message>
</context>
<context>
    <name>CtSMSManagementWidget</name>
    <message>
        <source>Administrator Number:</source>
        <translation>Manage Phone floor:</translation>
    </message>
</context>
<context>
    <name>CtIOWidget</name>
    <message>
        <source>second center</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>2nd center</translation>
    </message>
    <message>
        <source>third center</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>3rd center</translation>
    </message>
    <message>
        <source>fourth center</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>4th center</translation>
    </message>
    <message>
        <source>level Change</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>On change</translation>
    </message>
</context>
<context>
    <name>CtAdcSettingsWidget</name>
    <message>
        <source>Input Capture</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Voltage 10V</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>Volt 10V</translation>
    </message>
    <message>
        <source>Voltage 15V</source>
        <translatorcomment>The list field of a row (85 px, 58 px for the text) cannot hold the source text even at four fifths of the font.</translatorcomment>
        <translation>Volt 15V</translation>
    </message>
</context>
<context>
    <name>CtConfigurationWidget</name>
    <message>
        <source>Global Parameters</source>
        <translatorcomment>At four fifths of the font the eight tab titles as they stand need 686 px in a tab bar of 593 px; this title and "Device Management" are the two shorter ones that make all of them fit.</translatorcomment>
        <translation>Global</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translatorcomment>At four fifths of the font the eight tab titles as they stand need 686 px in a tab bar of 593 px; this title and "Global Parameters" are the two shorter ones that make all of them fit.</translatorcomment>
        <translation>Device</translation>
    </message>
</context>
</TS>
