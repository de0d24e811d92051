/*
 * Holds the table of the unit's parameters, with the command, listing label, screen text and
 * choices of each, and looks them up by label, key or command line. The add functions fill one
 * vector through GroupBuilder, and the order of their calls is the order of the table. The table
 * is built at the first call of all() and never changed afterwards, because the lookup index and
 * the find functions hand out pointers into it. Screen texts are kept as untranslated sources and
 * are translated at the time they are asked for. Choices stand in the parameter itself, except
 * where they follow the device model and come from CtDeviceModel.
 */
#include "CtParameterCatalogue.h"

#include "CtDeviceModel.h"
#include "CtLayoutValues.h"

#include <QCoreApplication>
#include <QHash>
#include <iterator>

namespace {

using Catalogue = CtParameterCatalogue;
using Item = Catalogue::Item;
using Items = QVector<Item>;
using Parameter = Catalogue::Parameter;
using Scope = CtDeviceModel::Capabilities;
using Values = CtLayoutValues;

// Only a text that asks for the number gets it: arg() would warn about the others.
QString numbered(const QString &text, int number)
{
    // The marker is replaced wherever it occurs: "DIO%1 workmode:" with 2 gives "DIO2 workmode:".
    // A text without it comes back unchanged whatever the number, even the -1 that the prefix of a
    // group without channels is given.
    return text.contains(QLatin1String("%1")) ? text.arg(number) : text;
}

// Adds the parameters of one group in the order the window creates their rows. In a group the
// unit has several of, "%1" stands for the channel (from 1) in keys, labels and on-screen
// texts, and for the channel index (from 0) in command prefixes.
class GroupBuilder
{
public:
    // The vector is held by reference, so it must outlive the builder. The defaults suit a group
    // the unit has once: no capability is asked for, and channel 0 goes unused because none of its
    // texts holds "%1".
    GroupBuilder(QVector<Parameter> &all, const char *page, const char *group, const char *context,
                 Scope scope = {}, int channel = 0)
        : m_all(all), m_page(page), m_group(group), m_context(context), m_scope(scope),
          m_channel(channel)
    {
    }

    // Whether itemText() looks the item texts up in the group's context or shows them as written.
    // A text without a translation comes back as its source, which is why "PROT" can stand in a
    // translated list.
    enum ItemTexts
    {
        AsTheyStand,
        Translated,
    };

    void combo(const char *key, const char *prefix, const char *label, const char *screenText,
               const Items &items, ItemTexts texts)
    {
        // The flag is set through the reference at once, before another append can move the
        // vector's elements.
        add(key, prefix, label, screenText, Catalogue::ComboBox, items, false).translatedItems =
            texts == Translated;
    }

    // The items differ by model: each row of CtDeviceModel holds them.
    void modelCombo(const char *key, const char *prefix, const char *label, const char *screenText)
    {
        // The item list stays empty here. Code that wants the choices must go through items(),
        // which sees itemsFollowModel and asks CtDeviceModel; reading the parameter's own list
        // would find nothing.
        Parameter &parameter = add(key, prefix, label, screenText, Catalogue::ComboBox, {}, false);
        parameter.translatedItems = true;
        parameter.itemsFollowModel = true;
    }

    void edit(const char *key, const char *prefix, const char *label, const char *screenText)
    {
        // Without items nothing here limits the text: allowedValues() gives an empty list for such
        // a parameter, which means that there is no fixed choice, not that no value is allowed.
        add(key, prefix, label, screenText, Catalogue::LineEdit, {}, false);
    }

    void secret(const char *key, const char *prefix, const char *label, const char *screenText)
    {
        // The same as edit() but for the last argument, which marks the value as secret. A new
        // password field has to be added through this method to carry the mark.
        add(key, prefix, label, screenText, Catalogue::LineEdit, {}, true);
    }

private:
    // Every public method ends here, so keys, labels and prefixes are numbered in one place. For
    // channel 1 of a digital group the key becomes "dio1WorkMode" and the prefix
    // "AT+DIOWORKMODE=0,": the key counts from 1 and the command from 0.
    Parameter &add(const char *key, const char *prefix, const char *label, const char *screenText,
                   Catalogue::Kind kind, const Items &items, bool secret)
    {
        // The values go in by position, so they must follow the order of Parameter's fields; label
        // and prefix stand the other way round than in the argument list. The screen text is
        // stored with its "%1", since the translation is looked up by that source text. The two
        // closing flags start as false and are set by combo() and modelCombo().
        m_all.append({numbered(key, m_channel), numbered(label, m_channel),
                      numbered(prefix, m_channel - 1), kind, items, m_scope, secret, screenText,
                      m_context, QString::fromLatin1(m_page), numbered(m_group, m_channel),
                      m_channel, false, false});
        // Valid only until the next append, which may reallocate the vector.
        return m_all.last();
    }

