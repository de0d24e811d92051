#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtIOWidget.h"
#include "CtParametersManager.h"
#include "CtSettingLine.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxMultiLanguage.h"
#include "Registry.h"
#include "SimulatorProcess.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

// The values of all pages. A language change, before any read and after a whole listing
// with the user's edits: every control shows what it showed before, the write list is what it
// was, and no line carries an empty combo-box value. Listing values that no item of their
// list carries: the row shows the unit's value as it stands, in every language, and nothing
// is written for it until the user picks another item; a later value that an item carries
// takes its place.
class TestPageValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // First: the "nothing read yet" row needs pages no value has reached.
    void languageChangeKeepsEveryValue_data();
    void languageChangeKeepsEveryValue();
    void oddValueIsShownAndKept_data();
    void oddValueIsShownAndKept();
    void oddWorkModeKeepsItsRowInView();

private:
    bool readListing();
    QStringList shownValues() const;

    std::unique_ptr<CtConfigurationWidget> m_pages;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

CtControlsManager *registry()
{
    return CtControlsManager::getInstance();
}

// The translator's language change reaches the widgets from the event loop.
void setLanguage(int language)
{
    PxMultiLanguage::getInstance()->setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The line a Write would send for the parameter with this value.
QString lineOf(const CtControlInformation *information, const QString &value)
{
    return CtSettingLine::compose(information->getParameter().commandPrefix, value, "\r\n");
}

} // namespace

void TestPageValues::initTestCase()
{
    m_pages = std::make_unique<CtConfigurationWidget>(593, 548, nullptr);
    setLanguage(PxMultiLanguage::Chinese);
}

void TestPageValues::cleanupTestCase()
{
    m_pages.reset();
}

// The unit's whole listing, as the window takes it in: the unit holds three values that no
// item carries.
bool TestPageValues::readListing()
{
    SimulatorProcess unit;
    const QMap<QString, QString> odd = {
        {"A serial port binding center", "3"}, {"net mode", "5"}, {"DIO1 workmode", "7"}};
    if (!unit.writeState(odd) || !unit.start({"--type", "RX-300"})) {
        return false;
    }
    const QMap<QString, QString> listing = unit.state();
    CtParametersManager::getInstance()->setDeviceType("RX-300");
    for (auto line = listing.cbegin(); line != listing.cend(); ++line) {
        if (CtControlInformation *information = registry()->findControlByLabel(line.key())) {
            UnitValues::take(information, line.value().trimmed());
        }
    }
    return listing.size() > 100 && listing.value("net mode") == "5";
}

// What every labelled control shows, by its place among the pages' controls: the item and its
// value, or the text.
QStringList TestPageValues::shownValues() const
{
    QStringList shown;
    for (const PxLabelAndComboBox *box : m_pages->findChildren<PxLabelAndComboBox *>()) {
        shown << QString("%1 %2").arg(box->currentIndex()).arg(box->currentData().toString());
    }
    for (const PxLabelAndLineEdit *edit : m_pages->findChildren<PxLabelAndLineEdit *>()) {
        shown << edit->text();
    }
    return shown;
}

void TestPageValues::languageChangeKeepsEveryValue_data()
{
    QTest::addColumn<bool>("read");

    // Before a read the registry holds no value: the first filling's choices count as changed,
    // the lists without a selection do not.
    QTest::newRow("nothing read yet") << false;
    QTest::newRow("listing read and edited") << true;
}

void TestPageValues::languageChangeKeepsEveryValue()
{
    QFETCH(bool, read);

    if (read) {
        QVERIFY(readListing());
        Registry::combo("Protocol model")->setCurrentData("CUST");
        Registry::combo("Registration and heart function")->setCurrentData("1");
        Registry::combo("Debug Level ")->setCurrentData("2");
        Registry::combo("DIO2 workmode")->setCurrentData("3");
        Registry::combo("DIO3 protocol")->setCurrentIndex(-1);
        Registry::combo("net mode")->setCurrentData("3");
        Registry::edit("Access Point Name")->setText("internet.test");
        // The list left without a selection is no change.
        QCOMPARE(registry()->collectChanges().lines,
                 QStringList({"At+PROMODE=CUST\r\n", "At+ENHRT=1\r\n", "AT+DEBUG=2\r\n",
                              "AT+DIOWORKMODE=1,3\r\n", "AT+APN=internet.test\r\n",
                              "AT+NETMODE=3\r\n"}));
    }
    const QStringList shownBefore = shownValues();
    const QStringList linesBefore = registry()->collectChanges().lines;

    for (int language : {PxMultiLanguage::English, PxMultiLanguage::Chinese}) {
        setLanguage(language);
        QCOMPARE(shownValues(), shownBefore);
        QCOMPARE(registry()->collectChanges().lines, linesBefore);
    }
    for (const QString &line : linesBefore) {
        QVERIFY2(!line.endsWith("=\r\n") && !line.endsWith(",\r\n"), qPrintable(line));
    }
}

