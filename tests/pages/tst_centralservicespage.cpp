/*
 * Drives one central services page through the controls that the registry finds by listing label,
 * then measures where the groups and rows ended up. The page is built once and kept through the
 * run, so the server count one test leaves is the start of the next. Values put in with
 * UnitValues::take() stand for what a unit reported, those set on the count row for what a user
 * chose. The page has to react at once, for the checks follow a choice without waiting.
 */
#include "CtCentralServerWidget.h"
#include "CtCentralServicesWidget.h"
#include "CtConnectionParameterSettingsWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "KeptFolder.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The central services page: the server rows and heights by server count, the refused count
// of 0, the connection parameters that follow the count, the server group hidden while the
// unit is a server itself, and the labels and choices after a language change.
class TestCentralServicesPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Has to run before the other tests: it expects the count 0 of a fresh page, and choosing 0
    // later is refused.
    void startsWithCountRowOnly();
    void serverCount_data();
    void serverCount();
    void zeroServersIsRefused();
    void noCountValueKeepsSingleServerLayout();
    void closeServer();
    void languageChangeKeepsCountLayout();

private:
    void retranslate();

    std::unique_ptr<CtCentralServicesWidget> m_page;
    // Both groups belong to m_page; the pointers are not to be used after cleanupTestCase() resets
    // it.
    CtCentralServerWidget *m_servers = nullptr;
    CtConnectionParameterSettingsWidget *m_parameters = nullptr;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

const char *const count = "Total Servers:";
const char *const returnToMain = "Should Return To Main Server:";
const char *const addressLabels[] = {"Server's Ip:",  "Secondary Server's Ip:", "Server1's Ip:",
                                     "Server2's Ip:", "Server3's Ip:",          "Server4's Ip:"};

PxLabelAndComboBox *countRow()
{
    return Registry::combo(count);
}

// The listing label is a fixed key, the text shown is not: "Server's Ip:" reads "Main Server:"
// with one server and "First Server:" with several.
QString shownLabel(const char *listingLabel)
{
    return Registry::edit(listingLabel)->label()->text();
}

// A row is seen when it is shown and lies inside the group's height.
bool isSeen(const QWidget *row, const QWidget *group)
{
    // A group cuts off rows below its bottom edge without hiding them, so isVisibleTo() is not
    // enough. A row 25 high at y 100 ends at 125: out of sight in a group 113 high, in sight in
    // one 144 high. The group has to be an ancestor of the row for mapTo().
    const QPoint top = row->mapTo(group, QPoint(0, 0));
    return row->isVisibleTo(group) && top.y() + row->height() <= group->height();
}

QStringList seenAddresses(const QWidget *group)
{
    QStringList seen;
    for (const char *label : addressLabels) {
        if (isSeen(Registry::parameter(label)->getControl(), group)) {
            seen << label;
        }
    }
    return seen;
}

// Answers the message boxes that a count change opens with Ok, keeping what they said.
class MessageBoxAnswer : public QObject
{
public:
    MessageBoxAnswer()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswer::answer);
        // The timer has to run before the count changes: a box opened with exec() blocks the
        // caller, and the ticks delivered by its own event loop are what reach answer().
        m_timer.start(10);
    }

    QStringList messages;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            // Taken down before the click, which closes the box.
            messages << box->windowTitle() + "|" + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    }

    QTimer m_timer;
};

} // namespace

void TestCentralServicesPage::initTestCase()
{
    m_page.reset(new CtCentralServicesWidget(593, 548, nullptr));
    m_servers = m_page->findChild<CtCentralServerWidget *>();
    m_parameters = m_page->findChild<CtConnectionParameterSettingsWidget *>();
    QVERIFY(m_servers && m_parameters);
}

void TestCentralServicesPage::cleanupTestCase()
{
    // Done here and not left to the destructor: m_settingsFolder is declared after m_page, so it
    // would be destroyed before the page.
    m_page.reset();
}

void TestCentralServicesPage::retranslate()
{
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_page.get(), &languageChange);
}

void TestCentralServicesPage::startsWithCountRowOnly()
{
    MessageBoxAnswer answer;
    // The first language change leaves 0 selected. This starting zero must not open the box that a
    // user's choice of 0 does.
    retranslate();

    QCOMPARE(countRow()->currentText(), QString("0"));
    QVERIFY(answer.messages.isEmpty());
    QCOMPARE(m_servers->geometry(), QRect(10, 0, 568, 50));
    QCOMPARE(seenAddresses(m_servers), QStringList());
    QCOMPARE(m_parameters->geometry(), QRect(10, 50, 568, 130));
    QCOMPARE(m_parameters->groupBox()->title(), QString("Connection Parameter Settings Widget"));
    QVERIFY(isSeen(Registry::parameter(returnToMain)->getControl(), m_parameters));
}