    QVector<Parameter> &m_all;
    const char *m_page;
    const char *m_group;
    const char *m_context;
    // The capabilities a model must have for the group's parameters to count; countsFor() hands
    // them to CtDeviceModel.
    Scope m_scope;
    // From 1 in a numbered group, 0 in a group the unit has once. It is also stored in the
    // parameter, where screenText() needs it later.
    int m_channel;
};

// One list shared by both serial ports and RS485. Text and value are the same, so the list shows
// just what is sent.
const Items &baudRates()
{
    static const Items items = {{"300", "300"},      {"600", "600"},     {"1200", "1200"},
                                {"2400", "2400"},    {"4800", "4800"},   {"9600", "9600"},
                                {"19200", "19200"},  {"38400", "38400"}, {"57600", "57600"},
                                {"115200", "115200"}};
    return items;
}

// Data bits, parity (N none, E even, O odd) and stop bits.
const Items &communicationModes()
{
    // All twelve combinations of 7 or 8 data bits, three parities and 1 or 2 stop bits. "7E2" is
    // seven data bits, even parity and two stop bits.
    static const Items items = {{"8N1", "8N1"}, {"8E1", "8E1"}, {"8O1", "8O1"}, {"7O1", "7O1"},
                                {"7E1", "7E1"}, {"7N1", "7N1"}, {"8N2", "8N2"}, {"8E2", "8E2"},
                                {"8O2", "8O2"}, {"7O2", "7O2"}, {"7E2", "7E2"}, {"7N2", "7N2"}};
    return items;
}

// A bit mask of central servers one to five; 255 binds all of them. The texts come in the
// context of their group, in item order.
Items bindings(const char *const (&texts)[7])
{
    // Paired with the texts by place: texts[3], "Central 3", gets "4", the third bit. Only single
    // servers, none or all are offered, so a unit that lists "3" for servers one and two has a
    // value for which itemOf() finds no item. The parameter takes an array of exactly seven, so a
    // table of another length does not compile.
    static const char *const values[] = {"0", "1", "2", "4", "8", "16", "255"};
    Items items;
    for (int i = 0; i < 7; ++i) {
        items.append({texts[i], QString::fromLatin1(values[i])});
    }
    return items;
}

// From one to the most central servers the unit takes, each item's value its number. None is
// no choice: the unit needs a server, and a unit that lists none shows it as its own value.
const Items &serverCounts()
{
    static const char *const counts[] = {"1", "2", "3", "4", "5"};
    // Ties the list to the limit: raising Most to 6 without adding "6" to the counts stops the
    // build.
    static_assert(std::size(counts) == CtLayoutValues::ServerCount::Most,
                  "one item for every count from one to the most");
    // The items keep the pointers from counts as their texts, which is sound because these are
    // string literals and live as long as the program.
    static const Items items = [] {
        Items all;
        for (const char *count : counts) {
            all.append({count, QString::fromLatin1(count)});
        }
        return all;
    }();
    return items;
}

// Shared by the package format and the data format of the digital channels. The unit is given "0"
// or "1", never the word, and both users show the texts untranslated.
const Items &textOrHex()
{
    static const Items items = {{"Text", "0"}, {"Hex", "1"}};
    return items;
}

// In this and the following functions the context in each QT_TRANSLATE_NOOP must be the one given
// to the builder. The macro only marks the text for extraction, while the lookup uses the
// builder's context, so with two different names the text would silently stay untranslated. Values
// named in CtLayoutValues are taken from there, so that pages comparing with those names keep
// matching.
void addWorkMode(QVector<Parameter> &all)
{
    GroupBuilder protocol(all, "workMode", "connectionProtocol", "CtConnectionProtocolWidget");
    // "PROT" stays as it stands; the other item texts are translated.
    protocol.combo(
        "workProtocol", "At+PROMODE=", "Protocol model:",
        QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Work protocol:"),
        {{"PROT", Values::WorkProtocol::Prot},
         {QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "CUST"), Values::WorkProtocol::Cust}},
        GroupBuilder::Translated);
    // The prefix is kept with its small "t". findByCommandLine() ignores case, so a line that
    // starts with "AT+DEVMODE=" is found as well.
    protocol.combo(
        "deviceMode", "At+DEVMODE=", "Device model:",
        QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Device Mode:"),
        {{QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "CLI"), Values::DeviceMode::Client},
         {QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "SVR"), Values::DeviceMode::Server}},
        GroupBuilder::Translated);
    protocol.edit("deviceId", "AT+IDNT=", "Modem's ID number:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "DeviceID:"));
    protocol.combo("transportProtocol", "At+TRNPRO=", "Transfer protocol:",
                   QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Transport Protocol:"),
                   {{"TCP", "TCP"}, {"UDP", "UDP"}}, GroupBuilder::AsTheyStand);
    protocol.edit("phoneNumber", "AT+PHON=", "Modem's Phone Number:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Phone Number:"));
    protocol.combo("packageFormat", "AT+HEXLOGIN=", "Register And Keep Online Info Is Hex:",
                   QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Package Format:"), textOrHex(),
                   GroupBuilder::AsTheyStand);
    protocol.edit("monitorPort", "AT+LPORT=", "Listen on port:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Monitor Port:"));
    protocol.combo("deliverReceived", "AT+STRAIGHT=", "Deliver Recved Tcp Data Directly:",
                   QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Deliver Received:"),
                   {{QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Right"), "0"},
                    {QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "False"), "1"}},
                   GroupBuilder::Translated);
    // The "=" belongs to the prefix and keeps this command apart from AT+LINKRGSTREP= below, which
    // begins with the same letters.
    protocol.edit("heartbeatPackage", "AT+LINKRGST=", "Custom Keep Online Info:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Heartbeat Package:"));
    protocol.edit("heartbeatResponse", "AT+LINKRGSTREP=", "Custom Keep Onlinereply Info:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Heartbeat Response:"));
    protocol.combo(
        "registrationAndHeartbeat", "At+ENHRT=", "Registration and heart function:",
        QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Registration And Heartbeat:"),
        {{QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Close"), Values::Registration::Close},
         {QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Open"), Values::Registration::Open}},
        GroupBuilder::Translated);
    protocol.edit("registrationPackage", "AT+CONNRGST=", "Custom Register Info:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Registration Package:"));
    protocol.edit("registrationResponse", "AT+CONNRGSTREP=", "Custom Register reply Info:",
                  QT_TRANSLATE_NOOP("CtConnectionProtocolWidget", "Registration Response:"));

    GroupBuilder debug(all, "workMode", "debugInformation", "CtDebugInformationWidget");
    debug.combo(
        "debugLevel",
        "AT+DEBUG=", "Debug Level :", QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Debug Level:"),
        {{QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Close"), Values::DebugLevel::Close},
         {QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Level 1"), Values::DebugLevel::LevelOne},
         {QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Level 2"), Values::DebugLevel::LevelTwo}},
        GroupBuilder::Translated);
    // The one parameter whose choices depend on the device type. items() takes them from
    // CtDeviceModel, and their texts are still translated in this group's context.
    debug.modelCombo(
        "debugOutputPort", "AT+DEBUGPORT=", "Debugging information out port:",
        QT_TRANSLATE_NOOP("CtDebugInformationWidget", "Information Output Interface:"));

    GroupBuilder other(all, "workMode", "workOther", "CtWorkOtherWidget");
    other.combo("clearSerialCache", "AT+SERHC=", "Clear Serial Buf:",
                QT_TRANSLATE_NOOP("CtWorkOtherWidget", "Clear Serial Cache:"),
                {{QT_TRANSLATE_NOOP("CtWorkOtherWidget", "Close"), "0"},
                 {QT_TRANSLATE_NOOP("CtWorkOtherWidget", "Open"), "1"}},
                GroupBuilder::Translated);
}

// The numbered servers count from one in the listing: the second server is "Server1's Ip:".
void addCentralServices(QVector<Parameter> &all)
{
    GroupBuilder server(all, "centralServices", "centralServer", "CtCentralServerWidget");
    server.combo("serverCount", "AT+SVRCNT=", "Total Servers:",
                 QT_TRANSLATE_NOOP("CtCentralServerWidget", "Servers Of Number:"), serverCounts(),
                 GroupBuilder::AsTheyStand);
    // The main server has no number in its command or label, and its standby has commands of its
    // own, AT+IPSEC= and AT+PTSEC=, outside the numbering of the further servers.
    server.edit("serverAddress", "AT+IPAD=", "Server's Ip:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Main Server:"));
    server.edit("serverPort",
                "AT+PORT=", "Server's Port:", QT_TRANSLATE_NOOP("CtCentralServerWidget", "Port:"));
    server.edit("standbyAddress", "AT+IPSEC=", "Secondary Server's Ip:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Standby Server:"));
    // Six rows of this group share the screen text "Port:", so a screen text does not identify a
    // parameter; the key, the listing label and the command do.
    server.edit("standbyPort", "AT+PTSEC=", "Secondary Server's Port:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Port:"));
    // Key and command count differently: secondAddress goes with AT+IPAD1= and fifthAddress with
    // AT+IPAD4=. A row added or moved must keep key, command and label in step, or a value would
    // go to another server.
    server.edit("secondAddress", "AT+IPAD1=", "Server1's Ip:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Second Server:"));
    server.edit("secondPort", "AT+PORT1=", "Server1's Port:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Port:"));
    server.edit("thirdAddress", "AT+IPAD2=", "Server2's Ip:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Third Server:"));
    server.edit("thirdPort", "AT+PORT2=", "Server2's Port:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Port:"));
    server.edit("fourthAddress", "AT+IPAD3=", "Server3's Ip:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Fourth Server:"));
    server.edit("fourthPort", "AT+PORT3=", "Server3's Port:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Port:"));
    server.edit("fifthAddress", "AT+IPAD4=", "Server4's Ip:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Fifth Server:"));
    server.edit("fifthPort", "AT+PORT4=", "Server4's Port:",
                QT_TRANSLATE_NOOP("CtCentralServerWidget", "Port:"));

    GroupBuilder connection(all, "centralServices", "connectionParameters",
                            "CtConnectionParameterSettingsWidget");
    // The redial group has the same label with "PPP" in front, and so has the retry count below.
    // Labels are looked up whole, so the two pairs do not mix.
    connection.edit(
        "reconnectionInterval", "AT+RDLWT=", "Wait Time Between Dial Failures:",
        QT_TRANSLATE_NOOP("CtConnectionParameterSettingsWidget", "Reconnection Interval:"));
    connection.edit(
        "reconnections", "AT+RETRY=", "Link Fail Retry Times:",
        QT_TRANSLATE_NOOP("CtConnectionParameterSettingsWidget", "Number Of Reconnections:"));
    connection.combo("returnToMain", "AT+RETMAIN=", "Should Return To Main Server:",
                     QT_TRANSLATE_NOOP("CtConnectionParameterSettingsWidget", "Back Main Center:"),
                     {{QT_TRANSLATE_NOOP("CtConnectionParameterSettingsWidget", "Not return"), "0"},
                      {QT_TRANSLATE_NOOP("CtConnectionParameterSettingsWidget", "Return"), "1"}},
                     GroupBuilder::Translated);
}

