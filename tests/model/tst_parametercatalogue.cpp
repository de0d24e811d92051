/*
 * Checks the parameter table, its lookups by key, label and command line, and the device model
 * rows that narrow it. The lookups hand out pointers to the entries of all(), so the tests compare
 * addresses as well as keys. The consistency tests loop over the whole table and therefore cover
 * an entry added later without a new row. A device type name leads to an index, the index decides
 * which parameters count and which items a list offers, and the last tests follow that path from a
 * listing through CtParameterValues to the lines of a write.
 */
#include "CtDeviceModel.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"

#include <QSet>
#include <QtTest>

// The parameter catalogue's lookups and its consistency, and what the built-in device models
// make of a listing and a write.
class TestParameterCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void findByLabel_data();
    void findByLabel();
    void findByCommandLine_data();
    void findByCommandLine();
    void everyPrefixFindsItsOwnParameter();
    void keysLabelsAndPrefixesAreUnique();
    void entriesAreWholeForTheirKind();
    void secretsAreThePasswords();
    void channelsAreNumbered_data();
    void channelsAreNumbered();
    void scopeAndItemsFollowTheModel_data();
    void scopeAndItemsFollowTheModel();
    void deviceModels_data();
    void deviceModels();
    void modelRowsAgree();
};

namespace {
// Turns a missing parameter into a null QString, which compares equal to the empty key the tables
// use for "not found". The lookup tests can so compare a miss and a hit in the same way.
QString keyOf(const CtParameterCatalogue::Parameter *parameter)
{
    return parameter ? parameter->key : QString();
}
} // namespace

void TestParameterCatalogue::findByLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    QTest::newRow("as listed") << "Access Point Name:"
                               << "accessPoint";
    QTest::newRow("without colon") << "Access Point Name"
                                   << "accessPoint";
    // Labels are matched without regard to letter case or outer blanks, unlike command lines,
    // where a leading blank already prevents a match.
    QTest::newRow("letter case and blanks") << "  access POINT name:  "
                                            << "accessPoint";
    QTest::newRow("blank before the listed colon") << "Debug Level :"
                                                   << "debugLevel";
    // The catalogue's label has a blank before its colon and the question has neither. Both sides
    // must be reduced to the same form before they are compared.
    QTest::newRow("listed with a blank, asked without") << "Debug Level"
                                                        << "debugLevel";
    QTest::newRow("numbered channel") << "DIO2 workmode:"
                                      << "dio2WorkMode";
    QTest::newRow("second analogue channel") << "ADC2 lower threshold"
                                             << "adc2LowerThreshold";
    // The label and the command both number this server 1, while its key calls it the second. The
    // unnumbered server comes first.
    QTest::newRow("server numbered from one") << "Server1's Ip:"
                                              << "secondAddress";
    // One closing colon is dropped from the question, not a run of them, so the second colon stays
    // part of the name and nothing matches.
    QTest::newRow("two colons") << "Access Point Name::"
                                << "";
    QTest::newRow("the device type is no parameter") << "Device Type"
                                                     << "";
    QTest::newRow("channel the unit has not") << "DIO4 workmode:"
                                              << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestParameterCatalogue::findByLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, key);
    QCOMPARE(keyOf(CtParameterCatalogue::findByLabel(label)), key);
}

void TestParameterCatalogue::findByCommandLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("value and line end") << "AT+APN=cmiot\r\n"
                                        << "accessPoint";
    QTest::newRow("letter case") << "at+apn=cmiot"
                                 << "accessPoint";
    // The prefix search ignores letter case on both sides, so a catalogue prefix may be written in
    // mixed case and still match a line in capitals.
    QTest::newRow("prefix in mixed case") << "AT+PROMODE=CUST"
                                          << "workProtocol";
    QTest::newRow("prefix alone") << "AT+APN="
                                  << "accessPoint";
    QTest::newRow("numbered server") << "AT+IPAD1=198.51.100.1"
                                     << "secondAddress";
    // For a channel the index and its comma belong to the prefix. AT+DIOSMSNO=1, is the second
    // channel's own prefix, and the value begins after the comma.
    QTest::newRow("channel index") << "AT+DIOSMSNO=1,13800138000"
                                   << "dio2SmsNumber";
    // The prefix has to stand at the start of the line. A search anywhere in it would also hit the
    // AT+DIOSMSNO=2, inside the value and could return the third channel.
    QTest::newRow("value repeating a prefix") << "AT+DIOSMSNO=0,AT+DIOSMSNO=2,"
                                              << "dio1SmsNumber";
    // AT+DEBUG= and AT+DEBUGPORT= begin alike. The equals sign at the end of the prefix keeps them
    // apart, and without it the shorter one could take this line.
    QTest::newRow("prefixes with a common start") << "AT+DEBUGPORT=3"
                                                  << "debugOutputPort";
    QTest::newRow("the other one") << "AT+DEBUG=2"
                                   << "debugLevel";
    // Index 3 would be a fourth digital channel. The line must find nothing rather than fall back
    // to a channel that exists.
    QTest::newRow("channel the unit has not") << "AT+DIOSMSNO=3,1"
                                              << "";
    QTest::newRow("without its equals sign") << "AT+APN"
                                             << "";
    QTest::newRow("leading blank") << " AT+APN=x"
                                   << "";
    QTest::newRow("operation, no parameter") << "AT+SHOW\r\n"
                                             << "";
}

