#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtDataFrameSettingWidget.h"
#include "CtGlobalOtherWidget.h"
#include "CtGlobalParametersWidget.h"
#include "CtMODBUSWidget.h"
#include "CtParametersManager.h"
#include "KeptFolder.h"
#include "Registry.h"

#include <QtTest>

class TestGlobalParametersPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rowsStandSideBySide();
    void modbusGroupFollowsDeviceType_data();
    void modbusGroupFollowsDeviceType();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    CtGlobalParametersWidget *m_page = nullptr;
};

void TestGlobalParametersPage::initTestCase()
{
    m_page = new CtGlobalParametersWidget(593, 548, nullptr);
}

void TestGlobalParametersPage::cleanupTestCase()
{
    delete m_page;
}

void TestGlobalParametersPage::rowsStandSideBySide()
{
    const QList<QPair<const char *, QPoint>> places = {
        {"Bytes Finish Interval(ms):", {30, 20}},
        {"Max Tcp Frame Len:", {280, 20}},
        {"DTU SMS central number:", {30, 20}},
        {"Heartbeat poll time seconds:", {280, 20}},
    };
    for (const auto &place : places) {
        QWidget *row = Registry::parameter(place.first)->getControl();
        QCOMPARE(row->pos(), place.second);
    }
}

void TestGlobalParametersPage::modbusGroupFollowsDeviceType_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("modbusShown");

    QTest::newRow("RX-300-V hides") << "RX-300"
                                    << "RX-300-V" << false;
    QTest::newRow("RX-330-V hides") << "RX-300"
                                    << "RX-330-V" << false;
    QTest::newRow("RX-300 shows") << "RX-300-V"
                                  << "RX-300" << true;
    QTest::newRow("unknown keeps hidden") << "RX-330-V"
                                          << "RX-999" << false;
    QTest::newRow("unknown keeps shown") << "RX-300"
                                         << "RX-999" << true;
}

void TestGlobalParametersPage::modbusGroupFollowsDeviceType()
{
    QFETCH(QString, before);
    QFETCH(QString, type);
    QFETCH(bool, modbusShown);

    CtParametersManager::getInstance()->setDeviceType(before);
    CtParametersManager::getInstance()->setDeviceType(type);

    auto *modbus = m_page->findChild<CtMODBUSWidget *>();
    QCOMPARE(modbus->isVisibleTo(m_page), modbusShown);
    QCOMPARE(modbus->isEnabled(), modbusShown);
    // The groups keep their places whether or not the MODBUS group shows.
    QCOMPARE(m_page->findChild<CtDataFrameSettingWidget *>()->geometry(), QRect(10, 0, 568, 100));
    QCOMPARE(m_page->findChild<CtGlobalOtherWidget *>()->geometry(), QRect(10, 100, 568, 100));
    QCOMPARE(modbus->geometry(), QRect(10, 200, 568, 100));
}

QTEST_MAIN(TestGlobalParametersPage)
#include "tst_globalparameterspage.moc"
