#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDeviceManagementWidget.h"
#include "CtSMSManagementWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"

#include <QComboBox>
#include <QtTest>

namespace {
CtControlInformation *registered(const char *label)
{
    return CtControlsManager::getInstance()->findControlByLabel(label);
}

PxLabelAndComboBox *smsSetting()
{
    return qobject_cast<PxLabelAndComboBox *>(registered("DTU SMS configure fun:")->getControl());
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
        QWidget *row = registered(place.first)->getControl();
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
        QWidget *row = registered(label)->getControl();
        QCOMPARE(row->isVisibleTo(m_group), detailsShown);
        QCOMPARE(row->isEnabledTo(m_group), detailsShown);
    }
}

void TestDeviceManagementPage::passwordIsMasked()
{
    auto *password =
        qobject_cast<PxLabelAndLineEdit *>(registered("DTU SMS configure password:")->getControl());
    QCOMPARE(password->lineEdit()->echoMode(), QLineEdit::Password);
}

void TestDeviceManagementPage::languageChangeKeepsValuesRead()
{
    registered("DTU SMS configure fun:")->setOldValue("1");
    registered("DTU SMS reply or not:")->setOldValue("1");
    QCOMPARE(smsSetting()->currentText(), QString("Open"));

    const int heightBefore = m_group->height();

    changeLanguage(m_page);

    QCOMPARE(smsSetting()->currentText(), QString("Open"));
    auto *reply =
        qobject_cast<PxLabelAndComboBox *>(registered("DTU SMS reply or not:")->getControl());
    QCOMPARE(reply->currentText(), QString("Return"));
    QCOMPARE(m_group->height(), heightBefore);
    QVERIFY(!registered("DTU SMS configure fun:")->isValueChanged());
    QVERIFY(!registered("DTU SMS reply or not:")->isValueChanged());
}

QTEST_MAIN(TestDeviceManagementPage)
#include "tst_devicemanagementpage.moc"
