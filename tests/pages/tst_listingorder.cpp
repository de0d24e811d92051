/*
 * Feeds listing lines to the application's shared values and checks which rows a configuration
 * group then shows, and at what height, whatever order the lines came in. A _data function names
 * the values; the test reads a starting listing and then the one under test, and describe() turns
 * the resulting layout into a string. The expected string is built without the widgets, from rules
 * written out in the tests. Widgets and values live for the whole run, so a test first reads
 * values that set its own starting point.
 */
#include "CtAdcSettingsWidget.h"
#include "CtCentralServerWidget.h"
#include "CtCentralServicesWidget.h"
#include "CtConfigurationWidget.h"
#include "CtConnectionParameterSettingsWidget.h"
#include "CtConnectionProtocolWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDebugInformationWidget.h"
#include "CtIOApplicationWidget.h"
#include "CtIOWidget.h"
#include "CtLayoutValues.h"
#include "CtParameterCatalogue.h"
#include "CtWorkModeWidget.h"
#include "CtWorkOtherWidget.h"
#include "DialogAnswerer.h"
#include "KeptFolder.h"
#include "UnitValues.h"

#include <QSet>
#include <QtTest>
#include <algorithm>
#include <memory>

// Whatever order a listing gives a group's values in, the group shows the same rows at the same
// height: the unit's own order and its reverse, from no values and from a group showing many
// rows, all give the rows a technician expects for the values.
class TestListingOrder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // QtTest calls a _data function before the test of the same name, which then runs once for
    // each row of the table.
    void digitalChannel_data();
    void digitalChannel();
    void statusShowsTheMappingCentreAfterARead_data();
    void statusShowsTheMappingCentreAfterARead();
    void analogueChannel_data();
    void analogueChannel();
    void connectionAgreement_data();
    void connectionAgreement();
    void serverCount_data();
    void serverCount();
    void debugLevel_data();
    void debugLevel();

private:
    // Constructed with the test object, before initTestCase builds the tabs, and declared ahead of
    // m_tabs so that it also outlives them.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    std::unique_ptr<CtConfigurationWidget> m_tabs;
    // This and the next two point into m_tabs, which owns the pages. They are looked up once in
    // initTestCase and must not be used after cleanupTestCase.
    CtIOApplicationWidget *m_ioPage = nullptr;
    CtWorkModeWidget *m_workModePage = nullptr;
    CtCentralServicesWidget *m_centralPage = nullptr;
};

namespace {

using Values = CtLayoutValues;

// The model the unit names before these listings: it has every group these tests look at.
const char Model[] = "RX-300";

// A value that no item of the list carries, as a unit of another firmware might list it.
const char Unknown[] = "9";

// Fills the channel into a catalogue pattern: "dio%1WorkMode" with channel 2 gives "dio2WorkMode".
// Channels in keys count from 1.
QString key(const char *pattern, int channel)
{
    return CtParameterCatalogue::channelKey(QString::fromLatin1(pattern), channel);
}

// Looks a row's widget up in the shared controls manager. The key must have a control registered
// there, because the result is used without a check, so the tabs have to exist before a layout is
// described.
QWidget *rowOf(const QString &key)
{
    return CtControlsManager::getInstance()->findControlByKey(key)->getControl();
}

// A group's height and the keys of its rows that are shown and lie inside that height, in
// catalogue order, e.g. "82: dio1WorkMode dio1MappingCentre".
QString describe(const QWidget *group, const QString &groupKey)
{
    QStringList shown;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        if (parameter.group != groupKey) {
            continue;
        }
        const QWidget *row = rowOf(parameter.key);
        // The row's lower edge in the group's own coordinates. mapTo needs the group to be an
        // ancestor of the row, so the group key and the widget passed in must belong together.
        const int bottom = row->mapTo(group, QPoint(0, row->height())).y();
        // isVisibleTo asks whether the row would show if the group did; this test never calls
        // show() on the tabs, so isVisible could not tell. The height check drops rows that reach
        // below the group's edge: in a group 51 high, a row ending at 82 does not count.
        if (row->isVisibleTo(group) && bottom <= group->height()) {
            shown << parameter.key;
        }
    }
    return QString::number(group->height()) + ": " + shown.join(' ');
}

// The same, of the rows a technician expects.
QString expected(const QString &groupKey, const QSet<QString> &rows, int height)
{
    // Walking the catalogue gives the rows the same order as in describe(), since a QSet has no
    // order of its own. A key that is missing from the catalogue, or belongs to another group,
    // leaves no trace in the string.
    QStringList shown;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        if (parameter.group == groupKey && rows.contains(parameter.key)) {
            shown << parameter.key;
        }
    }
    return QString::number(height) + ": " + shown.join(' ');
}

