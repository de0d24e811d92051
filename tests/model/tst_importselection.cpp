/*
 * Drives CtImportSelection and CtParameterValues with short listings and compares the command
 * lines, refusals and signals that come out. An import hands over the file's and the unit's lines
 * and gets changes and refused parameters back from one call. A write goes through one
 * CtParameterValues object in order: readListing() takes in the unit's values and model,
 * setCurrent() stores a typed value, changes() derives the lines to send, and confirmLine() turns
 * a sent line's value into the unit's. The admission tests ask the same kind of object about a
 * value without storing it first.
 */
#include "CtImportSelection.h"
#include "CtParameterValues.h"

#include <QtTest>

// What the engine decides to send: the lines an import chooses for a file and a unit's listing,
// and what a read listing and a typed value make a write send.
class TestImportSelection : public QObject
{
    Q_OBJECT
private slots:
    void choosesDifferingFileValues_data();
    void choosesDifferingFileValues();
    void linesAreComparedByPlace();
    void writeAfterARead_data();
    void writeAfterARead();
    void allowedValues_data();
    void allowedValues();
    void admissionNamesTheFirstReason_data();
    void admissionNamesTheFirstReason();
    void confirmedLineIsTheUnitsValue();
};

// A row is one file line against one unit line. The unitValue column is compared just where a line
// is chosen, so it stays empty in the other rows, and there an empty text says nothing about the
// unit.
void TestImportSelection::choosesDifferingFileValues_data()
{
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("unitLine");
    // The line chosen, "refused" for a value that may not be sent, empty for none.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("unitValue");
    QTest::newRow("differing value") << "Access Point Name:file.apn"
                                     << "Access Point Name:unit.apn"
                                     << "AT+APN=file.apn\r\n"
                                     << "unit.apn";
    QTest::newRow("same value") << "Access Point Name:cmiot"
                                << "Access Point Name:cmiot"
                                << ""
                                << "";
    // The blanks around 5001 are dropped both for the comparison and in the command, which reads
    // AT+PORT=5001 with no blank after the equals sign.
    QTest::newRow("value trimmed") << "Server's Port: 5001 "
                                   << "Server's Port:5002"
                                   << "AT+PORT=5001\r\n"
                                   << "5002";
    QTest::newRow("only blanks differ") << "PPP Authentication Password:secret1  "
                                        << "PPP Authentication Password:secret1"
                                        << ""
                                        << "";
    QTest::newRow("label in other letter case") << "access point name:x"
                                                << "Access Point Name:y"
                                                << "AT+APN=x\r\n"
                                                << "y";
    // This label is listed with a blank before its colon, so cutting the line at the colon leaves
    // "Debug Level " with a trailing blank, and the lookup has to find the parameter all the same.
    QTest::newRow("listed with a blank before its colon") << "Debug Level :2"
                                                          << "Debug Level :0"
                                                          << "AT+DEBUG=2\r\n"
                                                          << "0";
    // Labels count channels from one and commands from zero, so DIO2 becomes index 1 in
    // AT+DIOSMSNO=1. The unit's empty value is a value like another: it differs from the number,
    // and the line goes out.
    QTest::newRow("numbered channel") << "DIO2 SMS number:13800138000"
                                      << "DIO2 SMS number:"
                                      << "AT+DIOSMSNO=1,13800138000\r\n"
                                      << "";
    // The label ends at the first colon and the rest belongs to the value. Splitting at the last
    // one would look for a label "Custom Register Info:a" and find no parameter.
    QTest::newRow("value holding a colon") << "Custom Register Info:a:b"
                                           << "Custom Register Info:a"
                                           << "AT+CONNRGST=a:b\r\n"
                                           << "a";
    // The unit's value ends in a carriage return that the file's lacks. The two still count as
    // equal, otherwise an import would send the same value again although nothing differs.
    QTest::newRow("unit value a file cannot hold") << "Access Point Name:ab"
                                                   << "Access Point Name:ab\r"
                                                   << ""
                                                   << "";
    QTest::newRow("control character") << "Access Point Name:a\tb"
                                       << "Access Point Name:c"
                                       << "refused"
                                       << "";
    // Sent as it stands, this value would end the APN command at the line feed and start a second
    // command, so it must come back as refused and not as a change.
    QTest::newRow("line break") << "Access Point Name:a\nAT+FACTORY"
                                << "Access Point Name:c"
                                << "refused"
                                << "";
    // The type line identifies the unit and has no catalogue entry, so a difference in it gives
    // neither a change nor a refusal.
    QTest::newRow("the device type is no parameter") << "Device Type:RX-300"
                                                     << "Device Type:RX-300-V"
                                                     << ""
                                                     << "";
    QTest::newRow("unknown label") << "Unknown:1"
                                   << "Unknown:2"
                                   << ""
                                   << "";
    QTest::newRow("no colon") << "OK"
                              << "ERROR"
                              << ""
                              << "";
}

