#include <QComboBox>
#include <QtTest>
#include <memory>

#include "CtBaseWidget.h"
#include "CtCommandValue.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParametersManager.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"

namespace {

const int AllTypes = CtControlInformation::AllDeviceTypes;

CtControlsManager *registry()
{
    return CtControlsManager::getInstance();
}

void setDeviceType(const QString &type)
{
    CtParametersManager::getInstance()->setDeviceType(type);
}

// The registry lives for the whole process, so every test uses prefixes of its
// own and looks only at the write lines that carry them.
QStringList linesStartingWith(const QString &stem)
{
    QStringList lines;
    for (const QString &line : registry()->getChangedAtCommands()) {
        if (line.startsWith(stem)) {
            lines.append(line);
        }
    }
    return lines;
}

} // namespace

class tst_registry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void labelLookupIgnoresCaseAndColon_data();
    void labelLookupIgnoresCaseAndColon();
    void commandLookupUsesTheRegisteredPrefix_data();
    void commandLookupUsesTheRegisteredPrefix();
    void laterDuplicateLabelWinsTheLookupOnly();
    void changeTestFollowsTheDeviceType_data();
    void changeTestFollowsTheDeviceType();
    void writeListKeepsRegistrationOrderAndTrims();
    void oldValueIsShownInTheControl_data();
    void oldValueIsShownInTheControl();
    void missingOrMismatchedControlReadsEmpty();
    void comboWithoutCurrentItemIsNoChange();
    void valueWithControlCharacterIsNeverSent_data();
    void valueWithControlCharacterIsNeverSent();
    void collectChangesSetsRefusedValuesApart();
    void valueLongerThanTheFieldIsKeptWhole();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    int m_scopeRows = 0;
    int m_injectionRows = 0;
    std::unique_ptr<CtBaseWidget> m_lookupOwner;
    PxBaseWidget *m_serverIp = nullptr;
    PxBaseWidget *m_deviceType = nullptr;
    PxBaseWidget *m_addressCommand = nullptr;
    PxBaseWidget *m_ioCommand = nullptr;
};

void tst_registry::initTestCase()
{
    m_lookupOwner = std::make_unique<CtBaseWidget>(400, 400);
    m_serverIp = m_lookupOwner->addLineEditRow("AT+LKSIP=", "Lookup Ip:", nullptr, AllTypes);
    m_deviceType = m_lookupOwner->addLineEditRow("AT+LKTYPE=", "Lookup Type", nullptr, AllTypes);
    m_addressCommand =
        m_lookupOwner->addComboBoxRow(" AT+LKPAD= ", "Lookup Pad:", nullptr, AllTypes);
    m_ioCommand = m_lookupOwner->addComboBoxRow("AT+LKIO=1,", "Lookup Io:", nullptr, AllTypes);
}

void tst_registry::cleanupTestCase() {}

void tst_registry::labelLookupIgnoresCaseAndColon_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("expected");

    QTest::newRow("as registered") << "Lookup Ip:" << 1;
    QTest::newRow("without colon") << "Lookup Ip" << 1;
    QTest::newRow("lower case") << "lookup ip" << 1;
    QTest::newRow("upper case with colon") << "LOOKUP IP:" << 1;
    QTest::newRow("two colons") << "Lookup Ip::" << 0;
    QTest::newRow("surrounding blank") << " Lookup Ip" << 0;
    QTest::newRow("bare label as registered") << "lookup type" << 2;
    QTest::newRow("bare label asked with colon") << "Lookup Type:" << 0;
    QTest::newRow("unknown") << "Lookup Port" << 0;
    QTest::newRow("unknown with colon") << "Lookup Port:" << 0;
}

void tst_registry::labelLookupIgnoresCaseAndColon()
{
    QFETCH(QString, query);
    QFETCH(int, expected);

    const PxBaseWidget *controls[] = {nullptr, m_serverIp, m_deviceType};
    CtControlInformation *found = registry()->findControlByLabel(query);
    QCOMPARE(found ? found->getControl() : nullptr, controls[expected]);
}

