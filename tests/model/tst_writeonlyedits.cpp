// The whole window against a unit that holds values no list item carries: a Write after the
// user edited one parameter sends that one line and leaves the unit's other values as they
// were; a value with a line break in it is not sent at all.
#include <QtTest>

#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "PxLabelAndComboBox.h"
#include "Registry.h"
#include "UnitValues.h"
#include "WindowFaultHarness.h"

namespace {

// Values the unit takes in its state file that none of the lists offers: a binding to
// centres 1 and 2 (a bit mask), a network mode the list does not name, a "1" with a
// leading zero, a work mode beyond the list.
const QMap<QString, QString> &oddValues()
{
    static const QMap<QString, QString> values = {{"A serial port binding center", "3"},
                                                  {"net mode", "5"},
                                                  {"Should Return To Main Server", "01"},
                                                  {"DIO1 workmode", "7"}};
    return values;
}

} // namespace

class TestWriteOnlyEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeSendsOnlyTheEdit();
    void valueWithLineBreakIsNotWritten_data();
    void valueWithLineBreakIsNotWritten();

private:
    QStringList linesSince(int recorded) const
    {
        return m_harness->unit->recordedLines().mid(recorded);
    }
    void verifyUnitKeepsOddValues() const;

    std::unique_ptr<WindowFaultHarness> m_harness;
};

void TestWriteOnlyEdits::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
    QVERIFY(m_harness->openAndLogIn({}, oddValues()));
    QVERIFY(m_harness->readParameters());
}

void TestWriteOnlyEdits::cleanupTestCase()
{
    m_harness.reset();
}

void TestWriteOnlyEdits::verifyUnitKeepsOddValues() const
{
    const QMap<QString, QString> state = m_harness->unit->state();
    for (auto odd = oddValues().cbegin(); odd != oddValues().cend(); ++odd) {
        QCOMPARE(state.value(odd.key()), odd.value());
    }
}

void TestWriteOnlyEdits::writeSendsOnlyTheEdit()
{
    for (auto odd = oddValues().cbegin(); odd != oddValues().cend(); ++odd) {
        CtControlInformation *information = Registry::parameter(odd.key());
        QCOMPARE(UnitValues::current(information), odd.value());
        auto *combo = qobject_cast<PxLabelAndComboBox *>(information->getControl());
        QCOMPARE(combo->currentText(), odd.value());
    }
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList());
    const int recorded = m_harness->unit->recordedLines().size();

    QVERIFY(m_harness->setValue("Access Point Name", "internet.test"));
    m_harness->press(Write);

    QTRY_COMPARE(m_harness->enabledButtons(), QString("0111111"));
    QCOMPARE(linesSince(recorded), QStringList{"AT+APN=internet.test\r\n"});
    QCOMPARE(m_harness->unit->state().value("Access Point Name"), QString("internet.test"));
    verifyUnitKeepsOddValues();
    QCOMPARE(CtControlsManager::getInstance()->collectChanges().lines, QStringList());
}

void TestWriteOnlyEdits::valueWithLineBreakIsNotWritten_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("port");

    QTest::newRow("CR LF") << "cmiot\r\nAT+FACTORY"
                           << "6001";
    QTest::newRow("NEL") << QString("cmiot") + QChar(0x85) + "AT+FACTORY"
                         << "6002";
    QTest::newRow("line separator") << QString("cmiot") + QChar(0x2028) + "AT+RESET"
                                    << "6003";
    QTest::newRow("paragraph separator") << QString("cmiot") + QChar(0x2029) << "6004";
    QTest::newRow("U+0080, a C1 control") << QString("cm") + QChar(0x80) + "iot"
                                          << "6005";
}

// The rest of the Write goes out; the refused value stays changed for the user to correct.
void TestWriteOnlyEdits::valueWithLineBreakIsNotWritten()
{
    QFETCH(QString, value);
    QFETCH(QString, port);
    const int recorded = m_harness->unit->recordedLines().size();
    QVERIFY(m_harness->setValue("Access Point Name", value));
    QVERIFY(m_harness->setValue("Server's Port", port));
    m_harness->press(Write);

    QTRY_COMPARE(m_harness->enabledButtons(), QString("0111111"));
    QCOMPARE(linesSince(recorded), QStringList{"AT+PORT=" + port + "\r\n"});
    QCOMPARE(m_harness->unit->state().value("Access Point Name"), QString("internet.test"));
    verifyUnitKeepsOddValues();
    QVERIFY(UnitValues::isChanged(Registry::parameter("Access Point Name")));
}

QTEST_MAIN(TestWriteOnlyEdits)
#include "tst_writeonlyedits.moc"