void TestParameterCatalogue::findByCommandLine()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QCOMPARE(keyOf(CtParameterCatalogue::findByCommandLine(line)), key);
}

// Whatever the value, a parameter's own line is never taken by a shorter prefix it starts with.
void TestParameterCatalogue::everyPrefixFindsItsOwnParameter()
{
    // The lines that go wrong are collected, so one run reports all of them and does not stop at
    // the first.
    QStringList lost;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        // The values are chosen to confuse a prefix match: nothing at all, digits with a comma
        // that look like a channel index, and a second equals sign.
        for (const QString &value : {QString(), QStringLiteral("1,2"), QStringLiteral("=x")}) {
            const QString line = parameter.commandPrefix.toLower() + value + "\r\n";
            // The address is compared and not the key, so a lookup that returned a copy or an
            // entry with the same key would fail here.
            if (CtParameterCatalogue::findByCommandLine(line) != &parameter) {
                lost << line.trimmed();
            }
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(" ")));
}

// Duplicates show up as sets smaller than the table. Labels and prefixes are lowered first because
// their lookups ignore letter case, so two entries that differ in case alone would hide one
// another. Keys are compared as they are written.
void TestParameterCatalogue::keysLabelsAndPrefixesAreUnique()
{
    QSet<QString> keys;
    QSet<QString> labels;
    QSet<QString> prefixes;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        keys << parameter.key;
        labels << parameter.listingLabel.toLower();
        prefixes << parameter.commandPrefix.toLower();
        // With a duplicate key the search would stop at one of the two entries, and the other
        // would fail this comparison.
        QCOMPARE(CtParameterCatalogue::findByKey(parameter.key), &parameter);
        QCOMPARE(CtParameterCatalogue::findByLabel(parameter.listingLabel), &parameter);
    }
    const int count = CtParameterCatalogue::all().size();
    QCOMPARE(keys.size(), count);
    QCOMPARE(labels.size(), count);
    QCOMPARE(prefixes.size(), count);
    QCOMPARE(CtParameterCatalogue::findByKey("noSuchKey"), nullptr);
}

void TestParameterCatalogue::entriesAreWholeForTheirKind()
{
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        const bool combo = parameter.kind == CtParameterCatalogue::ComboBox;
        // The unknown model is asked because a list must have items to offer even before a unit
        // has named its type.
        const auto items = CtParameterCatalogue::items(parameter, CtDeviceModel::UnknownDeviceType);
        // Holds in both directions: a combo box without items fails, and so does any other kind
        // that has some.
        QVERIFY2(combo != items.isEmpty(), qPrintable(parameter.key));
        QVERIFY2(parameter.listingLabel.endsWith(':'), qPrintable(parameter.key));
        // A value is appended to the prefix directly, as in AT+APN= and cmiot or AT+DIOWORKMODE=0,
        // and 2. A prefix without its closing sign would run into the value.
        QVERIFY2(parameter.commandPrefix.endsWith('=') || parameter.commandPrefix.endsWith(','),
                 qPrintable(parameter.key));
        QVERIFY2(!parameter.page.isEmpty() && !parameter.group.isEmpty(),
                 qPrintable(parameter.key));
        QVERIFY2(!CtParameterCatalogue::screenText(parameter).isEmpty(), qPrintable(parameter.key));
    }
}

// The list is compared as a whole and in catalogue order, so an entry marked secret by mistake
// fails the test just as a password that loses its mark does.
void TestParameterCatalogue::secretsAreThePasswords()
{
    QStringList secrets;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        if (parameter.secret) {
            secrets << parameter.listingLabel;
        }
    }
    QCOMPARE(secrets, QStringList({"PPP Authentication Password:", "DTU SMS configure password:"}));
}