void tst_registry::commandLookupUsesTheRegisteredPrefix_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("expected");

    QTest::newRow("prefix and line end") << "AT+LKSIP=\r\n" << 1;
    QTest::newRow("lower case") << "at+lksip=\r\n" << 1;
    QTest::newRow("without line end") << "AT+LKSIP=" << 0;
    QTest::newRow("with value") << "AT+LKSIP=1.2.3.4\r\n" << 0;
    QTest::newRow("registered with blanks") << "AT+LKPAD=\r\n" << 2;
    QTest::newRow("two-part prefix") << "AT+LKIO=1,\r\n" << 3;
    QTest::newRow("unknown") << "AT+LKNONE=\r\n" << 0;
}

void tst_registry::commandLookupUsesTheRegisteredPrefix()
{
    QFETCH(QString, query);
    QFETCH(int, expected);

    const PxBaseWidget *controls[] = {nullptr, m_serverIp, m_addressCommand, m_ioCommand};
    CtControlInformation *found = registry()->findControlByCommand(query);
    QCOMPARE(found ? found->getControl() : nullptr, controls[expected]);
}

void tst_registry::laterDuplicateLabelWinsTheLookupOnly()
{
    setDeviceType("RX-300");
    CtBaseWidget owner(400, 400);
    PxLabelAndLineEdit *first = owner.addLineEditRow("AT+DUPA=", "Dup Label:", nullptr, AllTypes);
    PxLabelAndLineEdit *second = owner.addLineEditRow("AT+DUPB=", "DUP LABEL:", nullptr, AllTypes);

    QCOMPARE(registry()->findControlByLabel("dup label")->getControl(), second);
    QCOMPARE(registry()->findControlByCommand("AT+DUPA=\r\n")->getControl(), first);

    first->setText("1");
    second->setText("2");
    QCOMPARE(linesStartingWith("AT+DUP"), QStringList({"AT+DUPA=1\r\n", "AT+DUPB=2\r\n"}));
}

void tst_registry::changeTestFollowsTheDeviceType_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<bool>("changed");

    QTest::newRow("RX-300-V parameter on RX-300-V") << 0 << "RX-300-V" << true;
    QTest::newRow("RX-330-V parameter on RX-330-V") << 1 << "RX-330-V" << true;
    QTest::newRow("RX-300 parameter on RX-300") << 2 << "RX-300" << true;
    QTest::newRow("RX-330-V parameter on RX-300-V") << 1 << "RX-300-V" << false;
    QTest::newRow("RX-300-V parameter on RX-300") << 0 << "RX-300" << false;
    QTest::newRow("common parameter on RX-300-V") << AllTypes << "RX-300-V" << true;
    QTest::newRow("common parameter, no type yet") << AllTypes << "" << true;
    QTest::newRow("RX-300-V parameter, no type yet") << 0 << "" << false;
    QTest::newRow("RX-300 parameter on rx-300") << 2 << "rx-300" << false;
    QTest::newRow("common parameter on unknown type") << AllTypes << "RX-300 " << true;
}

void tst_registry::changeTestFollowsTheDeviceType()
{
    QFETCH(int, scope);
    QFETCH(QString, deviceType);
    QFETCH(bool, changed);

    CtBaseWidget owner(400, 400);
    const QString prefix = QString("AT+SCOPE%1=").arg(++m_scopeRows);
    PxLabelAndLineEdit *row = owner.addLineEditRow(prefix, "Scope Row:", nullptr, scope);
    CtControlInformation *information = registry()->findControlByLabel("Scope Row");
    QCOMPARE(information->getControl(), row);
    row->setText("5");
    setDeviceType(deviceType);

    QCOMPARE(information->isValueChanged(), changed);
    QCOMPARE(linesStartingWith(prefix), changed ? QStringList{prefix + "5\r\n"} : QStringList());

    information->setOldValue("5");
    QVERIFY(!information->isValueChanged());
}

