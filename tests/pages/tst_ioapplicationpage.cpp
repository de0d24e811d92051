#include "CtAdcSettingsWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtIOApplicationWidget.h"
#include "CtIOWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Listing labels of a digital channel's rows, "%1" being the channel number.
const QStringList DigitalRows = {
    "DIO%1 workmode:",
    "DIO%1 protocol:",
    "DIO%1 interface:",
    "DIO%1 SMS number:",
    "DIO%1 reported methods:",
    "DIO%1 query command:",
    "DIO%1 reported times:",
    "DIO%1 output control result:",
    "The DIO%1 data format:",
    "DIO%1 high level information:",
    "DIO%1 low level information:",
    "DIO%1 and mapping center:",
};

PxBaseWidget *rowOf(const QString &label, int channel)
{
    CtControlInformation *information = Registry::parameter(label.arg(channel));
    return information ? information->getControl() : nullptr;
}

// Selects by value as a listing read does; -1 ("") selects nothing.
void choose(const QString &label, int channel, const QString &value)
{
    auto *combo = qobject_cast<PxLabelAndComboBox *>(rowOf(label, channel));
    QVERIFY2(combo, qPrintable(label.arg(channel)));
    if (value.isEmpty())
        combo->setCurrentIndex(-1);
    else
        combo->setCurrentData(value);
}

// The rows a user sees: shown, and inside the group's height.
QStringList shownRows(const QWidget *group, int channel)
{
    QStringList shown;
    for (const QString &label : DigitalRows) {
        const QWidget *row = rowOf(label, channel);
        const int bottom = row->mapTo(group, QPoint(0, row->height())).y();
        if (row->isVisibleTo(group) && bottom <= group->height())
            shown.append(label);
    }
    return shown;
}

void changeLanguage(QWidget *widget)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestIOApplicationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void workModeShowsItsRows_data();
    void workModeShowsItsRows();
    void protocolEnablesLevelRows_data();
    void protocolEnablesLevelRows();
    void analogueWorkMode_data();
    void analogueWorkMode();
    void groupsRestackWithoutGaps();
    void languageChangeKeepsSelections();

private:
    CtIOWidget *digitalGroup(int channel) const { return m_page->digitalGroup(channel - 1); }

    CtIOApplicationWidget *m_page = nullptr;
};

void TestIOApplicationPage::initTestCase()
{
    m_page = new CtIOApplicationWidget(568, 850, nullptr);
    changeLanguage(m_page);
}

void TestIOApplicationPage::cleanupTestCase()
{
    delete m_page;
}

void TestIOApplicationPage::workModeShowsItsRows_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("reportMethod");
    QTest::addColumn<QString>("workMode");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("shown");

    const QString wm = "DIO%1 workmode:", pro = "DIO%1 protocol:", itf = "DIO%1 interface:",
                  sms = "DIO%1 SMS number:", rep = "DIO%1 reported methods:",
                  query = "DIO%1 query command:", times = "DIO%1 reported times:",
                  out = "DIO%1 output control result:", fmt = "The DIO%1 data format:",
                  high = "DIO%1 high level information:", low = "DIO%1 low level information:",
                  map = "DIO%1 and mapping center:";

    QTest::newRow("NO: the work-mode row only") << 1 << "1"
                                                << "3"
                                                << "0"
                                                << "0" << 51 << QStringList{wm};
    QTest::newRow("Input, modbus, search: ends below the report method")
        << 1 << "0"
        << "0"
        << "0"
        << "1" << 113 << QStringList{wm, pro, itf, rep, query};
    QTest::newRow("Input, modbus, level change: no query, no interval")
        << 2 << "0"
        << "2"
        << "2"
        << "1" << 113 << QStringList{wm, pro, itf, rep};
    QTest::newRow("Input, cust, SMS, timing: down to the level rows")
        << 3 << "1"
        << "3"
        << "1"
        << "1" << 175 << QStringList{wm, pro, itf, sms, rep, times, fmt, high, low};
    QTest::newRow("Output, modbus: control response in place of the report method")
        << 1 << "0"
        << "4"
        << "0"
        << "2" << 113 << QStringList{wm, pro, itf, out};
    QTest::newRow("Output, cust, SMS")
        << 2 << "1"
        << "3"
        << "1"
        << "2" << 175 << QStringList{wm, pro, itf, sms, out, fmt, high, low};
    QTest::newRow("Status: the mapping centre only") << 3 << "1"
                                                     << "3"
                                                     << "0"
                                                     << "3" << 82 << QStringList{wm, map};
}

void TestIOApplicationPage::workModeShowsItsRows()
{
    QFETCH(int, channel);
    QFETCH(QString, protocol);
    QFETCH(QString, interface);
    QFETCH(QString, reportMethod);
    QFETCH(QString, workMode);
    QFETCH(int, height);
    QFETCH(QStringList, shown);

    // The work mode goes last and from nothing, so its rule decides the layout.
    choose("DIO%1 workmode:", channel, QString());
    choose("DIO%1 protocol:", channel, protocol);
    choose("DIO%1 interface:", channel, interface);
    choose("DIO%1 reported methods:", channel, reportMethod);
    choose("DIO%1 workmode:", channel, workMode);

    QCOMPARE(digitalGroup(channel)->height(), height);
    QCOMPARE(shownRows(digitalGroup(channel), channel), shown);
    // A row out of view takes no input either.
    for (const QString &label : DigitalRows)
        QCOMPARE(rowOf(label, channel)->isEnabled(), shown.contains(label));
}

