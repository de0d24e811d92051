/*
 * Drives the registry of parameter controls as the window does: rows are added for catalogue
 * parameters, a value is taken as from the unit, the control is edited, and the setting lines
 * collected for a write are compared. Registry, device type and parameter values are shared by the
 * whole process, so a test names its own parameters and filters the collected lines by them. One
 * set of rows, made once, serves the two lookup tests; the others add rows to an owner that is
 * made anew for each run and dropped after it, whereupon the values are emptied.
 */
#include <QComboBox>
#include <QtTest>
#include <memory>

#include "CtBaseWidget.h"
#include "CtCommandValue.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"
#include "CtParametersManager.h"
#include "CtSettingLine.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "UnitValues.h"

namespace {

CtControlsManager *registry()
{
    return CtControlsManager::getInstance();
}

// Nothing here sets the type back after a test, so a test whose result depends on it sets it
// first.
void setDeviceType(const QString &type)
{
    CtParametersManager::getInstance()->setDeviceType(type);
}

const CtParameterCatalogue::Parameter &parameter(const char *key)
{
    const CtParameterCatalogue::Parameter *found = CtParameterCatalogue::findByKey(key);
    if (!found) {
        // Ends the whole run: a mistyped key is an error of the test itself, and the reference
        // returned below is thus never taken from a null pointer.
        qFatal("No catalogue parameter %s", key);
    }
    return *found;
}

// The registry lives for the whole process and a parameter may be registered again, so every
// test looks only at the write lines of the parameters it names.
QStringList linesOf(const QStringList &keys)
{
    // The lines come in the order collectChanges gives them, not in that of the keys, so comparing
    // the result also checks the write order.
    QStringList lines;
    for (const QString &line : registry()->collectChanges().lines) {
        const CtParameterCatalogue::Parameter *owner =
            CtParameterCatalogue::findByCommandLine(line);
        if (owner && keys.contains(owner->key)) {
            lines.append(line);
        }
    }
    return lines;
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelLookupIgnoresCaseAndColon_data();
    void labelLookupIgnoresCaseAndColon();
    void lineLookupFindsTheRegisteredParameter_data();
    void lineLookupFindsTheRegisteredParameter();
    void laterRegistrationWinsTheLookupsOnly();
    void changeTestFollowsTheDeviceType_data();
    void changeTestFollowsTheDeviceType();
    void writeListKeepsTheWindowsOrderAndTrims();
    void oldValueIsShownInTheControl_data();
    void oldValueIsShownInTheControl();
    void controlsAndValuesGoBothWays();
    void comboWithoutCurrentItemIsNoChange();
    void valueWithControlCharacterIsNeverSent_data();
    void valueWithControlCharacterIsNeverSent();
    void collectChangesSetsRefusedValuesApart();
    void valueLongerThanTheFieldIsKeptWhole();

private:
    template <class Row>
    Row *addRow(const char *key)
    {
        // The cast is not checked: the row type named by the caller must be the one the catalogue
        // entry leads to, a combo box for a list parameter and a line edit for free text.
        return static_cast<Row *>(m_owner->addParameterRow(parameter(key), nullptr));
    }

    // Declared before the owners, so it is set up before any widget exists and is destroyed after
    // the last of them.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    std::unique_ptr<CtBaseWidget> m_lookupOwner;
    std::unique_ptr<CtBaseWidget> m_owner;
    // The lookup tables count these rows from 1: an expected 3 is element 2, and 0 stands for no
    // row.
    QVector<PxBaseWidget *> m_lookupRows;
};

// The lookup rows stay for the whole test case: in the listing order of their parameters,
// the access point, the main and the second server's address, the work protocol (its prefix
// is in mixed case) and the mapping centres of the first two I/O channels.
void TestRegistry::initTestCase()
{
    m_lookupOwner = std::make_unique<CtBaseWidget>(400, 400);
    // The order fixes the numbers in the lookup tables: a key put in between would shift every one
    // after it.
    for (const char *key : {"accessPoint", "serverAddress", "secondAddress", "workProtocol",
                            "dio1MappingCentre", "dio2MappingCentre"}) {
        m_lookupRows.append(m_lookupOwner->addParameterRow(parameter(key), nullptr));
    }
}

void TestRegistry::init()
{
    // Runs before every row of a table too, so each data row starts with no controls from the one
    // before.
    m_owner = std::make_unique<CtBaseWidget>(400, 400);
}

// The values outlive a test's rows: they are emptied, so that they write nothing in the tests that
// follow.
void TestRegistry::cleanup()
{
    // The rows go first, so that emptying the values below has none of this test's controls left
    // to update.
    m_owner.reset();
    QStringList empty;
    for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
        // A label with nothing after it reads as a listing line with an empty value, so the list
        // is a listing in which every parameter is empty.
        empty << parameter.listingLabel;
    }
    UnitValues::values()->readListing(empty);
}