// The three ports have the same three settings but separate translation contexts, so their texts
// are marked once for each port, even where the words are the same.
void addSerialPorts(QVector<Parameter> &all)
{
    GroupBuilder one(all, "serialPort", "serialPortOne", "CtSerialPortOneWidget");
    one.combo("serialOneBaudRate", "AT+IPR=", "Serial Baudrate:",
              QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Baud Rate:"), baudRates(),
              GroupBuilder::AsTheyStand);
    one.combo("serialOneMode", "AT+SERMODE=", "Serial port commu mode:",
              QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Check:"), communicationModes(),
              GroupBuilder::AsTheyStand);
    // The order must be that of the values in bindings(): "Close" gets "0", "Central 5" gets "16"
    // and "All Central" gets "255". Exchanging two texts here would bind the port to the wrong
    // server without any error.
    static const char *const oneBindings[] = {
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Close"),
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Central 1"),
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Central 2"),
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Central 3"),
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Central 4"),
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Central 5"),
        QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "All Central")};
    one.combo("serialOneBinding", "AT+SERBINDCNT=", "A serial port binding center:",
              QT_TRANSLATE_NOOP("CtSerialPortOneWidget", "Communication Binding:"),
              bindings(oneBindings), GroupBuilder::Translated);

    GroupBuilder two(all, "serialPort", "serialPortTwo", "CtSerialPortTwoWidget");
    // The commands of the second port cannot be derived from those of the first by adding a 2:
    // AT+IPR= becomes AT+SETIPR2=, while AT+SERMODE= becomes AT+SERMODE2=.
    two.combo("serialTwoBaudRate", "AT+SETIPR2=", "Serial 2 Baudrate:",
              QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Baud Rate:"), baudRates(),
              GroupBuilder::AsTheyStand);
    two.combo("serialTwoMode", "AT+SERMODE2=", "Serial 2 port commu mode:",
              QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Check:"), communicationModes(),
              GroupBuilder::AsTheyStand);
    static const char *const twoBindings[] = {
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Close"),
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Central 1"),
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Central 2"),
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Central 3"),
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Central 4"),
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Central 5"),
        QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "All Central")};
    two.combo("serialTwoBinding", "AT+SERBINDCNT2=", "A serial 2 port binding center:",
              QT_TRANSLATE_NOOP("CtSerialPortTwoWidget", "Communication Binding:"),
              bindings(twoBindings), GroupBuilder::Translated);

    GroupBuilder rs485(all, "serialPort", "rs485", "CtRS485Widget");
    rs485.combo("rs485BaudRate",
                "AT+RS485IPR=", "RS485 Baudrate:", QT_TRANSLATE_NOOP("CtRS485Widget", "Baud Rate:"),
                baudRates(), GroupBuilder::AsTheyStand);
    rs485.combo("rs485Mode", "AT+RS485SERMODE=", "RS485 port commu mode:",
                QT_TRANSLATE_NOOP("CtRS485Widget", "Check:"), communicationModes(),
                GroupBuilder::AsTheyStand);
    static const char *const rs485Bindings[] = {QT_TRANSLATE_NOOP("CtRS485Widget", "Close"),
                                                QT_TRANSLATE_NOOP("CtRS485Widget", "Central 1"),
                                                QT_TRANSLATE_NOOP("CtRS485Widget", "Central 2"),
                                                QT_TRANSLATE_NOOP("CtRS485Widget", "Central 3"),
                                                QT_TRANSLATE_NOOP("CtRS485Widget", "Central 4"),
                                                QT_TRANSLATE_NOOP("CtRS485Widget", "Central 5"),
                                                QT_TRANSLATE_NOOP("CtRS485Widget", "All Central")};
    rs485.combo("rs485Binding", "AT+RS485BINDCNT=", "RS485 port binding center:",
                QT_TRANSLATE_NOOP("CtRS485Widget", "Communication Binding:"),
                bindings(rs485Bindings), GroupBuilder::Translated);
}