void TestPageValues::oddValueIsShownAndKept_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("odd");
    QTest::addColumn<QString>("carried");

    QTest::newRow("serial binding to centres 1 and 2") << "A serial port binding center"
                                                       << "3"
                                                       << "1";
    QTest::newRow("serial 2 binding to centres 2 and 3") << "A serial 2 port binding center"
                                                         << "6"
                                                         << "255";
    QTest::newRow("RS485 binding to five centres") << "RS485 port binding center"
                                                   << "31"
                                                   << "16";
    QTest::newRow("network mode 5") << "net mode"
                                    << "5"
                                    << "3";
    QTest::newRow("network mode 01") << "net mode"
                                     << "01"
                                     << "1";
    QTest::newRow("protocol in lower case") << "Protocol model"
                                            << "prot"
                                            << "CUST";
    QTest::newRow("debug level 3") << "Debug Level "
                                   << "3"
                                   << "1";
    QTest::newRow("server count 6") << "Total Servers"
                                    << "6"
                                    << "2";
    QTest::newRow("return to main 01") << "Should Return To Main Server"
                                       << "01"
                                       << "1";
    QTest::newRow("SMS configuration 2") << "DTU SMS configure fun"
                                         << "2"
                                         << "1";
    QTest::newRow("digital work mode 7") << "DIO1 workmode"
                                         << "7"
                                         << "2";
    QTest::newRow("digital mapping centre 9") << "DIO2 and mapping center"
                                              << "9"
                                              << "6";
    QTest::newRow("analogue type 01") << "ADC2 type"
                                      << "01"
                                      << "3";
}

void TestPageValues::oddValueIsShownAndKept()
{
    QFETCH(QString, label);
    QFETCH(QString, odd);
    QFETCH(QString, carried);

    // The digital channels count only for this type.
    CtParametersManager::getInstance()->setDeviceType("RX-300");
    CtControlInformation *information = Registry::parameter(label);
    QVERIFY(information);
    PxLabelAndComboBox *combo = Registry::combo(label);
    QVERIFY(combo);
    UnitValues::take(information, carried);
    const int items = combo->comboBox()->count();

    UnitValues::take(information, odd);
    for (int language : {-1, int(PxMultiLanguage::English), int(PxMultiLanguage::Chinese)}) {
        if (language >= 0) {
            setLanguage(language);
        }
        QCOMPARE(UnitValues::current(information), odd);
        QCOMPARE(combo->currentText(), odd);
        QVERIFY(!UnitValues::isChanged(information));
        QVERIFY(!registry()->collectChanges().lines.contains(lineOf(information, odd)));
    }

    // The user's own choice is written; going back to the unit's value is no change.
    combo->setCurrentIndex(combo->comboBox()->findData(carried));
    QVERIFY(registry()->collectChanges().lines.contains(lineOf(information, carried)));
    combo->setCurrentIndex(combo->comboBox()->findText(odd));
    QVERIFY(!UnitValues::isChanged(information));

    // A value confirmed by a write, read or imported later: the extra item goes.
    UnitValues::take(information, carried);
    QCOMPARE(combo->comboBox()->count(), items);
    QCOMPARE(combo->comboBox()->findText(odd), -1);
    QCOMPARE(UnitValues::current(information), carried);
    QVERIFY(!UnitValues::isChanged(information));
}

void TestPageValues::oddWorkModeKeepsItsRowInView()
{
    CtControlInformation *workMode = Registry::parameter("DIO3 workmode");
    QWidget *row = workMode->getControl();
    auto *group = m_pages->findChildren<CtIOWidget *>().value(2);
    QVERIFY(group && group->isAncestorOf(row));

    UnitValues::take(workMode, "3");
    UnitValues::take(workMode, "9");

    QVERIFY(row->isVisibleTo(group));
    QVERIFY(row->mapTo(group, QPoint(0, row->height())).y() <= group->height());
}

QTEST_MAIN(TestPageValues)
#include "tst_pagevalues.moc"