void tst_registry::writeListKeepsRegistrationOrderAndTrims()
{
    setDeviceType("RX-300");
    CtBaseWidget owner(400, 400);
    PxLabelAndLineEdit *padded = owner.addLineEditRow("AT+WRA=", "Write A:", nullptr, AllTypes);
    PxLabelAndComboBox *mode = owner.addComboBoxRow("AT+WRB=", "Write B:", nullptr, 2);
    PxLabelAndLineEdit *same = owner.addLineEditRow("AT+WRC=", "Write C:", nullptr, AllTypes);
    PxLabelAndComboBox *empty = owner.addComboBoxRow("AT+WRD=", "Write D:", nullptr, AllTypes);
    PxLabelAndLineEdit *blanks = owner.addLineEditRow(" AT+WRE= ", "Write E:", nullptr, AllTypes);
    PxLabelAndLineEdit *other = owner.addLineEditRow("AT+WRF=", "Write F:", nullptr, 0);

    mode->addItems({"TCP", "UDP"}, {"0", "1"});
    registry()->findControlByLabel("Write A")->setOldValue("10");
    registry()->findControlByLabel("Write B")->setOldValue("0");
    registry()->findControlByLabel("Write C")->setOldValue("same");
    QVERIFY(empty->currentIndex() == -1);

    padded->setText(" 10 ");
    mode->setCurrentText("UDP");
    same->setText("same");
    blanks->setText("x y");
    other->setText("ignored on RX-300");

    QCOMPARE(linesStartingWith("AT+WR"),
             QStringList({"AT+WRA=10\r\n", "AT+WRB=1\r\n", "AT+WRE=x y\r\n"}));
}

void tst_registry::oldValueIsShownInTheControl_data()
{
    QTest::addColumn<bool>("comboBox");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedCurrent");

    QTest::newRow("combo, numeric data") << true << "1" << 1 << "1";
    QTest::newRow("combo, empty value") << true << "" << -1 << "";
    QTest::newRow("combo, value no item carries") << true << "9" << 3 << "9";
    QTest::newRow("edit, value") << false << "cmnet" << -1 << "cmnet";
    QTest::newRow("edit, empty value") << false << "" << -1 << "";
}

void tst_registry::oldValueIsShownInTheControl()
{
    QFETCH(bool, comboBox);
    QFETCH(QString, value);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedCurrent);

    CtBaseWidget owner(400, 400);
    PxBaseWidget *row = nullptr;
    if (comboBox) {
        PxLabelAndComboBox *combo = owner.addComboBoxRow("AT+OLD=", "Old Row:", nullptr, AllTypes);
        combo->addItems({"zero", "one", "two"}, {0, 1, 2});
        combo->setCurrentIndex(2);
        row = combo;
    } else {
        PxLabelAndLineEdit *edit = owner.addLineEditRow("AT+OLD=", "Old Row:", nullptr, AllTypes);
        edit->setText("previous");
        row = edit;
    }
    CtControlInformation *information = registry()->findControlByLabel("Old Row:");
    QCOMPARE(information->getControl(), row);

    information->setOldValue(value);

    QCOMPARE(information->getOldValue(), value);
    QCOMPARE(information->getCurrentValue(), expectedCurrent);
    if (comboBox) {
        QCOMPARE(static_cast<PxLabelAndComboBox *>(row)->currentIndex(), expectedIndex);
    }
    QCOMPARE(information->isValueChanged(), value != expectedCurrent);
}