void TestImportSelection::choosesDifferingFileValues()
{
    QFETCH(QString, fileLine);
    QFETCH(QString, unitLine);
    QFETCH(QString, chosen);
    QFETCH(QString, unitValue);
    const QString deviceType = "Device Type:RX-300";
    // Both lists begin with the same type line. It puts the line under test at the same place in
    // both and gives the selection a model with digital channels, which the DIO2 row needs.
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines({deviceType, fileLine}, {deviceType, unitLine});
    // A refused value must leave the changes empty. The key is fixed here, so a row marked
    // "refused" has to use the Access Point Name label.
    if (chosen == "refused") {
        QCOMPARE(selection.changes.size(), 0);
        QCOMPARE(selection.refused.size(), 1);
        QCOMPARE(selection.refused.first()->key, QString("accessPoint"));
        return;
    }
    QVERIFY(selection.refused.isEmpty());
    // With an unchosen row the size has to be 0, and first() is not reached on an empty list.
    QCOMPARE(selection.changes.size(), chosen.isEmpty() ? 0 : 1);
    if (!chosen.isEmpty()) {
        QCOMPARE(selection.changes.first().line, chosen);
        QCOMPARE(selection.changes.first().unitValue, unitValue);
    }
}

// A line is compared with the unit's line at its place only, and a file longer than the listing
// is compared as far as the listing goes; what differs goes out in write order, and only when the
// unit does not hold the value already.
void TestImportSelection::linesAreComparedByPlace()
{
    // Places 0 and 2 differ, since the access point and the port have swapped places and values.
    // Places 1 and 3 are equal, and place 4 has no partner in the unit's list, so the Ip line is
    // left out.
    const QStringList file{"Access Point Name:a", "User:b", "Server's Port:1", "Total Servers:1",
                           "Server's Ip:x"};
    const QStringList unit{"Server's Port:2", "User:b", "Access Point Name:c", "Total Servers:1"};
    QStringList lines;
    for (const CtImportSelection::Change &change :
         CtImportSelection::differingLines(file, unit).changes) {
        lines << change.line;
    }
    // The port goes out before the access point although the file has them the other way round, so
    // the order comes from the catalogue and not from the file.
    QCOMPARE(lines, QStringList({"AT+PORT=1\r\n", "AT+APN=a\r\n"}));

    // Both places differ as text here, yet the unit holds 1 and 2 for these parameters already,
    // just on other lines. Nothing may be sent.
    const QStringList moved{"Total Servers:1", "Server's Port:2"};
    QVERIFY(CtImportSelection::differingLines(moved, {"Server's Port:2", "Total Servers:1"})
                .changes.isEmpty());
}

