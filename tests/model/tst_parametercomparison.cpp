#include <QtTest>

#include "CtImportSelection.h"
#include "CtParameterComparison.h"

// How two listings differ, for the window's comparison and the command line's diff: one row
// per parameter that differs as a setting line would carry it, each side holding what its model
// has; and the lines an import of the chosen rows sends.
class TestParameterComparison : public QObject
{
    Q_OBJECT
private slots:
    void rowsAreTheDifferences_data();
    void rowsAreTheDifferences();
    void chosenRowsAloneAreImported();
};

namespace {
QStringList listing(const QString &deviceType, const QStringList &values)
{
    return QStringList{"Device Type:" + deviceType} + values + QStringList{"OK", ""};
}

const QStringList Reference{"Protocol model:PROT", "Modem's ID number:00000001",
                            "PPP Authentication Password:pppsecret", "Server's Ip:203.0.113.10",
                            "DIO1 workmode:0"};

QStringList with(QStringList lines, const QString &line)
{
    const QString label = line.left(line.indexOf(':') + 1);
    for (QString &each : lines) {
        if (each.startsWith(label)) {
            each = line;
        }
    }
    return lines;
}

// Each row as "key|left|right|held on the left|held on the right", the device type's as
// "deviceType|left|right".
QStringList described(const QVector<CtParameterComparison::Row> &rows)
{
    QStringList text;
    for (const CtParameterComparison::Row &row : rows) {
        text << (row.parameter == nullptr ? QString("deviceType|%1|%2").arg(row.left, row.right)
                                          : QString("%1|%2|%3|%4|%5")
                                                .arg(row.parameter->key, row.left, row.right)
                                                .arg(row.onLeft)
                                                .arg(row.onRight));
    }
    return text;
}
} // namespace

void TestParameterComparison::rowsAreTheDifferences_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("rows");

    const QStringList reference = listing("RX-300", Reference);
    QTest::newRow("equal") << reference << reference << QStringList();
    QTest::newRow("blanks around a value are no difference")
        << reference << listing("RX-300", with(Reference, "Server's Ip: 203.0.113.10 "))
        << QStringList();
    QTest::newRow("one change") << reference
                                << listing("RX-300", with(Reference, "Server's Ip:198.51.100.1"))
                                << QStringList{"serverAddress|203.0.113.10|198.51.100.1|1|1"};
    QTest::newRow("a secret") << reference
                              << listing("RX-300",
                                         with(Reference, "PPP Authentication Password:other"))
                              << QStringList{"password|pppsecret|other|1|1"};
    QTest::newRow("a value with colons")
        << reference << listing("RX-300", Reference + QStringList{"Custom Register Info:a:b"})
        << QStringList{"registrationPackage||a:b|0|1"};
    // The RX-330-V has no digital I/O: its file's line of one is none of its values.
    QTest::newRow("another model")
        << reference << listing("RX-330-V", with(Reference, "Modem's ID number:00000002"))
        << QStringList{"deviceType|RX-300|RX-330-V", "deviceId|00000001|00000002|1|1",
                       "dio1WorkMode|0||1|0"};
    QTest::newRow("both sides swapped")
        << listing("RX-330-V", Reference) << reference
        << QStringList{"deviceType|RX-330-V|RX-300", "dio1WorkMode||0|0|1"};
}

void TestParameterComparison::rowsAreTheDifferences()
{
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(QStringList, rows);

    QCOMPARE(described(CtParameterComparison::compare(left, right)), rows);
}

// The rows left out keep the unit's values, so the import sends the chosen ones only.
void TestParameterComparison::chosenRowsAloneAreImported()
{
    const QStringList unit = listing("RX-300", Reference);
    const QStringList file = listing(
        "RX-300",
        with(with(with(Reference, "Server's Ip:198.51.100.1"), "Modem's ID number:00000002"),
             "Protocol model:CUST"));
    QCOMPARE(CtParameterComparison::compare(unit, file).size(), 3);

    const QStringList chosen =
        CtParameterComparison::chosenLines(file, unit, {"serverAddress", "workProtocol"});
    QCOMPARE(chosen.size(), file.size());
    QStringList sent;
    for (const CtImportSelection::Change &change :
         CtImportSelection::differingLines(chosen, unit).changes) {
        sent << change.line;
    }
    QCOMPARE(sent, (QStringList{"At+PROMODE=CUST\r\n", "AT+IPAD=198.51.100.1\r\n"}));
    QVERIFY(
        CtImportSelection::differingLines(CtParameterComparison::chosenLines(file, unit, {}), unit)
            .changes.isEmpty());
}

QTEST_GUILESS_MAIN(TestParameterComparison)
#include "tst_parametercomparison.moc"