void tst_registry::missingOrMismatchedControlReadsEmpty()
{
    CtControlInformation detached(CtControlInformation::LineEdit, "AT+NONE=", "None:", nullptr,
                                  AllTypes);
    detached.setOldValue("3");
    QCOMPARE(detached.getCurrentValue(), QString());
    QCOMPARE(detached.getOldValue(), QString("3"));
    QCOMPARE(detached.getAtCommand(" 7 ", "\r\n"), QString("AT+NONE=7\r\n"));

    PxLabelAndComboBox combo(ControlGeometry{115, 26, 85, 26, 5});
    combo.addItems({"one"}, {"1"});
    CtControlInformation mismatched(CtControlInformation::LineEdit, "AT+MIS=", "Mis:", &combo,
                                    AllTypes);
    QCOMPARE(mismatched.getCurrentValue(), QString());

    auto *gone = new PxLabelAndLineEdit(ControlGeometry{115, 26, 90, 26, 5});
    gone->setText("text");
    CtControlInformation deleted(CtControlInformation::LineEdit, "AT+DEL=", "Del:", gone, AllTypes);
    QCOMPARE(deleted.getCurrentValue(), QString("text"));
    delete gone;
    QCOMPARE(deleted.getCurrentValue(), QString());
}

// Whatever value the registry holds, a combo box that shows no item has nothing to write: an
// empty setting line would set the parameter to nothing.
void tst_registry::comboWithoutCurrentItemIsNoChange()
{
    setDeviceType("RX-300");
    CtBaseWidget owner(400, 400);
    PxLabelAndComboBox *mode =
        owner.addComboBoxRow("AT+NOSEL=", "No Selection:", nullptr, AllTypes);
    mode->addItems({"Close", "Open"}, {"0", "1"});
    CtControlInformation *information = registry()->findControlByLabel("No Selection");
    information->setOldValue("1");

    mode->setCurrentIndex(-1);
    QVERIFY(!information->isValueChanged());
    QCOMPARE(linesStartingWith("AT+NOSEL="), QStringList());

    CtControlInformation detached(CtControlInformation::ComboBox,
                                  "AT+NOSELD=", "Detached:", nullptr, AllTypes);
    detached.setOldValue("3");
    QVERIFY(!detached.isValueChanged());
}

void tst_registry::valueWithControlCharacterIsNeverSent_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("sent");

    QTest::newRow("plain") << "cmiot" << true;
    QTest::newRow("Chinese") << QString::fromUtf8("中国移动") << true;
    QTest::newRow("a second command after CR LF") << "cmiot\r\nAT+FACTORY" << false;
    QTest::newRow("LF") << "cmiot\nAT+RESET" << false;
    QTest::newRow("CR LF that trimming would drop") << "cmiot\r\n" << false;
    QTest::newRow("TAB") << "cm\tiot" << false;
    QTest::newRow("U+007F") << QString("cm") + QChar(0x7f) << false;
}

// A refused value stays changed with its old value untouched, for the user to correct.
void tst_registry::valueWithControlCharacterIsNeverSent()
{
    QFETCH(QString, value);
    QFETCH(bool, sent);

    setDeviceType("RX-300");
    CtBaseWidget owner(400, 400);
    const QString prefix = QString("AT+INJECT%1=").arg(++m_injectionRows);
    PxLabelAndLineEdit *edit = owner.addLineEditRow(prefix, "Injected:", nullptr, AllTypes);
    CtControlInformation *information = registry()->findControlByLabel("Injected");
    information->setOldValue("cmnet");

    edit->setText(value);

    QCOMPARE(linesStartingWith(prefix),
             sent ? QStringList{prefix + value.trimmed() + "\r\n"} : QStringList());
    QVERIFY(information->isValueChanged());
    QCOMPARE(information->getOldValue(), QString("cmnet"));
}

