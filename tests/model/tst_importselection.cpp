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
};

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
    QTest::newRow("value trimmed") << "Server's Port: 5001 "
                                   << "Server's Port:5002"
                                   << "AT+PORT=5001\r\n"
                                   << "5002";
    QTest::newRow("label in other letter case") << "access point name:x"
                                                << "Access Point Name:y"
                                                << "AT+APN=x\r\n"
                                                << "";
    QTest::newRow("listed with a blank before its colon") << "Debug Level :2"
                                                          << "Debug Level :0"
                                                          << "AT+DEBUG=2\r\n"
                                                          << "0";
    QTest::newRow("numbered channel") << "DIO2 SMS number:13800138000"
                                      << "DIO2 SMS number:"
                                      << "AT+DIOSMSNO=1,13800138000\r\n"
                                      << "";
    QTest::newRow("value holding a colon") << "Custom Register Info:a:b"
                                           << "Custom Register Info:a"
                                           << "AT+CONNRGST=a:b\r\n"
                                           << "a";
    QTest::newRow("unit value a file cannot hold") << "Access Point Name:ab"
                                                   << "Access Point Name:ab\r"
                                                   << ""
                                                   << "";
    QTest::newRow("control character") << "Access Point Name:a\tb"
                                       << "Access Point Name:c"
                                       << "refused"
                                       << "";
    QTest::newRow("line break") << "Access Point Name:a\nAT+FACTORY"
                                << "Access Point Name:c"
                                << "refused"
                                << "";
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
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines({fileLine}, {unitLine});
    if (chosen == "refused") {
        QCOMPARE(selection.changes.size(), 0);
        QCOMPARE(selection.refused.size(), 1);
        QCOMPARE(selection.refused.first()->key, QString("accessPoint"));
        return;
    }
    QVERIFY(selection.refused.isEmpty());
    QCOMPARE(selection.changes.size(), chosen.isEmpty() ? 0 : 1);
    if (!chosen.isEmpty()) {
        QCOMPARE(selection.changes.first().line, chosen);
        QCOMPARE(selection.changes.first().unitValue, unitValue);
    }
}

// A line is compared with the unit's line at its place only, and a file longer than the listing
// is compared as far as the listing goes.
void TestImportSelection::linesAreComparedByPlace()
{
    const QStringList file{"Access Point Name:a", "User:b", "Server's Port:1", "Server's Ip:x"};
    const QStringList unit{"Server's Port:1", "User:b", "Access Point Name:a"};
    QStringList lines;
    for (const CtImportSelection::Change &change :
         CtImportSelection::differingLines(file, unit).changes) {
        lines << change.line;
    }
    QCOMPARE(lines, QStringList({"AT+APN=a\r\n", "AT+PORT=1\r\n"}));
}

void TestImportSelection::writeAfterARead_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("refused");
    const QString rx300 = "Device Type:RX-300\r\nAccess Point Name: cmiot \r\nDIO1 workmode:2\r\n"
                          "Debug Level :1\r\nOK\r\n";
    QTest::newRow("read alone") << rx300 << ""
                                << "" << QStringList() << QStringList();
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
    QTest::newRow("channel of another model") << "Device Type:RX-300-V\r\nDIO1 workmode:2\r\n"
                                              << "dio1WorkMode"
                                              << "3" << QStringList() << QStringList();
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
    if (!key.isEmpty()) {
        QCOMPARE(values.setCurrent(key, typed), key != "noSuchKey");
    }
    QCOMPARE(values.changes().lines, lines);
    QStringList refusedKeys;
    for (const CtParameterCatalogue::Parameter *parameter : values.changes().refused) {
        refusedKeys << parameter->key;
    }
    QCOMPARE(refusedKeys, refused);
}

QTEST_GUILESS_MAIN(TestImportSelection)
#include "tst_importselection.moc"
