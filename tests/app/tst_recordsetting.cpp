#include <QDir>
#include <QtTest>

#include <memory>

#include "CtSettings.h"
#include "WindowFaultHarness.h"

// The window with the station's record turned off in its settings ([Record] On=false): no
// unit is asked for its IMEI, nothing is written to a record, and the History says the record
// is off.
class TestRecordSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordTurnedOffAsksNothingAndKeepsNothing();

private:
    std::unique_ptr<WindowFaultHarness> m_harness;
};

void TestRecordSetting::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>([] {
        CtSettings::getInstance()->setValue(CtSettings::RecordGroup, CtSettings::RecordOnKey,
                                            QStringLiteral("false"));
    });
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
}

void TestRecordSetting::cleanupTestCase()
{
    m_harness.reset();
}

void TestRecordSetting::recordTurnedOffAsksNothingAndKeepsNothing()
{
    QVERIFY(m_harness->openAndLogIn({}));
    QVERIFY(m_harness->readParameters());
    QVERIFY(m_harness->unit->recordedLines().contains("AT+SHOW\r\n"));
    QVERIFY(!m_harness->unit->recordedLines().contains("AT+DIMEI?\r\n"));

    m_harness->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_harness->window.get()));
    QTest::keyClick(m_harness->window.get(), Qt::Key_H, Qt::ControlModifier);
    const QString off =
        QCoreApplication::translate("MainWidget", "History: the station's record is turned off");
    QTRY_VERIFY2(m_harness->logText().contains(off), qPrintable(m_harness->logText()));
    QVERIFY(QDir(KeptFolder::recordFolder()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(TestRecordSetting)
#include "tst_recordsetting.moc"