void TestRegistry::labelLookupIgnoresCaseAndColon_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("expected");

    QTest::newRow("as registered") << "Access Point Name:" << 1;
    QTest::newRow("without colon") << "Access Point Name" << 1;
    QTest::newRow("lower case") << "access point name" << 1;
    QTest::newRow("upper case with colon") << "ACCESS POINT NAME:" << 1;
    // One closing colon may be there or not; a second one is part of the text and matches nothing.
    QTest::newRow("two colons") << "Access Point Name::" << 0;
    QTest::newRow("surrounding blank") << " Access Point Name" << 1;
    QTest::newRow("another registered label") << "server1's ip" << 3;
    // The catalogue knows this label, but no row for it exists yet: tests run in the order they
    // are declared, and userName gets its row only in collectChangesSetsRefusedValuesApart.
    QTest::newRow("catalogue label without a row") << "PPP Authentication User Id:" << 0;
    // The beginning of a registered label is not enough; the whole label must match.
    QTest::newRow("unknown") << "Access Point" << 0;
    QTest::newRow("unknown with colon") << "Access Point:" << 0;
}

void TestRegistry::labelLookupIgnoresCaseAndColon()
{
    QFETCH(QString, query);
    QFETCH(int, expected);

    CtControlInformation *found = registry()->findControlByLabel(query);
    // For an expected 0 the index is -1, for which value() returns a null pointer, the same as for
    // a lookup that finds nothing.
    QCOMPARE(found ? found->getControl() : nullptr, m_lookupRows.value(expected - 1));
}

void TestRegistry::lineLookupFindsTheRegisteredParameter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("confirmed line") << "AT+APN=cmnet\r\n" << 1;
    QTest::newRow("empty value") << "AT+APN=\r\n" << 1;
    QTest::newRow("lower case") << "at+apn=cmnet\r\n" << 1;
    // The prefix ends at the first equals sign; what follows belongs to the value and must not
    // disturb the match.
    QTest::newRow("value holding = and ,") << "AT+APN=a=b,c\r\n" << 1;
    // AT+IPAD is also the beginning of AT+IPAD1, so this row and the next make sure that neither
    // address is taken for the other.
    QTest::newRow("shorter of two prefixes") << "AT+IPAD=10.0.0.1\r\n" << 2;
    QTest::newRow("longer of two prefixes") << "AT+IPAD1=10.0.0.1\r\n" << 3;
    QTest::newRow("prefix in mixed case") << "AT+PROMODE=PROT\r\n" << 4;
    // Here the prefix goes on past the equals sign: the channel number and its comma belong to it,
    // and only the 6 is the value. Cut at the equals sign, both channels would look alike.
    QTest::newRow("two-part prefix, first channel") << "AT+DIOMAPC=0,6\r\n" << 5;
    QTest::newRow("two-part prefix, second channel") << "AT+DIOMAPC=1,6\r\n" << 6;
    QTest::newRow("catalogue parameter without a row") << "AT+USERNAME=x\r\n" << 0;
    QTest::newRow("unknown") << "AT+NONE=1\r\n" << 0;
}

void TestRegistry::lineLookupFindsTheRegisteredParameter()
{
    QFETCH(QString, line);
    QFETCH(int, expected);

    CtControlInformation *found = registry()->findControlByLine(line);
    QCOMPARE(found ? found->getControl() : nullptr, m_lookupRows.value(expected - 1));
}