void TestIOApplicationPage::protocolEnablesLevelRows_data()
{
    QTest::addColumn<QString>("workMode");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("levelRowsEnabled");

    QTest::newRow("cust with Input enables") << "1"
                                             << "1" << 175 << true;
    QTest::newRow("modbus with Output disables") << "2"
                                                 << "0" << 113 << false;
    QTest::newRow("cust with Output enables") << "2"
                                              << "1" << 175 << true;
    QTest::newRow("modbus with Input disables") << "1"
                                                << "0" << 113 << false;
}

void TestIOApplicationPage::protocolEnablesLevelRows()
{
    QFETCH(QString, workMode);
    QFETCH(QString, protocol);
    QFETCH(int, height);
    QFETCH(bool, levelRowsEnabled);

    // A listing sets the work mode before the protocol.
    choose("DIO%1 protocol:", 2, QString());
    choose("DIO%1 workmode:", 2, workMode);
    choose("DIO%1 protocol:", 2, protocol);

    QCOMPARE(digitalGroup(2)->height(), height);
    for (const char *label : {"The DIO%1 data format:", "DIO%1 high level information:",
                              "DIO%1 low level information:"})
        QCOMPARE(rowOf(label, 2)->isEnabled(), levelRowsEnabled);
}

void TestIOApplicationPage::analogueWorkMode_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("workMode");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("captureRowsShown");

    QTest::newRow("ADC1 Input Capture") << 1 << "1" << 149 << true;
    QTest::newRow("ADC1 Not Collect") << 1 << "0" << 56 << false;
    QTest::newRow("ADC2 Input Capture") << 2 << "1" << 149 << true;
}

void TestIOApplicationPage::analogueWorkMode()
{
    QFETCH(int, channel);
    QFETCH(QString, workMode);
    QFETCH(int, height);
    QFETCH(bool, captureRowsShown);

    CtAdcSettingsWidget *group = m_page->analogueGroup(channel - 1);
    choose("ADC%1 workmode:", channel, QString());
    choose("ADC%1 workmode:", channel, workMode);

    QCOMPARE(group->height(), height);
    for (const char *label :
         {"ADC%1 interface:", "ADC%1 type:", "ADC%1 upper threshold:", "ADC%1 lower threshold:"}) {
        QWidget *row = rowOf(label, channel);
        QCOMPARE(row->isVisibleTo(group), captureRowsShown);
        QCOMPARE(row->isEnabled(), captureRowsShown);
    }
}

void TestIOApplicationPage::groupsRestackWithoutGaps()
{
    QSignalSpy pageLayout(m_page, &CtIOApplicationWidget::sigChangeLayout);
    choose("DIO%1 workmode:", 1, "0");
    choose("DIO%1 protocol:", 1, "1");
    choose("DIO%1 workmode:", 1, "1");
    QVERIFY(pageLayout.count() > 0);

    const QVector<QWidget *> groups = {m_page->digitalGroup(0), m_page->digitalGroup(1),
                                       m_page->digitalGroup(2), m_page->analogueGroup(0),
                                       m_page->analogueGroup(1)};
    QCOMPARE(groups.first()->pos(), QPoint(10, 0));
    QCOMPARE(groups.first()->height(), 175);
    for (int i = 1; i < groups.size(); ++i)
        QCOMPARE(groups.at(i)->pos(),
                 QPoint(10, groups.at(i - 1)->y() + groups.at(i - 1)->height()));
}

void TestIOApplicationPage::languageChangeKeepsSelections()
{
    choose("DIO%1 workmode:", 3, "2");
    choose("The DIO%1 data format:", 3, "1");
    auto *highLevel = qobject_cast<PxLabelAndLineEdit *>(rowOf("DIO%1 high level information:", 3));
    highLevel->setText("ON");

    choose("ADC%1 workmode:", 1, "1");
    const QStringList shownBefore = shownRows(digitalGroup(3), 3);
    const int heightBefore = digitalGroup(3)->height();
    QSignalSpy pageLayout(m_page, &CtIOApplicationWidget::sigChangeLayout);

    changeLanguage(m_page);

    auto *workMode = qobject_cast<PxLabelAndComboBox *>(rowOf("DIO%1 workmode:", 3));
    QCOMPARE(workMode->currentData().toString(), QString("2"));
    QCOMPARE(workMode->comboBox()->count(), 4);
    QCOMPARE(shownRows(digitalGroup(3), 3), shownBefore);
    QCOMPARE(digitalGroup(3)->height(), heightBefore);
    QCOMPARE(qobject_cast<PxLabelAndComboBox *>(rowOf("The DIO%1 data format:", 3))->currentText(),
             QString("Hex"));
    QCOMPARE(highLevel->text(), QString("ON"));
    QCOMPARE(m_page->analogueGroup(0)->height(), 149);
    // Nothing changed its place, so nothing was restacked.
    QCOMPARE(pageLayout.count(), 0);
}

QTEST_MAIN(TestIOApplicationPage)
#include "tst_ioapplicationpage.moc"