// The listing lines of the values, in the order of the keys: the unit's order, which within a
// group is the catalogue's.
QStringList listingOf(const QStringList &keys, const QStringList &values)
{
    QStringList lines;
    // Keys and values are paired by position, so values needs at least as many entries as keys.
    for (int i = 0; i < keys.size(); ++i) {
        lines << UnitValues::listingLine(keys.at(i), values.at(i));
    }
    return lines;
}

// Takes the list by value, so the caller's listing stays in the unit's order for the next start.
QStringList reversed(QStringList lines)
{
    std::reverse(lines.begin(), lines.end());
    return lines;
}

// Starting values and listings under test come in by this same path, with all lines of a listing
// in one call.
void read(const QStringList &lines)
{
    UnitValues::values()->readListing(lines);
}

// Reads the starting values, then the listing, as the window reads the unit; gives what the
// group shows.
QString layoutAfter(const QStringList &start, const QStringList &listing, const QWidget *group,
                    const QString &groupKey)
{
    // The start goes first: it replaces the values the previous run left, so that the listing
    // works on a known state.
    read(start);
    read(listing);
    return describe(group, groupKey);
}

// From every start, the listing in the unit's order and in reverse gives the expected rows. A
// failure names the start and the order, for replaying it.
void compareEveryOrder(const QVector<QStringList> &starts, const QStringList &listing,
                       const QWidget *group, const QString &groupKey, const QString &rows)
{
    // Three starts make six runs. The start is read again before each order, so the reverse run
    // does not begin from the result of the forward one.
    for (int start = 0; start < starts.size(); ++start) {
        for (const bool reverse : {false, true}) {
            const QString shown = layoutAfter(
                starts.at(start), reverse ? reversed(listing) : listing, group, groupKey);
            // QVERIFY2 returns from this helper only: the first mismatch ends the loops but not
            // the calling test. Callers that check more afterwards must ask
            // QTest::currentTestFailed() first.
            QVERIFY2(shown == rows, qPrintable(QStringLiteral("start %1, %2 order: shows \"%3\", "
                                                              "expected \"%4\"")
                                                   .arg(start)
                                                   .arg(reverse ? "reverse" : "listing")
                                                   .arg(shown, rows)));
        }
    }
}

// Puts an empty value ahead of the items, so that a table also covers a parameter listed with
// nothing in it.
QStringList withNothing(const QStringList &items)
{
    return QStringList{QString()} + items;
}

// The technician's rules for a digital channel.
QString digitalExpected(int channel, const QString &workMode, const QString &protocol,
                        const QString &interface, const QString &method)
{
    const QString group = QStringLiteral("io%1").arg(channel);
    auto k = [channel](const char *pattern) { return key(pattern, channel); };
    // Without a work mode the other three values make no difference: the group folds to height 0
    // and shows no row.
    if (workMode.isEmpty()) {
        return expected(group, {}, 0);
    }
    // Status is settled before the protocol is looked at, so Cust adds neither rows nor height
    // here.
    if (workMode == Values::DioWorkMode::Status) {
        return expected(group, {k("dio%1WorkMode"), k("dio%1MappingCentre")}, 82);
    }
    const bool input = workMode == Values::DioWorkMode::Input;
    // No and a value the list does not carry end the same way, with the work mode row alone.
    if (!input && workMode != Values::DioWorkMode::Output) {
        return expected(group, {k("dio%1WorkMode")}, 51);
    }
    QSet<QString> rows = {k("dio%1WorkMode"), k("dio%1Protocol"), k("dio%1Interface")};
    // The SMS number adds a row but no height, for Input and Output alike: from here on the height
    // depends on the protocol alone.
    if (interface == Values::DioInterface::Sms) {
        rows << k("dio%1SmsNumber");
    }
    if (input) {
        // The report method counts for Input only; for Output it is ignored even when the unit
        // lists one. LevelChange and an empty method add no further row.
        rows << k("dio%1ReportMethod");
        if (method == Values::DioReportMethod::Search) {
            rows << k("dio%1QueryCommand");
        } else if (method == Values::DioReportMethod::Timing) {
            rows << k("dio%1ReportInterval");
        }
    } else {
        rows << k("dio%1OutputResult");
    }
    // Input, Cust, Sms and Timing together give nine rows at 175: the three common ones, the SMS
    // number, the report method with its interval, and the three added here. The same values with
    // Modbus give six rows at 113.
    if (protocol == Values::DioProtocol::Cust) {
        rows << k("dio%1DataFormat") << k("dio%1HighLevel") << k("dio%1LowLevel");
        return expected(group, rows, 175);
    }
    return expected(group, rows, 113);
}

