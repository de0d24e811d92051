/*
 * Tests one CtActionBar, made once and shared by all tests, by setting statuses, clicking its
 * buttons and reading back their state and text. Since the status carries over from test to test,
 * each test that depends on it sets it first. The buttons are put in the order of their
 * "ActionType" property, so a mask position or an index means the same action everywhere.
 */
#include <QSignalSpy>
#include <QtTest>

#include "CtActionBar.h"
#include "PxMultiLanguage.h"
#include "PxPushButton.h"

// The action bar: which buttons each connection status enables, what a press reports, and
// the Translate button naming the language it switches to.
class TestActionBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonsFollowTheStatus_data();
    void buttonsFollowTheStatus();
    void onlyEnabledButtonsReportTheirAction();
    void translateNamesTheOtherLanguage_data();
    void translateNamesTheOtherLanguage();

private:
    QString enabledButtons() const;
    QList<PxPushButton *> buttons() const;

    CtActionBar *m_bar = nullptr;
};

void TestActionBar::initTestCase()
{
    m_bar = new CtActionBar(593, 50);
    m_bar->setStatus(0);
    m_bar->show();
    // The masks below have one character for each of these seven buttons.
    QCOMPARE(buttons().size(), 7);
}

void TestActionBar::cleanupTestCase()
{
    delete m_bar;
}

QList<PxPushButton *> TestActionBar::buttons() const
{
    // findChildren() follows the object tree, which need not match the action order, hence the
    // sort.
    QList<PxPushButton *> ordered = m_bar->findChildren<PxPushButton *>();
    std::sort(ordered.begin(), ordered.end(), [](PxPushButton *a, PxPushButton *b) {
        return a->property("ActionType").toInt() < b->property("ActionType").toInt();
    });
    return ordered;
}

// One character per button, Login to Translate: 1 enabled, 0 disabled.
QString TestActionBar::enabledButtons() const
{
    QString mask;
    for (PxPushButton *button : buttons()) {
        mask += button->isEnabled() ? '1' : '0';
    }
    return mask;
}

void TestActionBar::buttonsFollowTheStatus_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("port closed") << 3 << 0 << "0000000";
    QTest::newRow("port opened") << 0 << 1 << "1000001";
    QTest::newRow("logged in") << 0 << 2 << "0101001";
    QTest::newRow("parameters read") << 0 << 3 << "0111111";
    QTest::newRow("configuration exited") << 3 << 4 << "1000001";
    // Status 3 gives "0111111", and 7 must leave it so; the next row does the same with 2 and -1.
    QTest::newRow("unknown status keeps the buttons") << 3 << 7 << "0111111";
    QTest::newRow("negative status keeps the buttons") << 2 << -1 << "0101001";
}

void TestActionBar::buttonsFollowTheStatus()
{
    QFETCH(int, previous);
    QFETCH(int, status);
    QFETCH(QString, enabled);
    // Sets the starting point for the row, so the result does not depend on the row before.
    m_bar->setStatus(previous);
    m_bar->setStatus(status);
    QCOMPARE(enabledButtons(), enabled);
}

void TestActionBar::onlyEnabledButtonsReportTheirAction()
{
    m_bar->setStatus(2);
    QSignalSpy pressed(m_bar, &CtActionBar::sigButtonClicked);
    // Clicks all seven, though status 2 enables just positions 1, 3 and 6 of "0101001". A disabled
    // button ignores the mouse, so three signals are expected, in click order.
    for (PxPushButton *button : buttons()) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QList<int> reported;
    for (const QList<QVariant> &arguments : qAsConst(pressed)) {
        reported << arguments.first().toInt();
    }
    QCOMPARE(reported, QList<int>({Exit, Read, Translate}));
}

void TestActionBar::translateNamesTheOtherLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << int(PxMultiLanguage::Chinese) << "English";
    QTest::newRow("English") << int(PxMultiLanguage::English) << QString::fromUtf8("中文");
}

void TestActionBar::translateNamesTheOtherLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    PxMultiLanguage::getInstance()->setLanguage(language);
    // Using Translate as an index relies on the action values matching the sorted positions. The
    // comparison is retried, so the text may also change a little later.
    QTRY_COMPARE(buttons().at(Translate)->text(), text);
}

QTEST_MAIN(TestActionBar)
#include "tst_actionbar.moc"