void TestCentralServicesPage::serverCount_data()
{
    QTest::addColumn<QString>("servers");
    // From two servers on, each further one adds a row of 31: 113 + 31 * (3 - 2) = 144, and 206
    // for five. One server also takes 113, for its main and secondary address.
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QStringList>("seen");
    // The parameters group is 113 high with one server and 82 with more; the difference of 31 is
    // the row that chooses the return to the main server.
    QTest::addColumn<int>("parametersHeight");
    QTest::addColumn<QString>("parametersTitle");

    const QString single = "Connection Parameter Settings Widget";
    const QString many = "Many Connection Parameter Settings Widget";
    QTest::newRow("1") << "1" << 113
                       << "Main Server:" << QStringList{"Server's Ip:", "Secondary Server's Ip:"}
                       << 113 << single;
    QTest::newRow("3") << "3" << 144 << "First Server:"
                       << QStringList{"Server's Ip:", "Server1's Ip:", "Server2's Ip:"} << 82
                       << many;
    QTest::newRow("5") << "5" << 206 << "First Server:"
                       << QStringList{"Server's Ip:", "Server1's Ip:", "Server2's Ip:",
                                      "Server3's Ip:", "Server4's Ip:"}
                       << 82 << many;
    QTest::newRow("2") << "2" << 113
                       << "First Server:" << QStringList{"Server's Ip:", "Server1's Ip:"} << 82
                       << many;
    QTest::newRow("2 back to 1") << "1" << 113 << "Main Server:"
                                 << QStringList{"Server's Ip:", "Secondary Server's Ip:"} << 113
                                 << single;
}

void TestCentralServicesPage::serverCount()
{
    QFETCH(QString, servers);
    QFETCH(int, height);
    QFETCH(QString, firstLabel);
    QFETCH(QStringList, seen);
    QFETCH(int, parametersHeight);
    QFETCH(QString, parametersTitle);

    countRow()->setCurrentData(servers);

    QCOMPARE(this->m_servers->height(), height);
    QCOMPARE(shownLabel("Server's Ip:"), firstLabel);
    QCOMPARE(seenAddresses(this->m_servers), seen);
    QCOMPARE(m_parameters->height(), parametersHeight);
    QCOMPARE(m_parameters->pos(), QPoint(10, height));
    QCOMPARE(m_parameters->groupBox()->title(), parametersTitle);
    QCOMPARE(isSeen(Registry::parameter(returnToMain)->getControl(), m_parameters),
             parametersHeight == 113);
    QVERIFY(isSeen(Registry::parameter("Link Fail Retry Times:")->getControl(), m_parameters));
}

void TestCentralServicesPage::zeroServersIsRefused()
{
    // Starts from 2 to tell a fall to 1 from a return to the value before. It also makes 1 differ
    // from the value read, so the count line checked at the end is due in the write list.
    UnitValues::take(Registry::parameter(count), "2");
    MessageBoxAnswer answer;

    countRow()->setCurrentData("0");

    QCOMPARE(answer.messages, QStringList{"Tips|The number of servers cannot be set to 0"});
    QCOMPARE(countRow()->currentText(), QString("1"));
    QCOMPARE(m_servers->height(), 113);
    QCOMPARE(seenAddresses(m_servers), (QStringList{"Server's Ip:", "Secondary Server's Ip:"}));
    QCOMPARE(m_parameters->height(), 113);
    QVERIFY(CtControlsManager::getInstance()->collectChanges().lines.contains("AT+SVRCNT=1\r\n"));
}

// A listing with no count value selects no item; the group keeps the single-server rows
// and its own count row in sight.
void TestCentralServicesPage::noCountValueKeepsSingleServerLayout()
{
    // Four servers first, so that the single-server layout has to be restored and is not just left
    // over.
    UnitValues::take(Registry::parameter(count), "4");
    MessageBoxAnswer answer;

    UnitValues::take(Registry::parameter(count), QString());

    QCOMPARE(countRow()->currentIndex(), -1);
    QVERIFY(answer.messages.isEmpty());
    QCOMPARE(m_servers->height(), 113);
    QVERIFY(isSeen(countRow(), m_servers));
    QCOMPARE(shownLabel("Server's Ip:"), QString("Main Server:"));
    QCOMPARE(seenAddresses(m_servers), (QStringList{"Server's Ip:", "Secondary Server's Ip:"}));
    QCOMPARE(m_parameters->height(), 113);
}

void TestCentralServicesPage::closeServer()
{
    countRow()->setCurrentData("3");

    m_page->onCloseServer(true);
    QVERIFY(!m_servers->isVisibleTo(m_page.get()));
    QCOMPARE(m_parameters->pos(), QPoint(10, 0));

    // A count change while hidden puts the parameters back below the hidden group's place.
    countRow()->setCurrentData("4");
    // 175 is the height for four servers, 113 + 31 * 2, which the group takes on even while it is
    // hidden.
    QCOMPARE(m_parameters->pos(), QPoint(10, 175));

    m_page->onCloseServer(false);
    QVERIFY(m_servers->isVisibleTo(m_page.get()));
    QCOMPARE(m_parameters->pos(), QPoint(10, 175));
}

void TestCentralServicesPage::languageChangeKeepsCountLayout()
{
    countRow()->setCurrentData("2");
    UnitValues::take(Registry::parameter(returnToMain), "1");
    QCOMPARE(shownLabel("Server's Ip:"), QString("First Server:"));

    // A language change fills lists and captions anew. The caption has to follow the count again,
    // and the list has to keep the value read without counting as the user's edit.
    retranslate();

    QCOMPARE(shownLabel("Server's Ip:"), QString("First Server:"));
    QCOMPARE(countRow()->currentText(), QString("2"));
    QCOMPARE(m_servers->height(), 113);
    QCOMPARE(m_parameters->groupBox()->title(),
             QString("Many Connection Parameter Settings Widget"));
    QCOMPARE(UnitValues::current(Registry::parameter(returnToMain)), QString("1"));
    QVERIFY(!UnitValues::isChanged(Registry::parameter(returnToMain)));

    countRow()->setCurrentData("1");
    retranslate();
    QCOMPARE(shownLabel("Server's Ip:"), QString("Main Server:"));
}

QTEST_MAIN(TestCentralServicesPage)
#include "tst_centralservicespage.moc"