// The label and the group count channels from one and the command from zero: DIO3 is AT+DIOMAPC=2,
// and belongs to io3. Digital and analogue channels are numbered separately, so adc2 has the index
// 1 as dio2 does.
void TestParameterCatalogue::channelsAreNumbered_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("screenText");
    QTest::addColumn<QString>("group");
    QTest::newRow("first digital") << "dio1WorkMode"
                                   << "DIO1 workmode:"
                                   << "AT+DIOWORKMODE=0,"
                                   << "I/O1:"
                                   << "io1";
    QTest::newRow("third digital") << "dio3MappingCentre"
                                   << "DIO3 and mapping center:"
                                   << "AT+DIOMAPC=2,"
                                   << "CorrespndenceCenter:"
                                   << "io3";
    // The number stands in the middle of this label, so it cannot be put in by adding it at the
    // front or the end.
    QTest::newRow("label number inside") << "dio2DataFormat"
                                         << "The DIO2 data format:"
                                         << "AT+DIODATAFMT=1,"
                                         << "Data Format:"
                                         << "io2";
    QTest::newRow("second analogue") << "adc2Type"
                                     << "ADC2 type:"
                                     << "AT+ADCTYPE=1,"
                                     << "Adc Types:"
                                     << "adc2";
    QTest::newRow("no channel") << "accessPoint"
                                << "Access Point Name:"
                                << "AT+APN="
                                << "APN Access Point:"
                                << "dial";
}

void TestParameterCatalogue::channelsAreNumbered()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(QString, prefix);
    QFETCH(QString, screenText);
    QFETCH(QString, group);
    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByKey(key);
    // Stops the row here when the key is unknown, before the pointer is used below.
    QVERIFY(parameter != nullptr);
    QCOMPARE(parameter->listingLabel, label);
    QCOMPARE(parameter->commandPrefix, prefix);
    QCOMPARE(CtParameterCatalogue::screenText(*parameter), screenText);
    QCOMPARE(parameter->group, group);
}

// The counts column says whether the parameter is written on a model, and the values column which
// items it offers there. The two are independent: dio1WorkMode does not count on RX-300-V and
// keeps its four values, while debugOutputPort counts on all the models asked and loses some of
// its ports.
void TestParameterCatalogue::scopeAndItemsFollowTheModel_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("counts");
    QTest::addColumn<QStringList>("values");
    const QStringList closeOpen{"0", "1"};
    QTest::newRow("digital I/O on RX-300") << "dio1WorkMode"
                                           << "RX-300" << true << QStringList({"0", "1", "2", "3"});
    QTest::newRow("digital I/O on RX-300-V")
        << "dio1WorkMode"
        << "RX-300-V" << false << QStringList({"0", "1", "2", "3"});
    // With no known model the digital channels are left out, although the debug ports and line
    // edits still count.
    QTest::newRow("digital I/O on an unknown model")
        << "dio1WorkMode"
        << "" << false << QStringList({"0", "1", "2", "3"});
    QTest::newRow("analogue on RX-330-V") << "adc1WorkMode"
                                          << "RX-330-V" << true << closeOpen;
    QTest::newRow("debug ports of RX-300-V") << "debugOutputPort"
                                             << "RX-300-V" << true << QStringList({"1", "2"});
    QTest::newRow("debug ports of RX-330-V")
        << "debugOutputPort"
        << "RX-330-V" << true << QStringList({"1", "2", "3", "4"});
    QTest::newRow("debug ports of RX-300") << "debugOutputPort"
                                           << "RX-300" << true << QStringList({"1", "2", "3"});
    // An unknown model gets the full list of four ports, since there is no row to narrow it.
    QTest::newRow("debug ports of an unknown model")
        << "debugOutputPort"
        << "" << true << QStringList({"1", "2", "3", "4"});
    // An empty list means that there are no items to choose from, not that no value is allowed.
    QTest::newRow("line edit") << "accessPoint"
                               << "RX-300" << true << QStringList();
    QTest::newRow("line edit on an unknown model") << "accessPoint"
                                                   << "" << true << QStringList();
}

void TestParameterCatalogue::scopeAndItemsFollowTheModel()
{
    QFETCH(QString, key);
    QFETCH(QString, model);
    QFETCH(bool, counts);
    QFETCH(QStringList, values);
    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByKey(key);
    QVERIFY(parameter != nullptr);
    const int index = CtDeviceModel::indexOf(model);
    // The empty name stands for an unknown model and must not find a row by accident.
    QCOMPARE(CtDeviceModel::isKnown(index), !model.isEmpty());
    QCOMPARE(parameter->countsFor(index), counts);
    QCOMPARE(CtParameterCatalogue::allowedValues(*parameter, index), values);
}

