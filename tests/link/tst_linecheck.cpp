// The character format as the panel offers it and the command line takes it: what a check
// sets on the line, which checks the line refuses, and the names the parities are stored by.
#include <QtTest>

#include "CtLineCheck.h"

// Each test slot runs once per row of the _data slot that shares its stem and fetches that row's
// columns by name, so column names and QFETCH names have to agree.
class TestLineCheck : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void parityName_data();
    void parityName();
};

void TestLineCheck::decode_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");

    // The parity and stop bit columns are declared as int, so the enumerators become ints first:
    // Qt Test asserts when a streamed value's type differs from its column's.
    const int none = SerialPortParameters::NoParity;
    const int odd = SerialPortParameters::OddParity;
    const int even = SerialPortParameters::EvenParity;
    const int one = SerialPortParameters::OneStop;
    const int two = SerialPortParameters::TwoStop;
    QTest::newRow("8N1") << "8N1" << true << 8 << none << one;
    QTest::newRow("7E2") << "7E2" << true << 7 << even << two;
    QTest::newRow("7O1") << "7O1" << true << 7 << odd << one;
    // A lower-case parity letter is accepted too: "5o2" gives 5 data bits, odd parity and two stop
    // bits.
    QTest::newRow("lower case") << "5o2" << true << 5 << odd << two;
    // A refused check leaves the line as it was: 6 data bits, even parity, two stop bits.
    QTest::newRow("nine data bits") << "9N1" << false << 6 << even << two;
    // With the row above, this brackets the digits that pass in this table, 5, 7 and 8.
    QTest::newRow("four data bits") << "4N1" << false << 6 << even << two;
    QTest::newRow("unknown parity") << "8X1" << false << 6 << even << two;
    QTest::newRow("three stop bits") << "8N3" << false << 6 << even << two;
    QTest::newRow("too short") << "8N" << false << 6 << even << two;
    QTest::newRow("too long") << "8N12" << false << 6 << even << two;
    QTest::newRow("out of order") << "N81" << false << 6 << even << two;
    QTest::newRow("empty") << "" << false << 6 << even << two;
}

void TestLineCheck::decode()
{
    QFETCH(QString, check);
    QFETCH(bool, valid);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);

    SerialPortParameters params;
    params.portName = QStringLiteral("/dev/ttyUSB0");
    params.baudRate = 19200;
    // No accepted row asks for 6 data bits, so a decoder that wrote nothing would show up there.
    // In "8N3" the 8 and the N are fine and only the 3 is wrong, yet all three fields must keep
    // these values: a half-applied check fails the comparisons below.
    params.dataBits = 6;
    params.parity = SerialPortParameters::EvenParity;
    params.stopBits = SerialPortParameters::TwoStop;
    QCOMPARE(CtLineCheck::decode(check, &params), valid);
    QCOMPARE(params.dataBits, dataBits);
    QCOMPARE(params.parity, parity);
    QCOMPARE(params.stopBits, stopBits);
    // The check covers neither port nor speed, so both must come through unchanged, whether it was
    // accepted or refused.
    QCOMPARE(params.portName, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(params.baudRate, 19200);
}

void TestLineCheck::parityName_data()
{
    QTest::addColumn<int>("parity");
    QTest::addColumn<QString>("name");

    QTest::newRow("none") << int(SerialPortParameters::NoParity) << "None";
    QTest::newRow("odd") << int(SerialPortParameters::OddParity) << "Odd";
    QTest::newRow("even") << int(SerialPortParameters::EvenParity) << "Even";
}

void TestLineCheck::parityName()
{
    QFETCH(int, parity);
    QFETCH(QString, name);
    QCOMPARE(CtLineCheck::parityName(parity), name);
}

QTEST_GUILESS_MAIN(TestLineCheck)
#include "tst_linecheck.moc"