void TestRegistry::laterRegistrationWinsTheLookupsOnly()
{
    setDeviceType("RX-300");
    // Two rows for one parameter: a lookup by label or line must give the later one, while the
    // value stays common to both.
    auto *first = addRow<PxLabelAndLineEdit>("standbyDns");
    auto *second = addRow<PxLabelAndLineEdit>("standbyDns");

    QCOMPARE(registry()->findControlByLabel("second dns server's ip")->getControl(), second);
    QCOMPARE(registry()->findControlByLine("AT+DNSSV2=1.1.1.1\r\n")->getControl(), second);

    // Both show one value: the parameter's; the latest edit is what a write sends, once.
    first->setText("1");
    // Edited last, so the 2 replaces the 1 in the shared value and a single line is sent, not one
    // per row.
    second->setText("2");
    QCOMPARE(linesOf({"standbyDns"}), QStringList({"AT+DNSSV2=2\r\n"}));
}

void TestRegistry::changeTestFollowsTheDeviceType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("changed");

    // The SMS number of the first I/O channel counts for the RX-300 only.
    const QString rx300 = "dio1SmsNumber";
    const QString common = "deviceId";
    QTest::newRow("RX-300 parameter on RX-300") << rx300 << "RX-300" << true;
    QTest::newRow("RX-300 parameter on RX-300-V") << rx300 << "RX-300-V" << false;
    QTest::newRow("RX-300 parameter on RX-330-V") << rx300 << "RX-330-V" << false;
    QTest::newRow("RX-300 parameter, no type yet") << rx300 << "" << false;
    // The type is compared with its case: rx-300 is not the RX-300, so the parameter does not
    // count.
    QTest::newRow("RX-300 parameter on rx-300") << rx300 << "rx-300" << false;
    QTest::newRow("common parameter on RX-300-V") << common << "RX-300-V" << true;
    QTest::newRow("common parameter on RX-330-V") << common << "RX-330-V" << true;
    QTest::newRow("common parameter, no type yet") << common << "" << true;
    // The trailing blank makes this an unknown type, for which a parameter common to all models
    // still counts.
    QTest::newRow("common parameter on unknown type") << common << "RX-300 " << true;
}

void TestRegistry::changeTestFollowsTheDeviceType()
{
    QFETCH(QString, key);
    QFETCH(QString, deviceType);
    QFETCH(bool, changed);

    const CtParameterCatalogue::Parameter &entry = parameter(qPrintable(key));
    auto *row = addRow<PxLabelAndLineEdit>(qPrintable(key));
    CtControlInformation *information = registry()->findControlByLabel(entry.listingLabel);
    // The lookup must give the row just added: earlier data rows registered the same parameter,
    // and their controls are gone.
    QCOMPARE(information->getControl(), row);
    // The values were emptied after the previous run, so 5 differs from the old value whatever the
    // device type; only the type decides whether that counts.
    row->setText("5");
    setDeviceType(deviceType);

    QCOMPARE(UnitValues::isChanged(information), changed);
    QCOMPARE(linesOf({key}), changed ? QStringList{entry.commandPrefix + "5\r\n"} : QStringList());

    // Once the unit itself reports 5, old and current value agree, and there is no change on any
    // model.
    UnitValues::take(information, "5");
    QVERIFY(!UnitValues::isChanged(information));
}

// Registered out of listing order; on the RX-330-V the I/O channel's number does not count.
void TestRegistry::writeListKeepsTheWindowsOrderAndTrims()
{
    setDeviceType("RX-330-V");
    auto *padded = addRow<PxLabelAndLineEdit>("primaryDns");
    auto *protocol = addRow<PxLabelAndComboBox>("transportProtocol");
    auto *same = addRow<PxLabelAndLineEdit>("mtuLength");
    auto *empty = addRow<PxLabelAndComboBox>("authentication");
    auto *blanks = addRow<PxLabelAndLineEdit>("smsAdministrator");
    auto *other = addRow<PxLabelAndLineEdit>("dio1SmsNumber");
    const QStringList keys = {"primaryDns",     "transportProtocol", "mtuLength",
                              "authentication", "smsAdministrator",  "dio1SmsNumber"};

    protocol->addItems({"TCP", "UDP"}, {"TCP", "UDP"});
    // The unit's values come first: a row counts as changed only against these.
    UnitValues::take(registry()->findControlByLabel("Dns Server's Ip"), "10");
    UnitValues::take(registry()->findControlByLabel("Transfer protocol"), "TCP");
    UnitValues::take(registry()->findControlByLabel("Max Tcp Frame Len"), "1460");
    // Without items the box has no current one, and it stays so: this row must add no empty line
    // to the result.
    QVERIFY(empty->currentIndex() == -1);

    // The unit's value with blanks around it is no change: a setting line would not carry them.
    padded->setText(" 10 ");
    QCOMPARE(linesOf({"primaryDns"}), QStringList());

    // From here on each row is given its own reason to be sent or left out. " 11 " goes out as 11,
    // and UDP replaces TCP; 1460 is what the unit has already; " 139 0000 " loses its outer blanks
    // but keeps the inner one; the channel's number does not count on this model. Six rows thus
    // give three lines.
    padded->setText(" 11 ");
    protocol->setCurrentText("UDP");
    same->setText("1460");
    blanks->setText(" 139 0000 ");
    other->setText("ignored on RX-330-V");

    // The window's order, that of its tabs and groups, whatever order the rows came in.
    QCOMPARE(linesOf(keys),
             QStringList({"At+TRNPRO=UDP\r\n", "AT+DNSSVR=11\r\n", "AT+SMSADMNUM=139 0000\r\n"}));
}

