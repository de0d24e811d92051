#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDeviceManagementWidget.h"
#include "CtGlobalParametersWidget.h"
#include "CtIOApplicationWidget.h"
#include "CtParametersManager.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QSet>
#include <QtTest>

namespace {
// Lines in the write list now that were not in it before.
QStringList newLines(const QStringList &before, const QStringList &after)
{
    QStringList added;
    for (const QString &line : after)
        if (!before.contains(line))
            added.append(line);
    return added;
}

// Enters a value as the user does: a combo-box item by its shown text, or typed text.
bool enter(CtControlInformation *information, const QString &input)
{
    if (auto *combo = qobject_cast<PxLabelAndComboBox *>(information->getControl())) {
        const int index = combo->comboBox()->findText(input);
        combo->setCurrentIndex(index);
        return index >= 0;
    }
    auto *edit = qobject_cast<PxLabelAndLineEdit *>(information->getControl());
    edit->setText(input);
    return edit != nullptr;
}
} // namespace

class TestDevicePageRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowWritesItsLine_data();
    void rowWritesItsLine();
    void digitalRowsOnlyForRx300();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    QVector<QWidget *> m_pages;
};

void TestDevicePageRows::initTestCase()
{
    m_pages = {new CtDeviceManagementWidget(593, 548, nullptr),
               new CtIOApplicationWidget(568, 850, nullptr),
               new CtGlobalParametersWidget(593, 548, nullptr)};
    QEvent languageChange(QEvent::LanguageChange);
    for (QWidget *page : m_pages)
        QCoreApplication::sendEvent(page, &languageChange);
    CtParametersManager::getInstance()->setDeviceType("RX-300");
}

void TestDevicePageRows::cleanupTestCase()
{
    qDeleteAll(m_pages);
}

void TestDevicePageRows::rowWritesItsLine_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");

    const QList<QStringList> rows = {
        {"DTU SMS configure fun:", "AT+SMSCF=", "Open", "1"},
        {"DTU SMS reply or not:", "AT+SMSISREPLY=", "Return", "1"},
        {"DTU SMS configure password:", "AT+SMSCPW=", " 4321 ", "4321"},
        {"DTU SMS administrator number:", "AT+SMSADMNUM=", "13912345678", "13912345678"},
        {"Bytes Finish Interval(ms):", "AT+BYTEINT=", "250", "250"},
        {"Max Tcp Frame Len:", "AT+TCPMTU=", "1460", "1460"},
        {"DTU SMS central number:", "AT+SMSC=", "+8613800100500", "+8613800100500"},
        {"Heartbeat poll time seconds:", "AT+POLLTIME=", "30", "30"},
        {"DIO1 workmode:", "AT+DIOWORKMODE=0,", "Output", "2"},
        {"DIO1 protocol:", "AT+DIOPRO=0,", "cust", "1"},
        {"DIO1 interface:", "AT+DIOINTFACE=0,", "SMS", "3"},
        {"DIO1 SMS number:", "AT+DIOSMSNO=0,", "13800138000", "13800138000"},
        {"DIO1 reported methods:", "AT+DIOREPMETHOD=0,", "timing", "1"},
        {"DIO1 query command:", "AT+DIOQUERYCMD=0,", "READ", "READ"},
        {"DIO1 reported times:", "AT+DIOREPTIMES=0,", "60", "60"},
        {"DIO1 output control result:", "AT+DIOOUTPUTRSP=0,", "DONE", "DONE"},
        {"The DIO1 data format:", "AT+DIODATAFMT=0,", "Hex", "1"},
        {"DIO1 high level information:", "AT+DIOHIGHINFO=0,", "HIGH", "HIGH"},
        {"DIO1 low level information:", "AT+DIOLOWINFO=0,", "LOW", "LOW"},
        {"DIO1 and mapping center:", "AT+DIOMAPC=0,", "fifth center", "5"},
        {"DIO2 and mapping center:", "AT+DIOMAPC=1,", "All not", "6"},
        {"DIO2 interface:", "AT+DIOINTFACE=1,", "ALL", "4"},
        {"DIO3 workmode:", "AT+DIOWORKMODE=2,", "Input", "1"},
        {"DIO3 reported methods:", "AT+DIOREPMETHOD=2,", "level Change", "2"},
        {"ADC1 workmode:", "AT+ADCWORKMODE=0,", "Input Capture", "1"},
        {"ADC1 interface:", "AT+ADCINTFACE=0,", "Internet", "2"},
        {"ADC1 type:", "AT+ADCTYPE=0,", "Voltage 10V", "3"},
        {"ADC1 upper threshold:", "AT+ADCUPTHR=0,", "900", "900"},
        {"ADC1 lower threshold:", "AT+ADCLOWTHR=0,", "100", "100"},
        {"ADC2 type:", "AT+ADCTYPE=1,", "Current", "1"},
        {"ADC2 lower threshold:", "AT+ADCLOWTHR=1,", "5", "5"},
    };
    for (const QStringList &row : rows)
        QTest::newRow(qPrintable(row.at(0) + row.at(2)))
            << row.at(0) << row.at(1) << row.at(2) << row.at(3);
}

void TestDevicePageRows::rowWritesItsLine()
{
    QFETCH(QString, label);
    QFETCH(QString, prefix);
    QFETCH(QString, input);
    QFETCH(QString, value);

    CtControlsManager *registry = CtControlsManager::getInstance();
    CtControlInformation *information = registry->findControlByLabel(label);
    QVERIFY(information);
    QCOMPARE(registry->findControlByLine(prefix + value + "\r\n"), information);

    const QStringList before = registry->collectChanges().lines;
    QVERIFY(enter(information, input));
    QCOMPARE(newLines(before, registry->collectChanges().lines),
             QStringList{prefix + value + "\r\n"});
    UnitValues::take(information, UnitValues::current(information));
}

void TestDevicePageRows::digitalRowsOnlyForRx300()
{
    CtControlsManager *registry = CtControlsManager::getInstance();
    CtParametersManager::getInstance()->setDeviceType("RX-300-V");
    const QStringList before = registry->collectChanges().lines;
    QVERIFY(enter(registry->findControlByLabel("DIO2 workmode:"), "Status"));
    QVERIFY(enter(registry->findControlByLabel("DIO2 high level information:"), "UP"));
    QVERIFY(enter(registry->findControlByLabel("ADC2 workmode:"), "Input Capture"));
    const QStringList after = registry->collectChanges().lines;
    CtParametersManager::getInstance()->setDeviceType("RX-300");

    QCOMPARE(newLines(before, after), QStringList{"AT+ADCWORKMODE=1,1\r\n"});
    for (const QString &line : after)
        QVERIFY2(!line.startsWith("AT+DIO"), qPrintable(line));
    QVERIFY(registry->collectChanges().lines.contains("AT+DIOWORKMODE=1,3\r\n"));
}

QTEST_MAIN(TestDevicePageRows)
#include "tst_devicepagerows.moc"
