/*
 * Builds the full tab widget once and checks which tabs it has, in which order and under which
 * titles, as device type, language and current tab change. Besides m_tabs the tests share two
 * process-wide objects, CtParametersManager for the device type and PxMultiLanguage for the
 * language. Tests that remove the I/O tab or switch to Chinese undo it before they end, because
 * later ones use tab numbers that hold with eight tabs.
 */
#include "CtCommonOperationsWidget.h"
#include "CtConfigurationWidget.h"
#include "CtDialWidget.h"
#include "CtIOApplicationWidget.h"
#include "CtOperationWidget.h"
#include "CtParametersManager.h"
#include "KeptFolder.h"
#include "PxLabelAndLineEdit.h"
#include "PxMultiLanguage.h"
#include "PxPushButton.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

namespace {
// Source texts in tab order. They are the keys for translate() and have to match character by
// character, the digit 0 in "I/0" included; a text without a translation comes back unchanged.
const char *const CanonicalTitles[] = {"Work mode",         "Central Services", "Serial Port",
                                       "I/0 Application",   "Wireless Dialing", "Global Parameters",
                                       "Device Management", "Operation"};
// The place in the full set. While the I/O tab is removed, 3 is Wireless Dialing.
const int IOTab = 3;

// Translates when called, so the expected titles follow the language of that moment. Without I/O
// it leaves out number 3 and returns seven.
QStringList titlesFor(bool withIO)
{
    QStringList titles;
    for (int i = 0; i < 8; ++i)
        if (withIO || i != IOTab)
            titles.append(QCoreApplication::translate("CtConfigurationWidget", CanonicalTitles[i]));
    return titles;
}

void changeLanguage(QWidget *widget)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestConfigurationTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eightTabsAtStartUp();
    void ioPageScrollsInItsTab();
    void deviceTypeRemovesAndRestoresIOTab();
    void languageChangeKeepsRemovedIOTab();
    void translationRetitlesTabs();
    void leavingWirelessDialingHidesDial_data();
    void leavingWirelessDialingHidesDial();
    void setStatusReachesOperations();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    QStringList titles() const;
    PxLabelAndLineEdit *networkQueryField() const;

    CtConfigurationWidget *m_tabs = nullptr;
};

QStringList TestConfigurationTabs::titles() const
{
    QStringList shown;
    for (int i = 0; i < m_tabs->tabWidget()->count(); ++i)
        shown.append(m_tabs->tabWidget()->tabText(i));
    return shown;
}

// Returns null if no field lies at (280, 20), so moving the field on its page breaks this lookup.
PxLabelAndLineEdit *TestConfigurationTabs::networkQueryField() const
{
    // The one unregistered field of the dial group, beside the access point row.
    for (PxLabelAndLineEdit *field :
         m_tabs->findChild<CtDialWidget *>()->findChildren<PxLabelAndLineEdit *>())
        if (field->pos() == QPoint(280, 20))
            return field;
    return nullptr;
}

void TestConfigurationTabs::initTestCase()
{
    m_tabs = new CtConfigurationWidget(593, 548, nullptr);
    // The constructor adds no tabs; the first language change does, and the tests after this rely
    // on it.
    QCOMPARE(m_tabs->tabWidget()->count(), 0);
    changeLanguage(m_tabs);
}

void TestConfigurationTabs::cleanupTestCase()
{
    delete m_tabs;
}

void TestConfigurationTabs::eightTabsAtStartUp()
{
    QCOMPARE(titles(), titlesFor(true));
    QCOMPARE(m_tabs->tabWidget()->size(), QSize(593, 548));
}

