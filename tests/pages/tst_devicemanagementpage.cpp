#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDeviceManagementWidget.h"
#include "CtSMSManagementWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QtTest>

namespace {

PxLabelAndComboBox *smsSetting()
{
    return Registry::combo("DTU SMS configure fun:");
}

void changeLanguage(QWidget *widget)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestDeviceManagementPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowsStandInPlace();
    void smsSettingShowsDetails_data();
    void smsSettingShowsDetails();
    void passwordIsMasked();
    void languageChangeKeepsValuesRead();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    CtDeviceManagementWidget *m_page = nullptr;
    CtSMSManagementWidget *m_group = nullptr;
};

void TestDeviceManagementPage::initTestCase()
{
    m_page = new CtDeviceManagementWidget(593, 548, nullptr);
    m_group = m_page->findChild<CtSMSManagementWidget *>();
    QVERIFY(m_group);
    changeLanguage(m_page);
}

void TestDeviceManagementPage::cleanupTestCase()
{
    delete m_page;
}

void TestDeviceManagementPage::rowsStandInPlace()
{
    QCOMPARE(m_group->geometry(), QRect(10, 0, 568, 51));
    const QList<QPair<const char *, QPoint>> places = {
        {"DTU SMS configure fun:", {30, 20}},
        {"DTU SMS reply or not:", {275, 20}},
        {"DTU SMS configure password:", {30, 51}},
        {"DTU SMS administrator number:", {30, 82}},
    };
    for (const auto &place : places) {
        QWidget *row = Registry::parameter(place.first)->getControl();
        QCOMPARE(row->mapTo(m_group, QPoint(0, 0)), place.second);
    }
}

void TestDeviceManagementPage::smsSettingShowsDetails_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("detailsShown");
    QTest::addColumn<int>("height");

    // Open or closed, the group ends the same margin below its lowest row.
    QTest::newRow("Open") << "Open" << true << 113;
    QTest::newRow("Close") << "Close" << false << 51;
}

void TestDeviceManagementPage::smsSettingShowsDetails()
{
    QFETCH(QString, choice);
    QFETCH(bool, detailsShown);
    QFETCH(int, height);

    smsSetting()->setCurrentText(choice);
    QCOMPARE(m_group->height(), height);
    for (const char *label : {"DTU SMS configure password:", "DTU SMS administrator number:"}) {
        QWidget *row = Registry::parameter(label)->getControl();
        QCOMPARE(row->isVisibleTo(m_group), detailsShown);
        QCOMPARE(row->isEnabledTo(m_group), detailsShown);
    }
}

void TestDeviceManagementPage::passwordIsMasked()
{
    auto *password = Registry::edit("DTU SMS configure password:");
    QCOMPARE(password->lineEdit()->echoMode(), QLineEdit::Password);
}

void TestDeviceManagementPage::languageChangeKeepsValuesRead()
{
    UnitValues::take(Registry::parameter("DTU SMS configure fun:"), "1");
    UnitValues::take(Registry::parameter("DTU SMS reply or not:"), "1");
    QCOMPARE(smsSetting()->currentText(), QString("Open"));

    const int heightBefore = m_group->height();

    changeLanguage(m_page);

    QCOMPARE(smsSetting()->currentText(), QString("Open"));
    auto *reply = Registry::combo("DTU SMS reply or not:");
    QCOMPARE(reply->currentText(), QString("Return"));
    QCOMPARE(m_group->height(), heightBefore);
    QVERIFY(!UnitValues::isChanged(Registry::parameter("DTU SMS configure fun:")));
    QVERIFY(!UnitValues::isChanged(Registry::parameter("DTU SMS reply or not:")));
}

QTEST_MAIN(TestDeviceManagementPage)
#include "tst_devicemanagementpage.moc"