// Adds the parameters of one digital channel, counted from 1. For channel 2 the work mode has the
// key "dio2WorkMode", the label "DIO2 workmode:" and the prefix "AT+DIOWORKMODE=1,", so the line
// "AT+DIOWORKMODE=1,3" sets the second channel to "Status".
void addDigitalChannel(QVector<Parameter> &all, int channel)
{
    // The digital channels count for the models with the I/O application.
    GroupBuilder io(all, "ioApplication", "io%1", "CtIOWidget", CtDeviceModel::IoApplication,
                    channel);
    // The work mode carries numbers, every other list text.
    io.combo("dio%1WorkMode", "AT+DIOWORKMODE=%1,",
             "DIO%1 workmode:", QT_TRANSLATE_NOOP("CtIOWidget", "I/O%1:"),
             {{QT_TRANSLATE_NOOP("CtIOWidget", "NO"), Values::DioWorkMode::No},
              {QT_TRANSLATE_NOOP("CtIOWidget", "Input"), Values::DioWorkMode::Input},
              {QT_TRANSLATE_NOOP("CtIOWidget", "Output"), Values::DioWorkMode::Output},
              {QT_TRANSLATE_NOOP("CtIOWidget", "Status"), Values::DioWorkMode::Status}},
             GroupBuilder::Translated);
    io.combo("dio%1Protocol", "AT+DIOPRO=%1,",
             "DIO%1 protocol:", QT_TRANSLATE_NOOP("CtIOWidget", "Protocol:"),
             {{QT_TRANSLATE_NOOP("CtIOWidget", "modbus"), Values::DioProtocol::Modbus},
              {QT_TRANSLATE_NOOP("CtIOWidget", "cust"), Values::DioProtocol::Cust}},
             GroupBuilder::Translated);
    io.combo("dio%1Interface", "AT+DIOINTFACE=%1,",
             "DIO%1 interface:", QT_TRANSLATE_NOOP("CtIOWidget", "Interface:"),
             {{QT_TRANSLATE_NOOP("CtIOWidget", "interface 1"), Values::DioInterface::InterfaceOne},
              {QT_TRANSLATE_NOOP("CtIOWidget", "interface 2"), Values::DioInterface::InterfaceTwo},
              {QT_TRANSLATE_NOOP("CtIOWidget", "Internet"), Values::DioInterface::Internet},
              {QT_TRANSLATE_NOOP("CtIOWidget", "SMS"), Values::DioInterface::Sms},
              {QT_TRANSLATE_NOOP("CtIOWidget", "ALL"), Values::DioInterface::All}},
             GroupBuilder::Translated);
    io.edit("dio%1SmsNumber", "AT+DIOSMSNO=%1,",
            "DIO%1 SMS number:", QT_TRANSLATE_NOOP("CtIOWidget", "Receiving Number:"));
    io.combo(
        "dio%1ReportMethod", "AT+DIOREPMETHOD=%1,",
        "DIO%1 reported methods:", QT_TRANSLATE_NOOP("CtIOWidget", "Report Method:"),
        {{QT_TRANSLATE_NOOP("CtIOWidget", "search"), Values::DioReportMethod::Search},
         {QT_TRANSLATE_NOOP("CtIOWidget", "timing"), Values::DioReportMethod::Timing},
         {QT_TRANSLATE_NOOP("CtIOWidget", "level Change"), Values::DioReportMethod::LevelChange}},
        GroupBuilder::Translated);
    io.edit("dio%1QueryCommand", "AT+DIOQUERYCMD=%1,",
            "DIO%1 query command:", QT_TRANSLATE_NOOP("CtIOWidget", "Inquire Order:"));
    io.edit("dio%1ReportInterval", "AT+DIOREPTIMES=%1,",
            "DIO%1 reported times:", QT_TRANSLATE_NOOP("CtIOWidget", "Report Interval:"));
    io.edit("dio%1OutputResult", "AT+DIOOUTPUTRSP=%1,",
            "DIO%1 output control result:", QT_TRANSLATE_NOOP("CtIOWidget", "ControlReponse:"));
    // This label begins with "The", unlike the others of the channel. It has to stay, since the
    // lookup forgives only case, outer blanks and the closing colon.
    io.combo("dio%1DataFormat", "AT+DIODATAFMT=%1,",
             "The DIO%1 data format:", QT_TRANSLATE_NOOP("CtIOWidget", "Data Format:"), textOrHex(),
             GroupBuilder::AsTheyStand);
    io.edit("dio%1HighLevel", "AT+DIOHIGHINFO=%1,",
            "DIO%1 high level information:", QT_TRANSLATE_NOOP("CtIOWidget", "High Level:"));
    io.edit("dio%1LowLevel", "AT+DIOLOWINFO=%1,",
            "DIO%1 low level information:", QT_TRANSLATE_NOOP("CtIOWidget", "Short Level:"));
    // A plain number, not the bit mask of the serial bindings: the third center is "3" here and
    // "4" there. "0" also turns round, meaning all centers here and none there, so the two lists
    // cannot share their items.
    io.combo("dio%1MappingCentre", "AT+DIOMAPC=%1,",
             "DIO%1 and mapping center:", QT_TRANSLATE_NOOP("CtIOWidget", "CorrespndenceCenter:"),
             {{QT_TRANSLATE_NOOP("CtIOWidget", "ALL center"), "0"},
              {QT_TRANSLATE_NOOP("CtIOWidget", "first center"), "1"},
              {QT_TRANSLATE_NOOP("CtIOWidget", "second center"), "2"},
              {QT_TRANSLATE_NOOP("CtIOWidget", "third center"), "3"},
              {QT_TRANSLATE_NOOP("CtIOWidget", "fourth center"), "4"},
              {QT_TRANSLATE_NOOP("CtIOWidget", "fifth center"), "5"},
              {QT_TRANSLATE_NOOP("CtIOWidget", "All not"), "6"}},
             GroupBuilder::Translated);
}