void TestRegistry::oldValueIsShownInTheControl_data()
{
    QTest::addColumn<bool>("comboBox");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedCurrent");

    // The items carry the numbers 0, 1 and 2 while the unit's value is text, so "1" must be
    // matched with the number 1.
    QTest::newRow("combo, numeric data") << true << "1" << 1 << "1";
    QTest::newRow("combo, empty value") << true << "" << -1 << "";
    // The three items have the indexes 0 to 2, so index 3 means that an item was added for the
    // unknown value. It is shown as it is, not replaced by a known one.
    QTest::newRow("combo, value no item carries") << true << "9" << 3 << "9";
    QTest::newRow("edit, value") << false << "cmnet" << -1 << "cmnet";
    QTest::newRow("edit, empty value") << false << "" << -1 << "";
}

void TestRegistry::oldValueIsShownInTheControl()
{
    QFETCH(bool, comboBox);
    QFETCH(QString, value);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedCurrent);

    PxBaseWidget *row = nullptr;
    if (comboBox) {
        auto *combo = addRow<PxLabelAndComboBox>("debugLevel");
        combo->addItems({"Close", "Level 1", "Level 2"}, {0, 1, 2});
        // Starts on an index that no row of the table expects, so a control that ignored the new
        // value would fail; the edit's "previous" serves the same end.
        combo->setCurrentIndex(2);
        row = combo;
    } else {
        auto *edit = addRow<PxLabelAndLineEdit>("heartbeatInterval");
        edit->setText("previous");
        row = edit;
    }
    CtControlInformation *information =
        registry()->findControlByLabel(comboBox ? "Debug Level :" : "Heartbeat poll time seconds:");
    QCOMPARE(information->getControl(), row);

    UnitValues::take(information, value);

    QCOMPARE(information->getOldValue(), value);
    QCOMPARE(UnitValues::current(information), expectedCurrent);
    if (comboBox) {
        QCOMPARE(static_cast<PxLabelAndComboBox *>(row)->currentIndex(), expectedIndex);
    }
    // In every row of the table the two are equal, so no row may count as changed: showing a value
    // of the unit is not an edit.
    QCOMPARE(UnitValues::isChanged(information), value != expectedCurrent);
}

// The values are the parameter's, not the control's: an edit sets the current value, a value
// taken from the unit shows in every control of the parameter without counting as an edit, and a
// control that goes takes nothing with it.
void TestRegistry::controlsAndValuesGoBothWays()
{
    setDeviceType("RX-300");
    auto *first = addRow<PxLabelAndLineEdit>("phoneNumber");
    auto *second = addRow<PxLabelAndLineEdit>("phoneNumber");
    CtControlInformation *information = registry()->findControlByLabel("Modem's Phone Number");
    UnitValues::take(information, "3");
    QCOMPARE(first->text(), QString("3"));
    QCOMPARE(second->text(), QString("3"));
    QVERIFY(!UnitValues::isChanged(information));

    // Goes through the inner editor, as typing does, and must reach the shared value: 7 becomes
    // the current one while the old one stays 3.
    first->lineEdit()->setText("7");
    QCOMPARE(CtParameterValues::getInstance()->current("phoneNumber"), QString("7"));
    QCOMPARE(CtParameterValues::getInstance()->old("phoneNumber"), QString("3"));
    QCOMPARE(linesOf({"phoneNumber"}), QStringList{"AT+PHON=7\r\n"});

    // Both controls go while the edit is still unsent. The information object stays usable, and
    // the 7 is read from the parameter's values, not from a widget.
    delete first;
    delete second;
    QCOMPARE(UnitValues::current(information), QString("7"));
    QCOMPARE(linesOf({"phoneNumber"}), QStringList{"AT+PHON=7\r\n"});
}