void TestImportSelection::writeAfterARead_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("refused");
    // The listing has blanks around cmiot and before the colon of Debug Level, so the rows below
    // also cover how readListing() trims. OK is the unit's closing line and no parameter.
    const QString rx300 = "Device Type:RX-300\r\nAccess Point Name: cmiot \r\nDIO1 workmode:2\r\n"
                          "Debug Level :1\r\nOK\r\n";
    QTest::newRow("read alone") << rx300 << ""
                                << "" << QStringList() << QStringList();
    // The typed cmiot equals the listed " cmiot " once that is trimmed, so no line results.
    QTest::newRow("typed the listed value") << rx300 << "accessPoint"
                                            << "cmiot" << QStringList() << QStringList();
    QTest::newRow("typed another value")
        << rx300 << "accessPoint"
        << " other " << QStringList({"AT+APN=other\r\n"}) << QStringList();
    QTest::newRow("typed a line break")
        << rx300 << "accessPoint"
        << "a\r\nAT+FACTORY" << QStringList() << QStringList({"accessPoint"});
    QTest::newRow("channel of its model")
        << rx300 << "dio1WorkMode"
        << "3" << QStringList({"AT+DIOWORKMODE=0,3\r\n"}) << QStringList();
    // RX-300-V has no digital channels to write. The typed 3 differs from the listed 2, but it
    // gives neither a line nor a refusal.
    QTest::newRow("channel of another model") << "Device Type:RX-300-V\r\nDIO1 workmode:2\r\n"
                                              << "dio1WorkMode"
                                              << "3" << QStringList() << QStringList();
    // An empty text for a list means that no item is chosen. It differs from the listed 1, but
    // must not be sent as an empty AT+DEBUG= line.
    QTest::newRow("combo showing nothing") << rx300 << "debugLevel"
                                           << "" << QStringList() << QStringList();
    QTest::newRow("unknown key") << rx300 << "noSuchKey"
                                 << "1" << QStringList() << QStringList();
}

void TestImportSelection::writeAfterARead()
{
    QFETCH(QString, listing);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, refused);
    CtParameterValues values;
    values.readListing(listing);
    // An empty key stands for a listing that is read with nothing typed after it.
    if (!key.isEmpty()) {
        // setCurrent() returns false for an unknown key alone. A line break or a channel the model
        // lacks is still stored and returns true, and changes() sorts it out later.
        QCOMPARE(values.setCurrent(key, typed), key != "noSuchKey");
    }
    QCOMPARE(values.changes().lines, lines);
    QStringList refusedKeys;
    for (const CtParameterCatalogue::Parameter *parameter : values.changes().refused) {
        refusedKeys << parameter->key;
    }
    QCOMPARE(refusedKeys, refused);
}

void TestImportSelection::allowedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("an item of the list") << "transportProtocol"
                                         << "UDP" << true;
    QTest::newRow("an item, blanks around it") << "transportProtocol"
                                               << " UDP " << true;
    // LTE is what the list shows, while the command needs the value behind it. Taking the text
    // would send something the list has no value for.
    QTest::newRow("an item's text, not its value") << "networkMode"
                                                   << "LTE" << false;
    QTest::newRow("no item of the list") << "transportProtocol"
                                         << "SCTP" << false;
    // The listing read in the test has "net mode:5", and that is what lets 5 through.
    QTest::newRow("the value the unit listed") << "networkMode"
                                               << "5" << true;
    QTest::newRow("a port of another model") << "debugOutputPort"
                                             << "4" << false;
    QTest::newRow("a port of this model") << "debugOutputPort"
                                          << "3" << true;
    QTest::newRow("free text") << "accessPoint"
                               << "any thing" << true;
    QTest::newRow("a line break") << "accessPoint"
                                  << "a\r\nAT+FACTORY" << false;
    QTest::newRow("a tab") << "accessPoint"
                           << "a\tb" << false;
    QTest::newRow("DEL") << "accessPoint" << QString("a") + QChar(0x7f) << false;
    QTest::newRow("NEL, a C1 control")
        << "accessPoint" << QString("a") + QChar(0x85) + "b" << false;
    QTest::newRow("line separator") << "accessPoint" << QString("a") + QChar(0x2028) << false;
    // U+2029 counts as white space for QString::trimmed(), which would leave UDP, a proper item.
    // The row holds only if the control characters are looked for before the value is trimmed.
    QTest::newRow("paragraph separator, forced to a list")
        << "transportProtocol" << QString("UDP") + QChar(0x2029) << false;
}