void TestConfigurationTabs::ioPageScrollsInItsTab()
{
    auto *scrollArea = qobject_cast<QScrollArea *>(m_tabs->tabWidget()->widget(IOTab));
    QVERIFY(scrollArea);
    QVERIFY(qobject_cast<CtIOApplicationWidget *>(scrollArea->widget()));
    // 850 is more than the 548 the whole tab widget has, so the page cannot be seen in full
    // without scrolling.
    QCOMPARE(scrollArea->widget()->size(), QSize(568, 850));
    QCOMPARE(scrollArea->backgroundRole(), QPalette::Light);
}

void TestConfigurationTabs::deviceTypeRemovesAndRestoresIOTab()
{
    CtParametersManager *identity = CtParametersManager::getInstance();
    // Kept from before the removal, for number 3 is another page after it. The pointer shows later
    // that the same page returns, not a new one.
    QWidget *ioTab = m_tabs->tabWidget()->widget(IOTab);

    identity->setDeviceType("RX-300-V");
    QCOMPARE(titles(), titlesFor(false));
    // A second model without I/O in a row: removing number 3 again would take Wireless Dialing.
    identity->setDeviceType("RX-330-V");
    QCOMPARE(titles(), titlesFor(false));
    QVERIFY(!ioTab->isEnabled());

    identity->setDeviceType("RX-300");
    QCOMPARE(titles(), titlesFor(true));
    QCOMPARE(m_tabs->tabWidget()->widget(IOTab), ioTab);
    QVERIFY(ioTab->isEnabled());

    identity->setDeviceType("RX-999");
    QCOMPARE(titles(), titlesFor(true));
}

void TestConfigurationTabs::languageChangeKeepsRemovedIOTab()
{
    CtParametersManager::getInstance()->setDeviceType("RX-300-V");
    m_tabs->tabWidget()->setCurrentIndex(5);
    changeLanguage(m_tabs);
    QCOMPARE(titles(), titlesFor(false));

    CtParametersManager::getInstance()->setDeviceType("RX-300");
    QCOMPARE(titles(), titlesFor(true));
}

void TestConfigurationTabs::translationRetitlesTabs()
{
    PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::Chinese);
    QTRY_COMPARE(titles(), titlesFor(true));
    // titlesFor() uses translate() as well, so with no translation loaded both lists would be
    // equal in English; this line rules that out.
    QVERIFY(titles() != QStringList(std::begin(CanonicalTitles), std::end(CanonicalTitles)));
    PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::English);
    QTRY_COMPARE(titles().at(IOTab), QString("I/0 Application"));
}

void TestConfigurationTabs::leavingWirelessDialingHidesDial_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("Wireless Dialing to Operation") << 4 << 7 << true;
    QTest::newRow("Wireless Dialing to I/O") << 4 << 3 << true;
    QTest::newRow("Work mode to Wireless Dialing") << 0 << 4 << false;
}

void TestConfigurationTabs::leavingWirelessDialingHidesDial()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, hidden);

    QTabWidget *tabWidget = m_tabs->tabWidget();
    tabWidget->setCurrentIndex(from);
    PxLabelAndLineEdit *field = networkQueryField();
    QVERIFY(field);
    field->setText("LTE");
    tabWidget->setCurrentIndex(to);
    QCOMPARE(field->text().isEmpty(), hidden);

    // Filled again because the tab change may have cleared it: the signal has to empty the field
    // whichever tab is current.
    field->setText("LTE");
    emit m_tabs->sigHideDial();
    QVERIFY(field->text().isEmpty());
}

void TestConfigurationTabs::setStatusReachesOperations()
{
    CtCommonOperationsWidget *operations = m_tabs->findChild<CtOperationWidget *>()->operations();
    emit m_tabs->sigSetStatus(false);
    QVERIFY(!operations->button(CtCommonOperationsWidget::Imei)->isEnabled());
    // Turned on last, which also shows that the disabled state can be taken back.
    emit m_tabs->sigSetStatus(true);
    QVERIFY(operations->button(CtCommonOperationsWidget::Imei)->isEnabled());
}

QTEST_MAIN(TestConfigurationTabs)
#include "tst_configurationtabs.moc"
