// The two passwords of the unit, read into the pages, changed and written back, never show in
// the clear: not in the log pane, not in a debug trace of either thread, not in the settings
// file. A line that reaches the log in pieces would leave the tail of a value unmasked, so no
// tail of a value may show either; also not when a cancelled read cuts the password line and
// its rest reaches the log through the next exchange or the once-a-second look at the port.
#include <QtTest>

#include "CtControlInformation.h"
#include "CtSerialPortThread.h"
#include "Registry.h"
#include "UnitValues.h"
#include "WindowFaultHarness.h"

namespace {
const QString PppLabel = "PPP Authentication Password";
const QString SmsLabel = "DTU SMS configure password";
const int ShortestTail = 4;

// The value or the first tail of it (at least ShortestTail characters) that the text holds.
QString shownPart(const QString &text, const QString &value)
{
    for (int length = value.size(); length >= ShortestTail; --length) {
        if (text.contains(value.right(length))) {
            return value.right(length);
        }
    }
    return QString();
}

// A value of 77 characters whose tails show nowhere else.
QString longValue(const QString &start)
{
    QString value = start;
    for (int part = 0; part < 16; ++part) {
        value += QString("-%1%2").arg(part, 2, 10, QChar('0')).arg(start.at(part % start.size()));
    }
    return value + "~Zq";
}

QString masked(const QString &value)
{
    return QString(value.size(), '*');
}
} // namespace

class TestSecrets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void passwordsStayHidden_data();
    void passwordsStayHidden();
    void passwordLineCutByCancel_data();
    void passwordLineCutByCancel();

private:
    std::unique_ptr<WindowFaultHarness> m_harness;
};

void TestSecrets::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
}

void TestSecrets::cleanupTestCase()
{
    m_harness.reset();
}

void TestSecrets::passwordsStayHidden_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("oldPpp");
    QTest::addColumn<QString>("oldSms");
    QTest::addColumn<QString>("newPpp");
    QTest::addColumn<QString>("newSms");

    QTest::newRow("plain unit") << QStringList() << "pQ7#oldPpp~zk"
                                << "sW3#oldSms~jx"
                                << "pQ7#newPpp~vy"
                                << "sW3#newSms~hu";
    QTest::newRow("unit echoing each line") << QStringList({"--echo"}) << "eA1#oldPpp~rm"
                                            << "eB2#oldSms~tn"
                                            << "eC3#newPpp~wq"
                                            << "eD4#newSms~yg";
    QTest::newRow("values holding separators and verdict words")
        << QStringList({"--echo"}) << "a:OK=1,b~Qm"
        << "ERROR:c=2,d~Qn"
        << "OK\"e=3,f:~Qp"
        << "g,h=ERROR:4~Qr";
    // At 9600 baud a 60 ms poll takes about 57 characters: the echo of a long value is cut
    // inside the value, and the 300 ms polls cut the listing at places that vary.
    QTest::newRow("slow unit echoing long values")
        << QStringList({"--echo", "--baud", "9600"}) << longValue("kL5#oldPpp")
        << longValue("kM6#oldSms") << longValue("kN7#newPpp") << longValue("kP8#newSms");
}