void tst_registry::collectChangesSetsRefusedValuesApart()
{
    setDeviceType("RX-300");
    CtBaseWidget owner(400, 400);
    PxLabelAndLineEdit *server = owner.addLineEditRow("AT+MIXA=", "Mix A:", nullptr, AllTypes);
    PxLabelAndLineEdit *apn = owner.addLineEditRow("AT+MIXB=", "Mix B:", nullptr, AllTypes);
    PxLabelAndLineEdit *name = owner.addLineEditRow("AT+MIXC=", "Mix C:", nullptr, AllTypes);
    PxLabelAndLineEdit *tabbed = owner.addLineEditRow("AT+MIXD=", "Mix D:", nullptr, AllTypes);
    PxLabelAndLineEdit *same = owner.addLineEditRow("AT+MIXE=", "Mix E:", nullptr, AllTypes);
    apn->setLabelText(QString::fromUtf8("APN 接入点："));
    for (const char *label : {"Mix A", "Mix B", "Mix C", "Mix D", "Mix E"}) {
        registry()->findControlByLabel(label)->setOldValue("old");
    }
    server->setText("10.0.0.1");
    apn->setText("cmiot\r\nAT+FACTORY");
    name->setText(QString::fromUtf8("中国"));
    tabbed->setText("a\tb");
    same->setText("old");

    const CtControlsManager::Changes changes = registry()->collectChanges();

    QStringList lines;
    for (const QString &line : changes.lines) {
        if (line.startsWith("AT+MIX")) {
            lines << line;
        }
    }
    QCOMPARE(lines, QStringList({"AT+MIXA=10.0.0.1\r\n", QString::fromUtf8("AT+MIXC=中国\r\n")}));
    QCOMPARE(linesStartingWith("AT+MIX"), lines);

    QVector<CtControlInformation *> refused;
    QStringList texts;
    for (const CtControlsManager::Refusal &refusal : changes.refused) {
        if (refusal.control->getCommand().startsWith("AT+MIX")) {
            refused << refusal.control;
            texts << refusal.text;
        }
    }
    CtControlInformation *apnInformation = registry()->findControlByLabel("Mix B");
    CtControlInformation *tabbedInformation = registry()->findControlByLabel("Mix D");
    QCOMPARE(refused, QVector<CtControlInformation *>({apnInformation, tabbedInformation}));
    // The on-screen label names the parameter; a row without one is named by its listing label.
    QCOMPARE(texts, QStringList({CtCommandValue::refusalText(QString::fromUtf8("APN 接入点")),
                                 CtCommandValue::refusalText("Mix D")}));
    QCOMPARE(apnInformation->getOldValue(), QString("old"));
    QVERIFY(apnInformation->isValueChanged());
}

// A listing value longer than a line edit holds is not cut by the field: the registry keeps it
// whole, the field shows it cut with a mark, and only the user's edit makes it a change.
void tst_registry::valueLongerThanTheFieldIsKeptWhole()
{
    setDeviceType("RX-300");
    CtBaseWidget owner(400, 400);
    PxLabelAndLineEdit *field = owner.addLineEditRow("AT+LONG=", "Long Value:", nullptr, AllTypes);
    CtControlInformation *information = registry()->findControlByLabel("Long Value");
    const int room = field->lineEdit()->maxLength();
    const QString value = QString(room + 10, QLatin1Char('x')) + QStringLiteral("end");

    information->setOldValue(value);
    QCOMPARE(information->getCurrentValue(), value);
    QVERIFY(!information->isValueChanged());
    QCOMPARE(linesStartingWith("AT+LONG="), QStringList());
    QVERIFY(field->isShownCut());
    QCOMPARE(field->lineEdit()->text().size(), room);
    QVERIFY(field->lineEdit()->text().endsWith(QChar(0x2026)));
    QVERIFY(field->lineEdit()->toolTip().contains(QString::number(value.size())));

    field->lineEdit()->setFocus();
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    QVERIFY(!field->isShownCut());
    QVERIFY(information->isValueChanged());
    QCOMPARE(linesStartingWith("AT+LONG="),
             QStringList{"AT+LONG=" + field->lineEdit()->text() + "\r\n"});

    information->setOldValue("short");
    QVERIFY(!field->isShownCut());
    QVERIFY(field->lineEdit()->toolTip().isEmpty());
    QCOMPARE(information->getCurrentValue(), QString("short"));
}

QTEST_MAIN(tst_registry)
#include "tst_registry.moc"