// Whatever value the registry holds, a combo box that shows no item has nothing to write: an
// empty setting line would set the parameter to nothing.
void TestRegistry::comboWithoutCurrentItemIsNoChange()
{
    setDeviceType("RX-300");
    auto *clear = addRow<PxLabelAndComboBox>("clearSerialCache");
    clear->addItems({"Close", "Open"}, {"0", "1"});
    CtControlInformation *information = registry()->findControlByLabel("Clear Serial Buf");
    UnitValues::take(information, "1");

    // The unit's value is 1 and the box now shows nothing. Old and shown value differ, yet this
    // must not count, or "nothing selected" would be written as an empty value.
    clear->setCurrentIndex(-1);
    QVERIFY(!UnitValues::isChanged(information));
    QCOMPARE(linesOf({"clearSerialCache"}), QStringList());
}

void TestRegistry::valueWithControlCharacterIsNeverSent_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("sent");

    QTest::newRow("plain") << "cmiot" << true;
    QTest::newRow("Chinese") << QString::fromUtf8("中国移动") << true;
    // CR LF ends a setting line, so the rest of this value would reach the unit as a command of
    // its own.
    QTest::newRow("a second command after CR LF") << "cmiot\r\nAT+FACTORY" << false;
    QTest::newRow("LF") << "cmiot\nAT+RESET" << false;
    // Trimmed, this would be the harmless "cmiot"; it is refused all the same, so the check has to
    // see the text before its ends are cut.
    QTest::newRow("CR LF that trimming would drop") << "cmiot\r\n" << false;
    QTest::newRow("TAB") << "cm\tiot" << false;
    // DEL lies apart from the control characters below U+0020, so a test for those alone would let
    // it through.
    QTest::newRow("U+007F") << QString("cm") + QChar(0x7f) << false;
}

// A refused value stays changed with its old value untouched, for the user to correct.
void TestRegistry::valueWithControlCharacterIsNeverSent()
{
    QFETCH(QString, value);
    QFETCH(bool, sent);

    setDeviceType("RX-300");
    auto *edit = addRow<PxLabelAndLineEdit>("heartbeatPackage");
    CtControlInformation *information = registry()->findControlByLabel("Custom Keep Online Info");
    UnitValues::take(information, "cmnet");

    edit->setText(value);

    QCOMPARE(linesOf({"heartbeatPackage"}),
             sent ? QStringList{"AT+LINKRGST=" + value.trimmed() + "\r\n"} : QStringList());
    // Holds for sent and refused values alike: collecting a line does not settle the edit, only a
    // value taken from the unit does.
    QVERIFY(UnitValues::isChanged(information));
    QCOMPARE(information->getOldValue(), QString("cmnet"));
}