// The parameters that decide a digital group's layout, in the unit's order. Callers give their
// values in this same order; reversing the lines puts the work mode last.
QStringList digitalKeys(int channel)
{
    return {key("dio%1WorkMode", channel), key("dio%1Protocol", channel),
            key("dio%1Interface", channel), key("dio%1ReportMethod", channel)};
}

} // namespace

void TestListingOrder::initTestCase()
{
    m_tabs = std::make_unique<CtConfigurationWidget>(593, 548, nullptr);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack,
    // and the tabs have handled it before the pages are looked up.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tabs.get(), &languageChange);
    m_ioPage = m_tabs->findChild<CtIOApplicationWidget *>();
    m_workModePage = m_tabs->findChild<CtWorkModeWidget *>();
    m_centralPage = m_tabs->findChild<CtCentralServicesWidget *>();
    // If a page is not found, QtTest skips the test functions, which use these pointers without
    // checking them.
    QVERIFY(m_ioPage && m_workModePage && m_centralPage);
    // The model is read before the first listing and not set again, so the tests all run under it.
    read({UnitValues::deviceTypeLine(QString::fromLatin1(Model))});
}

void TestListingOrder::cleanupTestCase()
{
    // Deletes the tabs while the application object and the settings folder member still exist.
    m_tabs.reset();
}

void TestListingOrder::digitalChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("workMode");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("method");

    const QStringList workModes =
        withNothing({Values::DioWorkMode::No, Values::DioWorkMode::Input,
                     Values::DioWorkMode::Output, Values::DioWorkMode::Status, Unknown});
    const QStringList protocols =
        withNothing({Values::DioProtocol::Modbus, Values::DioProtocol::Cust});
    const QStringList interfaces = withNothing(
        {Values::DioInterface::InterfaceOne, Values::DioInterface::InterfaceTwo,
         Values::DioInterface::Internet, Values::DioInterface::Sms, Values::DioInterface::All});
    const QStringList methods =
        withNothing({Values::DioReportMethod::Search, Values::DioReportMethod::Timing,
                     Values::DioReportMethod::LevelChange});
    // Six work modes, three protocols, six interfaces and four methods make 432 rows for a
    // channel, and each row is compared in six runs.
    for (int channel = 1; channel <= CtParameterCatalogue::DigitalChannels; ++channel) {
        for (const QString &workMode : workModes) {
            for (const QString &protocol : protocols) {
                for (const QString &interface : interfaces) {
                    for (const QString &method : methods) {
                        // The arg() with several strings fills its markers in one pass, so text
                        // inside a value is not taken for a marker. An empty value shows as '' in
                        // the name.
                        const QString name = QStringLiteral("DIO%1 mode '%2' protocol '%3' "
                                                            "interface '%4' method '%5'")
                                                 .arg(channel)
                                                 .arg(workMode, protocol, interface, method);
                        QTest::newRow(qPrintable(name))
                            << channel << workMode << protocol << interface << method;
                    }
                }
            }
        }
    }
}

void TestListingOrder::digitalChannel()
{
    QFETCH(int, channel);
    QFETCH(QString, workMode);
    QFETCH(QString, protocol);
    QFETCH(QString, interface);
    QFETCH(QString, method);

    const QStringList keys = digitalKeys(channel);
    // The starts are a folded group, the nine-row Input layout and the Status layout, so listings
    // have to remove rows as well as add them.
    const QVector<QStringList> starts = {
        listingOf(keys, {"", "", "", ""}),
        listingOf(keys, {Values::DioWorkMode::Input, Values::DioProtocol::Cust,
                         Values::DioInterface::Sms, Values::DioReportMethod::Timing}),
        listingOf(keys, {Values::DioWorkMode::Status, Values::DioProtocol::Modbus,
                         Values::DioInterface::Internet, Values::DioReportMethod::Search}),
    };
    // Keys and group names count channels from 1, digitalGroup() and analogueGroup() from 0.
    compareEveryOrder(starts, listingOf(keys, {workMode, protocol, interface, method}),
                      m_ioPage->digitalGroup(channel - 1), QStringLiteral("io%1").arg(channel),
                      digitalExpected(channel, workMode, protocol, interface, method));
    // A failure inside the helper does not stop this function, and the check below would then
    // judge a layout already known to be wrong.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The groups below stack on this one's height.
    const QWidget *group = m_ioPage->digitalGroup(channel - 1);
    // With an index that starts at 0, digitalGroup(channel) is the next channel's group: for
    // channel 1 it is that of channel 2. Below the last digital channel comes the first analogue
    // one.
    const QWidget *below = channel < CtParameterCatalogue::DigitalChannels
                               ? static_cast<QWidget *>(m_ioPage->digitalGroup(channel))
                               : m_ioPage->analogueGroup(0);
    // Judges the layout that the last run left: the third start, followed by the listing in
    // reverse.
    QCOMPARE(below->y(), group->y() + group->height());
}