// A listing names its model; the model decides whether the digital channels are written and
// which debug output ports a value may take.
void TestParameterCatalogue::deviceModels_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("ports");
    const QString dio = "AT+DIOWORKMODE=0,2\r\n", apn = "AT+APN=cmiot\r\n";
    QTest::newRow("RX-300-V") << "RX-300-V" << true << QStringList{apn} << QStringList{"1", "2"};
    // RX-330-V counts the analogue channel in the scope table, but not the digital one, so the DIO
    // line is dropped here too.
    QTest::newRow("RX-330-V") << "RX-330-V" << true << QStringList{apn}
                              << QStringList{"1", "2", "3", "4"};
    QTest::newRow("RX-300") << "RX-300" << true << QStringList{dio, apn}
                            << QStringList{"1", "2", "3"};
    // Names are matched exactly, unlike labels and prefixes. "rx-300" is therefore an unknown
    // model, which loses the DIO line and offers four ports instead of three.
    QTest::newRow("letter case counts")
        << "rx-300" << false << QStringList{apn} << QStringList{"1", "2", "3", "4"};
    QTest::newRow("no device type line")
        << "" << false << QStringList{apn} << QStringList{"1", "2", "3", "4"};
}

void TestParameterCatalogue::deviceModels()
{
    QFETCH(QString, deviceType);
    QFETCH(bool, known);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, ports);

    CtParameterValues values;
    QString listing = "DIO1 workmode:0\r\nAccess Point Name:cmnet\r\nOK\r\n";
    // An empty type leaves the whole line out, so this row is a listing without a type and not one
    // with an empty value.
    if (!deviceType.isEmpty()) {
        listing.prepend("Device Type:" + deviceType + "\r\n");
    }
    values.readListing(listing);
    QCOMPARE(CtDeviceModel::isKnown(values.deviceTypeIndex()), known);
    QCOMPARE(CtDeviceModel::name(values.deviceTypeIndex()), known ? deviceType : QString());

    // The typed 2 is accepted on every model in the table. Whether it becomes a line is settled in
    // changes(), which looks at the model from the listing.
    QVERIFY(values.setCurrent("dio1WorkMode", "2"));
    QVERIFY(values.setCurrent("accessPoint", "cmiot"));
    QCOMPARE(values.changes().lines, lines);
    const CtParameterCatalogue::Parameter *port =
        CtParameterCatalogue::findByKey("debugOutputPort");
    QCOMPARE(CtParameterCatalogue::allowedValues(*port, values.deviceTypeIndex()), ports);
}

// What one row says agrees with itself and with the others: the name finds the row again, a
// second port that doubles as RS485 leaves no RS485 group of its own, and every model offers
// each of its debug ports once.
void TestParameterCatalogue::modelRowsAgree()
{
    // Without a lower limit an empty model table would pass the loop below with nothing checked.
    QVERIFY(CtDeviceModel::count() >= 3);
    for (int index = 0; index < CtDeviceModel::count(); ++index) {
        const QString name = CtDeviceModel::name(index);
        QVERIFY(!name.isEmpty());
        QCOMPARE(CtDeviceModel::indexOf(name), index);
        // A trailing blank is enough to miss, so a caller has to trim a listed type before it asks
        // for the index.
        QCOMPARE(CtDeviceModel::indexOf(name + " "), int(CtDeviceModel::UnknownDeviceType));
        if (CtDeviceModel::serialPortTwoIsRs485(index)) {
            QVERIFY2(CtDeviceModel::hasSerialPortTwo(index), qPrintable(name));
            QVERIFY2(!CtDeviceModel::hasRs485(index), qPrintable(name));
        }
        QSet<QString> portValues;
        for (const CtParameterItem &port : CtDeviceModel::debugOutputPorts(index)) {
            QVERIFY2(port.text != nullptr && !port.value.isEmpty(), qPrintable(name));
            portValues.insert(port.value);
        }
        // The set drops repeated values, so equal sizes prove that no port is offered twice.
        QCOMPARE(portValues.size(), CtDeviceModel::debugOutputPorts(index).size());
    }
    // Valid indexes run from 0 to count() - 1, and count() itself is the first one past the end.
    QVERIFY(!CtDeviceModel::isKnown(CtDeviceModel::count()));
    // The model table has no ports for an unknown type. The four that allowedValues() still offers
    // in that case come from the catalogue.
    QVERIFY(CtDeviceModel::debugOutputPorts(CtDeviceModel::UnknownDeviceType).isEmpty());
}

QTEST_GUILESS_MAIN(TestParameterCatalogue)
#include "tst_parametercatalogue.moc"
