/*
 * Checks a hand-written table of parameters against the registry, the controls and the write list.
 * For a table row, rows() finds the parameter by label, checks its registration and list items,
 * lets choose() set the control and compares the composed line; then it plays the same value in as
 * a listing and expects nothing left to write. writeListFollowsTheWindowsOrder() changes every row
 * of the table at once and compares the complete write list. Pages and registry are shared by both
 * tests, so choose() first clears the value left before.
 */
#include "ConnectionPages.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDeviceModel.h"
#include "CtSettingLine.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

// Every parameter row of the work mode, central services, wireless dialing and serial port
// pages and of the MODBUS group, checked against the unit's catalogue: how it is registered,
// what its list offers, and the write line that one choice on it produces.
class TestConnectionPageRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rows_data();
    void rows();
    void writeListFollowsTheWindowsOrder();

private:
    std::unique_ptr<QWidget> m_window;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

// items decides the kind of row: null means a line edit, anything else a combo box, and both
// rows() and choose() cast by it. choice and value differ where the text is not what goes out:
// "Central 3" is sent as 4, and " 00000042 " typed with spaces is sent without them.
struct CatalogueRow
{
    const char *label;   // listing label
    const char *command; // prefix exactly as registered and sent
    const char *items;   // "text=value|..." for a combo box, null for a line edit
    const char *choice;  // item text to select, or text to type
    const char *value;   // what the write line carries
};

const char *const closeOpen = "Close=0|Open=1";
const char *const baudRates = "300=300|600=600|1200=1200|2400=2400|4800=4800|9600=9600|"
                              "19200=19200|38400=38400|57600=57600|115200=115200";
const char *const modes = "8N1=8N1|8E1=8E1|8O1=8O1|7O1=7O1|7E1=7E1|7N1=7N1|"
                          "8N2=8N2|8E2=8E2|8O2=8O2|7O2=7O2|7E2=7E2|7N2=7N2";
// One bit for a centre: Central 3 is 1 << 2 = 4, Central 5 is 1 << 4 = 16. All Central is 255,
// eight bits set, and not 31, the sum of the five listed.
const char *const bindings = "Close=0|Central 1=1|Central 2=2|Central 3=4|Central 4=8|"
                             "Central 5=16|All Central=255";