// The unit lists a channel's work mode before its protocol: with the protocol line last,
// Status keeps its mapping-centre row, and the groups below move to make room for it.
void TestListingOrder::statusShowsTheMappingCentreAfterARead_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("protocol");
    for (int channel = 1; channel <= CtParameterCatalogue::DigitalChannels; ++channel) {
        for (const char *protocol : {Values::DioProtocol::Modbus, Values::DioProtocol::Cust}) {
            QTest::newRow(
                qPrintable(QStringLiteral("DIO%1 protocol %2").arg(channel).arg(protocol)))
                << channel << QString(protocol);
        }
    }
}

void TestListingOrder::statusShowsTheMappingCentreAfterARead()
{
    QFETCH(int, channel);
    QFETCH(QString, protocol);

    // Nothing else of the channel changes after the protocol line, which would lay the group out
    // again.
    const QStringList keys = {key("dio%1WorkMode", channel), key("dio%1Protocol", channel)};
    // Clears both values first, so that the work mode line and the protocol line each bring a
    // change, whatever the previous row left behind.
    read(listingOf(keys, {"", ""}));
    read(listingOf(keys, {Values::DioWorkMode::Status, protocol}));

    const QWidget *group = m_ioPage->digitalGroup(channel - 1);
    // The expected string is written out here and not taken from digitalExpected(), so it also
    // fixes the order of the two rows. arg() replaces both %1 markers with the channel.
    QCOMPARE(describe(group, QStringLiteral("io%1").arg(channel)),
             QStringLiteral("82: dio%1WorkMode dio%1MappingCentre").arg(channel));
    const QWidget *below = channel < CtParameterCatalogue::DigitalChannels
                               ? static_cast<QWidget *>(m_ioPage->digitalGroup(channel))
                               : m_ioPage->analogueGroup(0);
    // Compares with 82 itself: a group below that was placed for the 51 of a lone work mode row
    // would fail here.
    QCOMPARE(below->y(), group->y() + 82);
}

void TestListingOrder::analogueChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("workMode");
    QTest::addColumn<QString>("interface");
    for (int channel = 1; channel <= CtParameterCatalogue::AnalogueChannels; ++channel) {
        for (const QString &workMode : withNothing(
                 {Values::AdcWorkMode::NotCollect, Values::AdcWorkMode::InputCapture, Unknown})) {
            // Neither the expected rows nor the height depend on the interface; two different
            // values check that.
            for (const char *interface : {"0", "3"}) {
                QTest::newRow(qPrintable(QStringLiteral("ADC%1 mode '%2' interface %3")
                                             .arg(channel)
                                             .arg(workMode, interface)))
                    << channel << workMode << QString(interface);
            }
        }
    }
}

void TestListingOrder::analogueChannel()
{
    QFETCH(int, channel);
    QFETCH(QString, workMode);
    QFETCH(QString, interface);

    const QString group = QStringLiteral("adc%1").arg(channel);
    const QStringList keys = {key("adc%1WorkMode", channel), key("adc%1Interface", channel)};
    // Unlike a digital channel, an analogue one keeps its work mode row when no mode is listed.
    // NotCollect and an unknown mode look the same.
    QSet<QString> rows = {keys.first()};
    int height = 56;
    // InputCapture alone opens the rest, five rows in all.
    if (workMode == Values::AdcWorkMode::InputCapture) {
        rows << keys.last() << key("adc%1Type", channel) << key("adc%1UpperThreshold", channel)
             << key("adc%1LowerThreshold", channel);
        height = 149;
    }
    // The second start's interface, "1", is neither of the values under test, so the interface
    // line brings a new value in every run.
    const QVector<QStringList> starts = {
        listingOf(keys, {"", ""}),
        listingOf(keys, {Values::AdcWorkMode::InputCapture, "1"}),
    };
    compareEveryOrder(starts, listingOf(keys, {workMode, interface}),
                      m_ioPage->analogueGroup(channel - 1), group, expected(group, rows, height));
}