void TestRegistry::collectChangesSetsRefusedValuesApart()
{
    setDeviceType("RX-300");
    auto *server = addRow<PxLabelAndLineEdit>("standbyAddress");
    auto *user = addRow<PxLabelAndLineEdit>("userName");
    auto *centre = addRow<PxLabelAndLineEdit>("smsCenterNumber");
    auto *tabbed = addRow<PxLabelAndLineEdit>("registrationResponse");
    auto *same = addRow<PxLabelAndLineEdit>("monitorPort");
    const QStringList keys = {"standbyAddress", "userName", "smsCenterNumber",
                              "registrationResponse", "monitorPort"};
    // The label ends in a full-width colon, which the refusal text expected below leaves out.
    user->setLabelText(QString::fromUtf8("用户名："));
    for (const QString &key : keys) {
        UnitValues::take(registry()->findControlByLabel(parameter(qPrintable(key)).listingLabel),
                         "old");
    }
    // Two values that may be sent, two with control characters and one equal to the unit's: the
    // five rows must split into two lines, two refusals and nothing for the last.
    server->setText("10.0.0.1");
    user->setText("cmiot\r\nAT+FACTORY");
    centre->setText(QString::fromUtf8("中国"));
    tabbed->setText("a\tb");
    same->setText("old");

    const CtControlsManager::Changes changes = registry()->collectChanges();

    QStringList lines;
    for (const QString &line : changes.lines) {
        if (keys.contains(CtParameterCatalogue::findByCommandLine(line)->key)) {
            lines << line;
        }
    }
    QCOMPARE(lines, QStringList({"AT+IPSEC=10.0.0.1\r\n", QString::fromUtf8("AT+SMSC=中国\r\n")}));
    // A second collection gives the same lines, so collecting uses nothing up.
    QCOMPARE(linesOf(keys), lines);

    QVector<CtControlInformation *> refused;
    QStringList texts;
    for (const CtControlsManager::Refusal &refusal : changes.refused) {
        if (keys.contains(refusal.control->getParameter().key)) {
            refused << refusal.control;
            texts << refusal.text;
        }
    }
    CtControlInformation *userInformation = registry()->findControlByLine("AT+USERNAME=\r\n");
    CtControlInformation *tabbedInformation = registry()->findControlByLine("AT+CONNRGSTREP=\r\n");
    // The refusals follow the window's order as the lines do: the register reply comes before the
    // user name, though its row was added and edited later.
    QCOMPARE(refused, QVector<CtControlInformation *>({tabbedInformation, userInformation}));
    // The on-screen label names the parameter; a row without one is named by its listing label.
    QCOMPARE(texts, QStringList({CtCommandValue::refusalText("Custom Register reply Info"),
                                 CtCommandValue::refusalText(QString::fromUtf8("用户名"))}));
    QCOMPARE(userInformation->getOldValue(), QString("old"));
    QVERIFY(UnitValues::isChanged(userInformation));
}

// A listing value longer than a line edit holds is not cut by the field: the registry keeps it
// whole, the field shows it cut with a mark, and only the user's edit makes it a change.
void TestRegistry::valueLongerThanTheFieldIsKeptWhole()
{
    setDeviceType("RX-300");
    auto *field = addRow<PxLabelAndLineEdit>("heartbeatResponse");
    CtControlInformation *information =
        registry()->findControlByLabel("Custom Keep Onlinereply Info");
    // Asked of the editor, not written as a number, so the test follows a change of the limit.
    // With a room of 100, for example, the value would have 113 characters.
    const int room = field->lineEdit()->maxLength();
    const QString value = QString(room + 10, QLatin1Char('x')) + QStringLiteral("end");

    UnitValues::take(information, value);
    QCOMPARE(UnitValues::current(information), value);
    QVERIFY(!UnitValues::isChanged(information));
    QCOMPARE(linesOf({"heartbeatResponse"}), QStringList());
    QVERIFY(field->isShownCut());
    // The mark takes one of the places: the shown text fills the field exactly, and its last
    // character is the ellipsis.
    QCOMPARE(field->lineEdit()->text().size(), room);
    QVERIFY(field->lineEdit()->text().endsWith(QChar(0x2026)));
    QVERIFY(field->lineEdit()->toolTip().contains(QString::number(value.size())));

    field->lineEdit()->setFocus();
    // A key press counts as the user's edit, unlike the text the field was given with the value.
    // From then on the field's text is the parameter's value, and that is what the line sends, no
    // longer the long one.
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    QVERIFY(!field->isShownCut());
    QVERIFY(UnitValues::isChanged(information));
    QCOMPARE(linesOf({"heartbeatResponse"}),
             QStringList{"AT+LINKRGSTREP=" + field->lineEdit()->text() + "\r\n"});

    // A value that fits must also clear what the cut one left behind, the mark's state and the
    // tool tip.
    UnitValues::take(information, "short");
    QVERIFY(!field->isShownCut());
    QVERIFY(field->lineEdit()->toolTip().isEmpty());
    QCOMPARE(UnitValues::current(information), QString("short"));
}

// The rows are widgets, and a key press is sent to one of them, so a full application object is
// needed here.
QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