// In registration order: pages in the order the tabs build them, rows in page order.
const CatalogueRow catalogue[] = {
    {"Protocol model:", "At+PROMODE=", "PROT=PROT|CUST=CUST", "CUST", "CUST"},
    {"Device model:", "At+DEVMODE=", "CLI=CLI|SVR=SVR", "SVR", "SVR"},
    {"Modem's ID number:", "AT+IDNT=", nullptr, " 00000042 ", "00000042"},
    {"Transfer protocol:", "At+TRNPRO=", "TCP=TCP|UDP=UDP", "UDP", "UDP"},
    {"Modem's Phone Number:", "AT+PHON=", nullptr, "13912345678", "13912345678"},
    {"Register And Keep Online Info Is Hex:", "AT+HEXLOGIN=", "Text=0|Hex=1", "Hex", "1"},
    {"Listen on port:", "AT+LPORT=", nullptr, "6001", "6001"},
    {"Deliver Recved Tcp Data Directly:", "AT+STRAIGHT=", "Right=0|False=1", "Right", "0"},
    {"Custom Keep Online Info:", "AT+LINKRGST=", nullptr, "PING", "PING"},
    {"Custom Keep Onlinereply Info:", "AT+LINKRGSTREP=", nullptr, "PONG", "PONG"},
    {"Registration and heart function:", "At+ENHRT=", closeOpen, "Open", "1"},
    {"Custom Register Info:", "AT+CONNRGST=", nullptr, "HELLO", "HELLO"},
    {"Custom Register reply Info:", "AT+CONNRGSTREP=", nullptr, "WELCOME", "WELCOME"},
    {"Debug Level :", "AT+DEBUG=", "Close=0|Level 1=1|Level 2=2", "Level 2", "2"},
    {"Debugging information out port:", "AT+DEBUGPORT=",
     "debug output=1|Port1 output=2|Port2 output=3|RS485=4", "RS485", "4"},
    {"Clear Serial Buf:", "AT+SERHC=", closeOpen, "Open", "1"},
    {"Total Servers:", "AT+SVRCNT=", "0=0|1=1|2=2|3=3|4=4|5=5", "3", "3"},
    {"Server's Ip:", "AT+IPAD=", nullptr, "203.0.113.5", "203.0.113.5"},
    {"Server's Port:", "AT+PORT=", nullptr, "5001", "5001"},
    {"Secondary Server's Ip:", "AT+IPSEC=", nullptr, "203.0.113.6", "203.0.113.6"},
    {"Secondary Server's Port:", "AT+PTSEC=", nullptr, "5002", "5002"},
    {"Server1's Ip:", "AT+IPAD1=", nullptr, "198.51.100.1", "198.51.100.1"},
    {"Server1's Port:", "AT+PORT1=", nullptr, "6001", "6001"},
    {"Server2's Ip:", "AT+IPAD2=", nullptr, "198.51.100.2", "198.51.100.2"},
    {"Server2's Port:", "AT+PORT2=", nullptr, "6002", "6002"},
    {"Server3's Ip:", "AT+IPAD3=", nullptr, "198.51.100.3", "198.51.100.3"},
    {"Server3's Port:", "AT+PORT3=", nullptr, "6003", "6003"},
    {"Server4's Ip:", "AT+IPAD4=", nullptr, "198.51.100.4", "198.51.100.4"},
    {"Server4's Port:", "AT+PORT4=", nullptr, "6004", "6004"},
    {"Wait Time Between Dial Failures:", "AT+RDLWT=", nullptr, "45", "45"},
    {"Link Fail Retry Times:", "AT+RETRY=", nullptr, "7", "7"},
    {"Should Return To Main Server:", "AT+RETMAIN=", "Not return=0|Return=1", "Return", "1"},
    {"Access Point Name:", "AT+APN=", nullptr, "cmiot", "cmiot"},
    {"PPP Authentication User Id:", "AT+USERNAME=", nullptr, "card", "card"},
    {"PPP Authentication Password:", "AT+PASSWORD=", nullptr, "secret", "secret"},
    {"The PPP authentication:", "AT+PAUTH=", "AUTO=AUTO|PAP=PAP|CHAP=CHAP", "CHAP", "CHAP"},
    {"net mode:", "AT+NETMODE=", "AUTO=0|GSM=1|WCDMA=2|LTE=3", "WCDMA", "2"},
    {"PPP Wait Time Between Dial Failures:", "AT+PRDLWT=", nullptr, "20", "20"},
    {"PPP Link Fail Retry Times:", "AT+PRETRY=", nullptr, "9", "9"},
    {"Dns Server's Ip:", "AT+DNSSVR=", nullptr, "192.0.2.53", "192.0.2.53"},
    {"Second Dns Server's Ip:", "AT+DNSSV2=", nullptr, "192.0.2.54", "192.0.2.54"},
    {"Serial Baudrate:", "AT+IPR=", baudRates, "115200", "115200"},
    {"Serial port commu mode:", "AT+SERMODE=", modes, "8E1", "8E1"},
    {"A serial port binding center:", "AT+SERBINDCNT=", bindings, "Central 3", "4"},
    {"Serial 2 Baudrate:", "AT+SETIPR2=", baudRates, "300", "300"},
    {"Serial 2 port commu mode:", "AT+SERMODE2=", modes, "7O2", "7O2"},
    {"A serial 2 port binding center:", "AT+SERBINDCNT2=", bindings, "All Central", "255"},
    {"RS485 Baudrate:", "AT+RS485IPR=", baudRates, "9600", "9600"},
    {"RS485 port commu mode:", "AT+RS485SERMODE=", modes, "7E1", "7E1"},
    {"RS485 port binding center:", "AT+RS485BINDCNT=", bindings, "Close", "0"},
    {"Mobus address:", "AT+MBADDRESS=", nullptr, "17", "17"},
};

// Joins the items as "text=value" with "|" between, for two items "Close=0|Open=1". One string
// comparison then covers number, order, texts and data.
QString itemsOf(const PxLabelAndComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->comboBox()->count(); ++i) {
        items << combo->comboBox()->itemText(i) + "=" + combo->comboBox()->itemData(i).toString();
    }
    return items.join('|');
}

// Starts from no value read, then makes the choice as a user would.
void choose(CtControlInformation *information, const CatalogueRow &row)
{
    // Clearing first makes the choice a change even if the control already holds it.
    // writeListFollowsTheWindowsOrder() needs this, for rows() leaves its values in the controls
    // as read.
    UnitValues::take(information, QString());
    if (row.items) {
        qobject_cast<PxLabelAndComboBox *>(information->getControl())->setCurrentText(row.choice);
    } else {
        qobject_cast<PxLabelAndLineEdit *>(information->getControl())->setText(row.choice);
    }
}