void TestListingOrder::connectionAgreement_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("deviceMode");
    QTest::addColumn<QString>("registration");
    // Four protocols, four modes and three registration values make 48 rows, including values that
    // another one overrules, such as an open registration on a server.
    for (const QString &protocol :
         withNothing({Values::WorkProtocol::Prot, Values::WorkProtocol::Cust, Unknown})) {
        for (const QString &deviceMode :
             withNothing({Values::DeviceMode::Client, Values::DeviceMode::Server, Unknown})) {
            for (const QString &registration :
                 withNothing({Values::Registration::Close, Values::Registration::Open})) {
                QTest::newRow(qPrintable(QStringLiteral("protocol '%1' mode '%2' registration '%3'")
                                             .arg(protocol, deviceMode, registration)))
                    << protocol << deviceMode << registration;
            }
        }
    }
}

void TestListingOrder::connectionAgreement()
{
    QFETCH(QString, protocol);
    QFETCH(QString, deviceMode);
    QFETCH(QString, registration);

    const QString group = QStringLiteral("connectionProtocol");
    const bool custom = protocol == Values::WorkProtocol::Cust;
    // The device mode counts under Cust only: Prot with Server listed is no server, and the
    // central servers stay visible.
    const bool server = custom && deviceMode == Values::DeviceMode::Server;
    QSet<QString> rows = {"workProtocol"};
    int height = 51;
    if (protocol == Values::WorkProtocol::Prot) {
        rows << "deviceId"
             << "phoneNumber"
             << "deliverReceived";
        height = 113;
    } else if (server) {
        rows << "deviceMode"
             << "transportProtocol"
             << "monitorPort";
        height = 113;
    } else if (custom) {
        rows << "deviceMode"
             << "transportProtocol"
             << "registrationAndHeartbeat";
        height = 113;
        // Registration opens its five rows for a client only. Cust, Client and Open give nine rows
        // at 206, while an empty or unknown mode with Open stays at four rows and 113.
        if (deviceMode == Values::DeviceMode::Client &&
            registration == Values::Registration::Open) {
            rows << "packageFormat"
                 << "registrationPackage"
                 << "registrationResponse"
                 << "heartbeatPackage"
                 << "heartbeatResponse";
            height = 206;
        }
    }

    const QStringList keys = {"workProtocol", "deviceMode", "registrationAndHeartbeat"};
    // The starts are the lone protocol row, the nine-row client layout and a server. The last one
    // also hides the central servers on another page, which the listing has to undo unless it
    // names a server too.
    const QVector<QStringList> starts = {
        listingOf(keys, {"", "", ""}),
        listingOf(keys, {Values::WorkProtocol::Cust, Values::DeviceMode::Client,
                         Values::Registration::Open}),
        listingOf(keys, {Values::WorkProtocol::Cust, Values::DeviceMode::Server,
                         Values::Registration::Close}),
    };
    auto *connection = m_workModePage->findChild<CtConnectionProtocolWidget *>();
    compareEveryOrder(starts, listingOf(keys, {protocol, deviceMode, registration}), connection,
                      group, expected(group, rows, height));
    if (QTest::currentTestFailed()) {
        return;
    }

    // The groups below follow the height, and a server has no central servers.
    auto *debug = m_workModePage->findChild<CtDebugInformationWidget *>();
    // The layout of the last run is still in place, so the positions can be checked against the
    // expected height.
    QCOMPARE(debug->y(), connection->y() + height);
    QCOMPARE(m_workModePage->findChild<CtWorkOtherWidget *>()->y(), debug->y() + debug->height());
    // Visibility is asked relative to the page, so it does not matter which tab is current.
    QCOMPARE(m_centralPage->findChild<CtCentralServerWidget *>()->isVisibleTo(m_centralPage),
             !server);
}

void TestListingOrder::serverCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("servers");
    // The servers column holds the count the page should settle on: an empty count, 0 and an
    // unlisted one all end at 1.
    QTest::newRow("nothing") << "" << 1;
    QTest::newRow("0, refused for 1") << "0" << 1;
    for (int count = Values::ServerCount::Single; count <= Values::ServerCount::Most; ++count) {
        QTest::newRow(qPrintable(QString::number(count))) << QString::number(count) << count;
    }
    QTest::newRow("a count no item carries") << Unknown << 1;
}