// What the unit lists is kept even where no item carries it; anything else a list takes must be
// one of its own values on the unit's model, never an item's text.
void TestImportSelection::allowedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, allowed);
    CtParameterValues values;
    // The model line limits the debug ports to 1, 2 and 3, and the two listed values are the ones
    // that count as the unit's own.
    values.readListing("Device Type:RX-300\r\nnet mode:5\r\nTransfer protocol:TCP\r\nOK\r\n");
    // The lookup's result is dereferenced at once, so a key in the table must exist in the
    // catalogue.
    QCOMPARE(values.isAllowed(*CtParameterCatalogue::findByKey(key), value), allowed);
}

void TestImportSelection::admissionNamesTheFirstReason_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("admission");

    using Admission = CtParameterValues::Admission;
    QTest::newRow("free text") << "RX-300"
                               << "Access Point Name"
                               << "cmiot" << int(Admission::Admitted);
    QTest::newRow("NEL") << "RX-300"
                         << "Access Point Name" << QString("a") + QChar(0x85) + "b"
                         << int(Admission::NotSendable);
    QTest::newRow("a channel of a model without channels") << "RX-300-V"
                                                           << "DIO1 reported times"
                                                           << "5" << int(Admission::NotOnModel);
    // Two reasons apply, the U+2028 in the value and the missing channel. The character is
    // reported, so the check for sendable values has to stay ahead of the one for the model.
    QTest::newRow("a control character comes first")
        << "RX-300-V"
        << "DIO1 reported times" << QString("5") + QChar(0x2028) << int(Admission::NotSendable);
    QTest::newRow("no item of the list") << "RX-300"
                                         << "Transfer protocol"
                                         << "SCTP" << int(Admission::NotAnItem);
    QTest::newRow("an item of the list") << "RX-300"
                                         << "Transfer protocol"
                                         << "UDP" << int(Admission::Admitted);
}

// The reason a value is refused, as the command line reports it and --force passes over only
// the last of them.
void TestImportSelection::admissionNamesTheFirstReason()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(int, admission);
    CtParameterValues values;
    // A listed value passes even when no item carries it. Listing TCP keeps SCTP from being let
    // through that way, and the row can reach NotAnItem.
    values.readListing("Device Type:" + deviceType + "\r\nTransfer protocol:TCP\r\nOK\r\n");
    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
    QVERIFY(parameter);
    QCOMPARE(int(values.admissionOf(*parameter, value)), admission);
    // isAllowed() has to agree with admissionOf() on the same value, so a new reason added to one
    // must show in the other.
    QCOMPARE(values.isAllowed(*parameter, value),
             admission == int(CtParameterValues::Admission::Admitted));
}

// A line the unit took makes its value the unit's and is announced as such; a line of no
// parameter changes nothing.
void TestImportSelection::confirmedLineIsTheUnitsValue()
{
    CtParameterValues values;
    values.readListing("Device Type:RX-300\r\nAccess Point Name:cmnet\r\nOK\r\n");
    values.setCurrent("accessPoint", "cmiot");
    // The spy is made after the listing and the typed value, so what it counts comes from
    // confirmLine() alone.
    QSignalSpy taken(&values, &CtParameterValues::sigValueTaken);

    // The prefix is found in small letters too. Before this call the unit's value is cmnet and the
    // current one cmiot, which is a pending change.
    QCOMPARE(values.confirmLine("at+apn=cmiot\r\n")->key, QString("accessPoint"));
    QCOMPARE(values.old("accessPoint"), QString("cmiot"));
    // The old value has become cmiot and equals the current one, so the line is not sent a second
    // time.
    QVERIFY(values.changes().lines.isEmpty());
    QCOMPARE(taken.count(), 1);
    QCOMPARE(taken.at(0).at(0).toString(), QString("accessPoint"));

    QCOMPARE(values.confirmLine("AT+NOPE=1\r\n"), nullptr);
    // The count stays at 1, because a line without a parameter must not announce anything.
    QCOMPARE(taken.count(), 1);
}

QTEST_GUILESS_MAIN(TestImportSelection)
#include "tst_importselection.moc"