// The expected line is put together here without CtSettingLine, so that rows() compares two
// separate results. Central 3 for the first serial port gives "AT+SERBINDCNT=4" and CR LF.
QString writeLine(const CatalogueRow &row)
{
    return QString(row.command) + row.value + "\r\n";
}

} // namespace

void TestConnectionPageRows::initTestCase()
{
    m_window.reset(new QWidget);
    ConnectionPages::create(m_window.get());
    // No translator is installed: the lists are filled with their source texts.
    QEvent languageChange(QEvent::LanguageChange);
    // One event to the window is enough, as QWidget passes a language change on to its children.
    QCoreApplication::sendEvent(m_window.get(), &languageChange);
}

void TestConnectionPageRows::cleanupTestCase()
{
    m_window.reset();
}

void TestConnectionPageRows::rows_data()
{
    // Just the index goes through the data table; rows() reads the entry from catalogue, so
    // CatalogueRow need not be known to the meta-type system.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(catalogue)); ++row) {
        QTest::newRow(catalogue[row].label) << row;
    }
}

void TestConnectionPageRows::rows()
{
    QFETCH(int, row);
    const CatalogueRow &expected = catalogue[row];
    CtControlsManager *registry = CtControlsManager::getInstance();

    CtControlInformation *information = registry->findControlByLabel(expected.label);
    QVERIFY(information);
    QCOMPARE(information->getParameter().listingLabel, QString(expected.label));
    QCOMPARE(information->getParameter().commandPrefix, QString(expected.command));
    // These parameters have to apply whatever model is connected, so every model number is tried
    // from 0 to count() - 1.
    for (int model = 0; model < CtDeviceModel::count(); ++model) {
        QVERIFY(information->getParameter().countsFor(model));
    }
    // The way back from a line to its parameter. Prefixes that begin alike must stay apart:
    // "AT+PORT1=6001" belongs to "Server1's Port:", not to the parameter of "AT+PORT=".
    QCOMPARE(registry->findControlByLine(writeLine(expected)), information);
    if (expected.items) {
        QCOMPARE(information->getParameter().kind, CtParameterCatalogue::ComboBox);
        auto *combo = qobject_cast<PxLabelAndComboBox *>(information->getControl());
        QVERIFY(combo);
        QCOMPARE(itemsOf(combo), QString(expected.items));
    } else {
        QCOMPARE(information->getParameter().kind, CtParameterCatalogue::LineEdit);
        QVERIFY(qobject_cast<PxLabelAndLineEdit *>(information->getControl()));
    }

    choose(information, expected);
    QCOMPARE(CtSettingLine::compose(information->getParameter().commandPrefix,
                                    UnitValues::current(information), "\r\n"),
             writeLine(expected));
    QVERIFY(registry->collectChanges().lines.contains(writeLine(expected)));

    // The same value from a listing shows the choice and leaves nothing to write.
    UnitValues::take(information, QString());
    // The value was cleared just above, so the list has to find its item from the value again: "4"
    // selects "Central 3". A listing sets the value read, hence no change is left.
    UnitValues::take(information, expected.value);
    QVERIFY(!UnitValues::isChanged(information));
    // For a line edit the text need not equal choice, as the number typed with spaces shows.
    if (expected.items) {
        QCOMPARE(qobject_cast<PxLabelAndComboBox *>(information->getControl())->currentText(),
                 QString(expected.choice));
    }
}

// The pages here are built in another order than the window's: a write still goes in the window's
// order, that of its tabs and groups.
void TestConnectionPageRows::writeListFollowsTheWindowsOrder()
{
    CtControlsManager *registry = CtControlsManager::getInstance();
    // QMap keeps its keys sorted, so values() gives the lines by write place, whatever the order
    // of the table.
    QMap<int, QString> expected;
    for (const CatalogueRow &row : catalogue) {
        CtControlInformation *information = registry->findControlByLabel(row.label);
        choose(information, row);
        // The distance between two elements of one array is the index. This holds only as long as
        // getParameter() refers to the element inside CtParameterCatalogue::all() itself; with a
        // copy the subtraction would mean nothing.
        const int writePlace =
            int(&information->getParameter() - CtParameterCatalogue::all().constData());
        expected.insert(writePlace, writeLine(row));
    }
    // Equality here also forbids extra lines. The table sets three servers, with which the central
    // services page shows no secondary server, yet its lines are expected: whether a row is in
    // sight does not decide whether it is written.
    QCOMPARE(registry->collectChanges().lines, expected.values());
}

QTEST_MAIN(TestConnectionPageRows)
#include "tst_connectionpagerows.moc"