// The analogue channels count for every model, as the unit lists them for every model.
void addAnalogueChannel(QVector<Parameter> &all, int channel)
{
    // The empty scope asks for no capability. As with the digital channels, the command counts
    // from 0: channel 1 sends "AT+ADCWORKMODE=0," and its value.
    GroupBuilder adc(all, "ioApplication", "adc%1", "CtAdcSettingsWidget", {}, channel);
    adc.combo(
        "adc%1WorkMode", "AT+ADCWORKMODE=%1,",
        "ADC%1 workmode:", QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "ADC:"),
        {{QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Not Collect"), Values::AdcWorkMode::NotCollect},
         {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Input Capture"),
          Values::AdcWorkMode::InputCapture}},
        GroupBuilder::Translated);
    // The same choices and numbers as the interface of a digital channel, but marked in this
    // group's own context, so they need their own translations.
    adc.combo("adc%1Interface", "AT+ADCINTFACE=%1,",
              "ADC%1 interface:", QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Interface:"),
              {{QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "interface 1"), "0"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "interface 2"), "1"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Internet"), "2"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "SMS"), "3"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "ALL"), "4"}},
              GroupBuilder::Translated);
    adc.combo("adc%1Type", "AT+ADCTYPE=%1,",
              "ADC%1 type:", QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Types:"),
              {{QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "NO"), "0"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Current"), "1"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Voltage 5V"), "2"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Voltage 10V"), "3"},
               {QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Voltage 15V"), "4"}},
              GroupBuilder::Translated);
    // Both thresholds are free text; no range and no order between upper and lower is checked
    // here.
    adc.edit("adc%1UpperThreshold", "AT+ADCUPTHR=%1,", "ADC%1 upper threshold:",
             QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Upper Limit:"));
    adc.edit("adc%1LowerThreshold", "AT+ADCLOWTHR=%1,", "ADC%1 lower threshold:",
             QT_TRANSLATE_NOOP("CtAdcSettingsWidget", "Adc Lower Limit:"));
}

void addIoApplication(QVector<Parameter> &all)
{
    // Both loops start at 1, as the builder expects. Starting at 0 would give keys such as
    // "dio0WorkMode" and the index -1 in the commands. All digital channels come before the first
    // analogue one, and all() keeps that order.
    for (int channel = 1; channel <= Catalogue::DigitalChannels; ++channel) {
        addDigitalChannel(all, channel);
    }
    for (int channel = 1; channel <= Catalogue::AnalogueChannels; ++channel) {
        addAnalogueChannel(all, channel);
    }
}

void addWirelessDialing(QVector<Parameter> &all)
{
    GroupBuilder dial(all, "wirelessDialing", "dial", "CtDialWidget");
    dial.edit("accessPoint", "AT+APN=", "Access Point Name:",
              QT_TRANSLATE_NOOP("CtDialWidget", "APN Access Point:"));
    dial.edit("userName", "AT+USERNAME=", "PPP Authentication User Id:",
              QT_TRANSLATE_NOOP("CtDialWidget", "User Name:"));
    // Marked as secret, as is the SMS password of the device management; the user name above is an
    // ordinary edit.
    dial.secret("password", "AT+PASSWORD=", "PPP Authentication Password:",
                QT_TRANSLATE_NOOP("CtDialWidget", "Password:"));
    // Here the unit takes the word itself, so "AUTO" is sent as "AUTO"; in the network mode below
    // the same text stands for "0".
    dial.combo("authentication", "AT+PAUTH=", "The PPP authentication:",
               QT_TRANSLATE_NOOP("CtDialWidget", "Authentication Method:"),
               {{"AUTO", "AUTO"}, {"PAP", "PAP"}, {"CHAP", "CHAP"}}, GroupBuilder::AsTheyStand);
    // The unit knows the modes by number.
    dial.combo("networkMode",
               "AT+NETMODE=", "net mode:", QT_TRANSLATE_NOOP("CtDialWidget", "Network Mode:"),
               {{"AUTO", "0"}, {"GSM", "1"}, {"WCDMA", "2"}, {"LTE", "3"}},
               GroupBuilder::AsTheyStand);

    GroupBuilder redial(all, "wirelessDialing", "redial", "CtRedialSetting");
    redial.edit("redialInterval", "AT+PRDLWT=", "PPP Wait Time Between Dial Failures:",
                QT_TRANSLATE_NOOP("CtRedialSetting", "Redial Interval:"));
    redial.edit("maximumRedials", "AT+PRETRY=", "PPP Link Fail Retry Times:",
                QT_TRANSLATE_NOOP("CtRedialSetting", "Maximum Redials:"));

    GroupBuilder dns(all, "wirelessDialing", "dnsServer", "CtDNSServerSettings");
    dns.edit("primaryDns", "AT+DNSSVR=", "Dns Server's Ip:",
             QT_TRANSLATE_NOOP("CtDNSServerSettings", "Primary DNS Server:"));
    dns.edit("standbyDns", "AT+DNSSV2=", "Second Dns Server's Ip:",
             QT_TRANSLATE_NOOP("CtDNSServerSettings", "Standby DNS Server:"));
}

void addGlobalParameters(QVector<Parameter> &all)
{
    GroupBuilder frame(all, "globalParameters", "dataFrame", "CtDataFrameSettingWidget");
    frame.edit("dataFrameInterval", "AT+BYTEINT=", "Bytes Finish Interval(ms):",
               QT_TRANSLATE_NOOP("CtDataFrameSettingWidget", "Data Frame Interval:"));
    frame.edit("mtuLength", "AT+TCPMTU=", "Max Tcp Frame Len:",
               QT_TRANSLATE_NOOP("CtDataFrameSettingWidget", "MTU Length:"));

    GroupBuilder other(all, "globalParameters", "globalOther", "CtGlobalOtherWidget");
    // The "=" in the prefix keeps this command apart from AT+SMSCF= and AT+SMSCPW= of the device
    // management, which begin with the same letters.
    other.edit("smsCenterNumber", "AT+SMSC=", "DTU SMS central number:",
               QT_TRANSLATE_NOOP("CtGlobalOtherWidget", "SMS Center Number:"));
    other.edit("heartbeatInterval", "AT+POLLTIME=", "Heartbeat poll time seconds:",
               QT_TRANSLATE_NOOP("CtGlobalOtherWidget", "Central Heartbeat Interval:"));

    // The unit prints the label so, without the "d" of MODBUS.
    GroupBuilder modbus(all, "globalParameters", "modbus", "CtMODBUSWidget");
    modbus.edit("modbusAddress", "AT+MBADDRESS=", "Mobus address:",
                QT_TRANSLATE_NOOP("CtMODBUSWidget", "MODBUS Device number:"));
}

void addDeviceManagement(QVector<Parameter> &all)
{
    GroupBuilder sms(all, "deviceManagement", "smsManagement", "CtSMSManagementWidget");
    sms.combo(
        "smsConfiguration", "AT+SMSCF=", "DTU SMS configure fun:",
        QT_TRANSLATE_NOOP("CtSMSManagementWidget", "SMS Setting:"),
        {{QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Close"), Values::SmsConfiguration::Close},
         {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Open"), Values::SmsConfiguration::Open}},
        GroupBuilder::Translated);
    sms.combo("smsReply", "AT+SMSISREPLY=", "DTU SMS reply or not:",
              QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Return SMS Result:"),
              {{QT_TRANSLATE_NOOP("CtSMSManagementWidget", "No Return"), "0"},
               {QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Return"), "1"}},
              GroupBuilder::Translated);
    sms.secret("smsPassword", "AT+SMSCPW=", "DTU SMS configure password:",
               QT_TRANSLATE_NOOP("CtSMSManagementWidget", "SMS Password:"));
    sms.edit("smsAdministrator", "AT+SMSADMNUM=", "DTU SMS administrator number:",
             QT_TRANSLATE_NOOP("CtSMSManagementWidget", "Administrator Number:"));
}

// In the order of the window's tabs and, within a tab, of its groups.
QVector<Parameter> build()
{
    // Called only to initialise the table in all(). Pointers to the parameters may be taken only
    // after it has returned, since each append can move the elements.
    QVector<Parameter> all;
    addWorkMode(all);
    addCentralServices(all);
    addSerialPorts(all);
    addIoApplication(all);
    addWirelessDialing(all);
    addGlobalParameters(all);
    addDeviceManagement(all);
    return all;
}

// A label as the lookup compares it: case folded, blanks around it and one closing colon
// dropped ("Debug Level :" is listed with a blank before its colon).
QString labelKey(const QString &label)
{
    // The second trimming is needed because dropping the colon can lay a blank bare: " DEBUG LEVEL
    // :" becomes "DEBUG LEVEL " and then "debug level". Stored and wanted labels both pass through
    // here, so they meet in the same form.
    return Catalogue::withoutClosingColon(label).trimmed().toCaseFolded();
}

// Pointers into the vector of all(), not copies. They hold because that vector is constant and is
// never rebuilt.
struct Index
{
    QHash<QString, const Parameter *> byLabel;
    // By the numbered key as it stands, with no folding of case or blanks.
    QHash<QString, const Parameter *> byKey;
};

const Index &index()
{
    // Built once, at the first lookup. The call of all() inside completes the table before any
    // address is taken, and it also means that the table is destroyed after the index at the end
    // of the program.
    static const Index built = [] {
        Index index;
        for (const Parameter &parameter : Catalogue::all()) {
            // An insert under a key already present replaces the entry, so labels must differ
            // after folding, and keys must differ too. Of two equal ones only the later would be
            // found, though both would still stand in all().
            index.byLabel.insert(labelKey(parameter.listingLabel), &parameter);
            index.byKey.insert(parameter.key, &parameter);
        }
        return index;
    }();
    return built;
}

} // namespace

bool CtParameterCatalogue::Parameter::countsFor(int deviceTypeIndex) const
{
    // Only the digital channels ask for a capability, the I/O application; all other groups pass
    // the builder's empty scope.
    return CtDeviceModel::has(deviceTypeIndex, scope);
}

const QVector<CtParameterCatalogue::Parameter> &CtParameterCatalogue::all()
{
    // Built at the first call and kept until the program ends, so a pointer from a find function
    // can be stored and compared and must not be deleted.
    static const QVector<Parameter> parameters = build();
    return parameters;
}

const CtParameterCatalogue::Parameter *CtParameterCatalogue::findByLabel(const QString &label)
{
    // Compares whole labels, so "Server's Ip:", "Secondary Server's Ip:" and "Dns Server's Ip:"
    // stay three parameters. An unknown label gives null, which the caller has to check.
    return index().byLabel.value(labelKey(label), nullptr);
}

// Goes through the whole table, as a line holds prefix and value together and cannot be looked up
// in the index. Case is ignored but blanks are not, so a line with a blank in front finds nothing.
// Null is returned when no prefix fits.
const CtParameterCatalogue::Parameter *CtParameterCatalogue::findByCommandLine(const QString &line)
{
    const Parameter *found = nullptr;
    for (const Parameter &parameter : all()) {
        // The longest fitting prefix wins, wherever it stands in the table, so a prefix that
        // begins another would not hide it. The null test comes first because found is read right
        // after it. Of equally long prefixes the first is kept.
        const bool longer =
            found == nullptr || parameter.commandPrefix.size() > found->commandPrefix.size();
        if (longer && line.startsWith(parameter.commandPrefix, Qt::CaseInsensitive)) {
            found = &parameter;
        }
    }
    return found;
}

const CtParameterCatalogue::Parameter *CtParameterCatalogue::findByKey(const QString &key)
{
    // Takes the finished key, such as "dio2WorkMode"; the pattern "dio%1WorkMode" is not in the
    // index and gives null. channelKey() makes the one from the other.
    return index().byKey.value(key, nullptr);
}

QString CtParameterCatalogue::screenText(const Parameter &parameter)
{
    // Translated first and numbered afterwards: translations are stored for "I/O%1:", and looking
    // up "I/O2:" would find none. As nothing is cached, a text asked for after a change of
    // language comes in the new one.
    return numbered(QCoreApplication::translate(parameter.textContext, parameter.screenText),
                    parameter.channel);
}

QStringList CtParameterCatalogue::allowedValues(const Parameter &parameter, int deviceTypeIndex)
{
    // Empty for a line edit, which has no items. For the debug output port the result depends on
    // the device type, so a list kept from one unit may not suit another.
    QStringList values;
    for (const Item &item : items(parameter, deviceTypeIndex)) {
        values.append(item.value);
    }
    return values;
}

QVector<CtParameterCatalogue::Item> CtParameterCatalogue::items(const Parameter &parameter,
                                                                int deviceTypeIndex)
{
    // The device type matters only past this point; for all other parameters any index gives the
    // same items.
    if (!parameter.itemsFollowModel) {
        return parameter.items;
    }
    // With an unknown device type the choices not tied to one model are given, so the caller needs
    // no check of its own before asking.
    return CtDeviceModel::isKnown(deviceTypeIndex)
               ? CtDeviceModel::debugOutputPorts(deviceTypeIndex)
               : CtDeviceModel::anyModelsDebugOutputPorts();
}

std::optional<CtParameterCatalogue::Item>
CtParameterCatalogue::itemOf(const Parameter &parameter, const QString &value, int deviceTypeIndex)
{
    // Compares the value, not the text, and exactly: for the package format "1" finds "Hex", while
    // "Hex" finds nothing. The item is returned as a copy, since the list it comes from may be a
    // temporary that ends with the loop.
    for (const Item &item : items(parameter, deviceTypeIndex)) {
        if (item.value == value) {
            return item;
        }
    }
    // A unit may list a value outside the choices, so callers must be ready for no item.
    return std::nullopt;
}

QString CtParameterCatalogue::itemText(const Parameter &parameter, const Item &item)
{
    // The context is the one the group's builder was given. Texts marked AsTheyStand skip the
    // lookup, so "TCP" or "9600" reads the same in every language.
    return parameter.translatedItems ? QCoreApplication::translate(parameter.textContext, item.text)
                                     : QString::fromUtf8(item.text);
}

QString CtParameterCatalogue::withoutClosingColon(const QString &label)
{
    // Trims before looking for the colon, so blanks after it do not hide it, but not again
    // afterwards: "Debug Level :" gives "Debug Level " with its blank, which labelKey() then
    // removes.
    QString text = label.trimmed();
    // Accepts the full-width colon (U+FF1A) as well as the ASCII one. Only one is dropped:
    // "Name::" keeps its first colon. An empty label stays empty.
    if (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xff1a))) {
        text.chop(1);
    }
    return text;
}

QString CtParameterCatalogue::channelKey(const QString &keyPattern, int channel)
{
    // Uses the same numbering as the builder, so channelKey("dio%1Protocol", 3) is the
    // "dio3Protocol" of the table. The channel counts from 1 and is not checked; one past the last
    // gives a key for which findByKey() returns null.
    return numbered(keyPattern, channel);
}