void TestListingOrder::serverCount()
{
    QFETCH(QString, count);
    QFETCH(int, servers);

    DialogAnswerer answerer;
    // Set up before the first read, so that a message box raised while a listing is read gets its
    // OK instead of waiting for a user.
    answerer.answerEvery("QMessageBox", DialogAnswerer::press(QMessageBox::Ok));
    // A unit working as a server hides the central servers; this one is none.
    read(listingOf({"workProtocol"}, {Values::WorkProtocol::Prot}));

    const QString group = QStringLiteral("centralServer");
    // One address and port pair for each server, in order. The servers column must not go beyond
    // these five pairs, because the loop below indexes them without a check.
    const char *const serverRows[][2] = {
        {"serverAddress", "serverPort"}, {"secondAddress", "secondPort"},
        {"thirdAddress", "thirdPort"},   {"fourthAddress", "fourthPort"},
        {"fifthAddress", "fifthPort"},
    };
    QSet<QString> rows = {"serverCount"};
    for (int server = 0; server < servers; ++server) {
        rows << serverRows[server][0] << serverRows[server][1];
    }
    if (servers == 1) {
        rows << "standbyAddress"
             << "standbyPort";
    }
    // A single server takes the height of two, because the standby pair is shown with it: 51 + 31
    // * 2 = 113. Three servers give 144.
    const int height = 51 + 31 * qMax(servers, 2);

    // returnToMain belongs to another group but depends on the count. In reverse order its line
    // comes before the count that decides whether it is shown.
    const QStringList keys = {"serverCount", "serverAddress", "returnToMain"};
    // Starting from nothing, from the most servers and from two, a count of 1 has to take rows
    // away and a larger one has to add them.
    const QVector<QStringList> starts = {
        listingOf(keys, {"", "", ""}),
        listingOf(keys, {QString::number(Values::ServerCount::Most), "203.0.113.9", "0"}),
        listingOf(keys, {"2", "203.0.113.9", "1"}),
    };
    auto *serverGroup = m_centralPage->findChild<CtCentralServerWidget *>();
    compareEveryOrder(starts, listingOf(keys, {count, "203.0.113.10", "1"}), serverGroup, group,
                      expected(group, rows, height));
    if (QTest::currentTestFailed()) {
        return;
    }

    // Returning to the main server is offered beside a single server only.
    const QString parametersGroup = QStringLiteral("connectionParameters");
    auto *parameters = m_centralPage->findChild<CtConnectionParameterSettingsWidget *>();
    QSet<QString> parameterRows = {"reconnectionInterval", "reconnections"};
    if (servers == 1) {
        parameterRows << "returnToMain";
    }
    // After the last run: the count was 2 before the reversed listing, so a single server must
    // have brought returnToMain back.
    QCOMPARE(describe(parameters, parametersGroup),
             expected(parametersGroup, parameterRows, servers == 1 ? 113 : 82));
    QCOMPARE(parameters->y(), serverGroup->y() + height);
}

void TestListingOrder::debugLevel_data()
{
    QTest::addColumn<QString>("level");
    for (const QString &level :
         withNothing({Values::DebugLevel::Close, Values::DebugLevel::LevelOne,
                      Values::DebugLevel::LevelTwo, Unknown})) {
        QTest::newRow(qPrintable(QStringLiteral("level '%1'").arg(level))) << level;
    }
}

// The port row stands beside the level row: the group keeps its height.
void TestListingOrder::debugLevel()
{
    QFETCH(QString, level);

    const QString group = QStringLiteral("debugInformation");
    QSet<QString> rows = {"debugLevel"};
    // Close alone hides the port row; an empty level and an unknown one show it.
    if (level != Values::DebugLevel::Close) {
        rows << "debugOutputPort";
    }
    const QStringList keys = {"debugLevel", "debugOutputPort"};
    // No start holds the port "2" of the listing, so the port line brings a change in each run.
    const QVector<QStringList> starts = {
        listingOf(keys, {"", ""}),
        listingOf(keys, {Values::DebugLevel::Close, "1"}),
        listingOf(keys, {Values::DebugLevel::LevelTwo, "3"}),
    };
    compareEveryOrder(starts, listingOf(keys, {level, "2"}),
                      m_workModePage->findChild<CtDebugInformationWidget *>(), group,
                      expected(group, rows, 100));
}

// The .moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestListingOrder)
#include "tst_listingorder.moc"