void TestSecrets::passwordsStayHidden()
{
    QFETCH(QStringList, options);
    QFETCH(QString, oldPpp);
    QFETCH(QString, oldSms);
    QFETCH(QString, newPpp);
    QFETCH(QString, newSms);

    QVERIFY(m_harness->openAndLogIn(options, {{PppLabel, oldPpp}, {SmsLabel, oldSms}}));
    QVERIFY(m_harness->readParameters());
    QCOMPARE(UnitValues::current(Registry::parameter(PppLabel)), oldPpp);
    QCOMPARE(UnitValues::current(Registry::parameter(SmsLabel)), oldSms);

    QVERIFY(m_harness->setValue(PppLabel, newPpp));
    QVERIFY(m_harness->setValue(SmsLabel, newSms));
    const int recordedBefore = m_harness->unit->recordedLines().size();
    m_harness->press(Write);
    QTRY_COMPARE(m_harness->unit->recordedLines().mid(recordedBefore),
                 QStringList({"AT+PASSWORD=" + newPpp + "\r\n", "AT+SMSCPW=" + newSms + "\r\n"}));
    QTRY_COMPARE(m_harness->enabledButtons(), QString("0111111"));
    QCOMPARE(Registry::parameter(PppLabel)->getOldValue(), newPpp);
    QCOMPARE(Registry::parameter(SmsLabel)->getOldValue(), newSms);
    QCOMPARE(m_harness->unit->state().value(PppLabel), newPpp);
    QCOMPARE(m_harness->unit->state().value(SmsLabel), newSms);

    // The next listing carries the new values.
    QVERIFY(m_harness->readParameters());
    QCOMPARE(UnitValues::current(Registry::parameter(PppLabel)), newPpp);
    const QString portName = m_harness->unit->portName();
    QVERIFY(m_harness->closePortAndUnit());

    // The masked forms are there: the values went through each of the places checked.
    const QString log = m_harness->logText();
    QVERIFY(log.contains("AT+PASSWORD=" + masked(newPpp)));
    QVERIFY(log.contains("AT+SMSCPW=" + masked(newSms)));
    QVERIFY(log.contains(PppLabel + ":" + masked(oldPpp)));
    QVERIFY(log.contains(SmsLabel + ":" + masked(newSms)));
    const QString traces = m_harness->traceText();
    QVERIFY(traces.contains("AT+PASSWORD=" + masked(newPpp)));
    QVERIFY(m_harness->workerThreadTraces() > 0);
    QTRY_VERIFY(m_harness->settingsText().contains(portName));

    for (const QString &value : {oldPpp, oldSms, newPpp, newSms}) {
        QVERIFY2(shownPart(log, value).isEmpty(), qPrintable(shownPart(log, value)));
        QVERIFY2(shownPart(traces, value).isEmpty(), qPrintable(shownPart(traces, value)));
        QVERIFY2(shownPart(m_harness->settingsText(), value).isEmpty(), qPrintable(value));
    }
}

void TestSecrets::passwordLineCutByCancel_data()
{
    QTest::addColumn<QString>("cutAfter");
    QTest::addColumn<QString>("next");

    const QString inLabel = "PPP Authentication Pass";
    const QString inValue = "PPP Authentication Password:cK9#cut";
    QTest::newRow("cut in the label, rest to the automatic-login poll") << inLabel << "poll";
    QTest::newRow("cut in the label, rest to a Login") << inLabel << "login";
    QTest::newRow("cut in the label, rest to the next Read") << inLabel << "read";
    QTest::newRow("cut in the value, rest to the automatic-login poll") << inValue << "poll";
    QTest::newRow("cut in the value, rest to the next Read") << inValue << "read";
}

// The unit pauses inside the password line of its listing, the user cancels the read, and the
// rest of the listing comes after the pause, at 9600 baud and in pieces, to whatever looks at
// the port next: the once-a-second poll, or the next request before it is sent.
void TestSecrets::passwordLineCutByCancel()
{
    QFETCH(QString, cutAfter);
    QFETCH(QString, next);

    const QString value = longValue("cK9#cutPpp");
    const QStringList options{"--baud", "9600", "--pause-at", cutAfter + ":1500"};
    QVERIFY(m_harness->openAndLogIn(options, {{PppLabel, value}}));
    const int logBefore = m_harness->logText().size();
    m_harness->press(Read);
    // The line before the password line is shown once it is whole; the cut part follows it.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_harness->logText().mid(logBefore).contains("PPP Authentication User Id:user"), 10000);
    QVERIFY(m_harness->waitOverlay()->isVisible());
    QTest::mouseClick(m_harness->waitOverlay()->findChild<PxPushButton *>(), Qt::LeftButton);
    QTRY_COMPARE(m_harness->enabledButtons(), QString("0101001"));
    if (next == "login") {
        // The request of the Login button, which this status does not offer.
        QMetaObject::invokeMethod(CtSerialPortThread::getInstance(), &CtSerialPortThread::onLogin,
                                  Qt::QueuedConnection);
    } else if (next == "read") {
        QVERIFY(m_harness->readParameters());
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        m_harness->logText().mid(logBefore).contains("The PPP authentication:AUTO"), 15000);

    const QString log = m_harness->logText().mid(logBefore);
    QVERIFY2(shownPart(log, value).isEmpty(), qPrintable(shownPart(log, value)));
    QVERIFY(log.contains(masked(value.right(20))));
    QVERIFY2(shownPart(m_harness->traceText(), value).isEmpty(), qPrintable(value));
}

QTEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
