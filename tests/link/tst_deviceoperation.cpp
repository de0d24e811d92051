/*
 * Runs CtDeviceOperation and the signal classes behind it on literal reply texts, with no link or
 * unit involved. A reply goes through judge(), which yields a verdict and the answer lines; for
 * the signal query that result goes on into CtSignalReading::fromResult(), and the reading with a
 * time into a CtSignalSample that becomes a CSV line. The later tests build on the earlier steps,
 * so a fault in judge() can also show up as a wrong reading or CSV line. The tests share no state:
 * each one builds its own operation from the row it fetches.
 */
#include <QtTest>

#include "CtDeviceModel.h"
#include "CtDeviceOperation.h"
#include "CtSignalReading.h"
#include "CtSignalSample.h"

using Kind = CtDeviceOperation::Kind;
using Verdict = CtReplyVerdict::Verdict;
// Test table cells are stored by metatype, so the enums used as column types below have to be
// known to Qt's metatype system.
Q_DECLARE_METATYPE(CtDeviceOperation::Kind)
Q_DECLARE_METATYPE(CtSignalReading::Status)
Q_DECLARE_METATYPE(CtSignalReading::Band)

// The table of device operations on its own: how each operation's reply is judged and what of
// it is the answer, and which models have an operation.
class TestDeviceOperation : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared and pairs them by name: judgesTheReply() runs
    // once for each row that judgesTheReply_data() adds. Renaming one of a pair without the other
    // breaks the link.
    void judgesTheReply_data();
    void judgesTheReply();
    void availableForModel_data();
    void availableForModel();
    void readsTheSignal_data();
    void readsTheSignal();
    void bandsCoverEveryStrength();
    void onlyTheSignalRepeats();
    void samplesAsCsvLines_data();
    void samplesAsCsvLines();
};

void TestDeviceOperation::judgesTheReply_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QStringList>("answer");

    // The closing OK becomes the verdict and is left out of the answer, so one line of the two
    // remains.
    QTest::newRow("signal answered") << CtDeviceOperation::SignalQuery << "+CSQ: 24,99\r\nOK\r\n"
                                     << Verdict::Success << QStringList{"+CSQ: 24,99"};
    // The echo of the command, blank lines and blanks around a line are no part of the answer.
    QTest::newRow("signal echoed")
        << CtDeviceOperation::SignalQuery << "AT+CSQ\r\n\r\n  +CSQ: 17,0 \r\nOK\r\n"
        << Verdict::Success << QStringList{"+CSQ: 17,0"};
    QTest::newRow("SIM check refused") << CtDeviceOperation::SimCheck << "ERROR\r\n"
                                       << Verdict::Error << QStringList();
    // A CME error counts as Error just as a plain ERROR does, and its line with the code is not
    // handed on as an answer.
    QTest::newRow("version, CME error") << CtDeviceOperation::VersionQuery << "+CME ERROR: 10\r\n"
                                        << Verdict::Error << QStringList();
    // Silence is NoVerdict and not Error, so a unit that said nothing can be told from one that
    // refused.
    QTest::newRow("IMEI, silent unit")
        << CtDeviceOperation::ImeiQuery << "" << Verdict::NoVerdict << QStringList();
    // A cancelled exchange: what came is shown, the verdict is missing.
    QTest::newRow("IMEI, cut before its verdict")
        << CtDeviceOperation::ImeiQuery << "+DIMEI: 8612345" << Verdict::NoVerdict
        << QStringList{"+DIMEI: 8612345"};
    // Lines without a tag, such as "build 7", belong to the answer too, and the order of the reply
    // is kept.
    QTest::newRow("version, several lines")
        << CtDeviceOperation::VersionQuery << "+VER: RX-300 V2.1.4\r\nbuild 7\r\nOK\r\n"
        << Verdict::Success << QStringList{"+VER: RX-300 V2.1.4", "build 7"};
    QTest::newRow("time set confirmed") << CtDeviceOperation::TimeSet << "OK\r\n"
                                        << Verdict::Success << QStringList();
    QTest::newRow("factory reset confirmed")
        << CtDeviceOperation::FactoryReset << "AT+FACTORY\r\nOK\r\n"
        << Verdict::Success << QStringList();
    QTest::newRow("factory reset refused") << CtDeviceOperation::FactoryReset << "ERROR\r\n"
                                           << Verdict::Error << QStringList();
    QTest::newRow("restart, silent unit")
        << CtDeviceOperation::Restart << "" << Verdict::NoVerdict << QStringList();
    // The blank after the tag belongs to the answer and is kept.
    QTest::newRow("network mode") << CtDeviceOperation::NetworkModeQuery
                                  << "+FINDNETMODE: LTE\r\nOK\r\n"
                                  << Verdict::Success << QStringList{" LTE"};
    // For the network mode the answer is just the text behind "+FINDNETMODE:". The echo holds the
    // same word without the colon and must not be taken for that line.
    QTest::newRow("network mode echoed")
        << CtDeviceOperation::NetworkModeQuery << "AT+FINDNETMODE\r\n+FINDNETMODE:WCDMA\r\nOK\r\n"
        << Verdict::Success << QStringList{"WCDMA"};
    // Lines with another tag are passed over here, unlike in the version reply above, and the tag
    // is matched in either case.
    QTest::newRow("network mode after a status line")
        << CtDeviceOperation::NetworkModeQuery << "+CREG: 1\r\n+findnetmode: GSM\r\nOK\r\n"
        << Verdict::Success << QStringList{" GSM"};
    // The verdict does not depend on an answer being there: Success with an empty answer is
    // possible, and a caller that needs the mode has to check both.
    QTest::newRow("network mode confirmed without one")
        << CtDeviceOperation::NetworkModeQuery << "OK\r\n"
        << Verdict::Success << QStringList();
    QTest::newRow("network mode refused") << CtDeviceOperation::NetworkModeQuery << "ERROR\r\n"
                                          << Verdict::Error << QStringList();
    QTest::newRow("network mode, CME error")
        << CtDeviceOperation::NetworkModeQuery << "+CME ERROR: 10\r\n"
        << Verdict::Error << QStringList();
    QTest::newRow("network mode, silent unit")
        << CtDeviceOperation::NetworkModeQuery << "" << Verdict::NoVerdict << QStringList();
}

void TestDeviceOperation::judgesTheReply()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reply);
    QFETCH(Verdict, verdict);
    QFETCH(QStringList, answer);

    // A fixed moment instead of the current time keeps each row the same on every run.
    const CtDeviceOperation operation(kind, QDateTime(QDate(2024, 7, 3), QTime(9, 5, 7)));
    const CtDeviceOperation::Result result = operation.judge(reply);
    QCOMPARE(result.kind, kind);
    QCOMPARE(result.verdict, verdict);
    // Both Error and NoVerdict have to give false here; a missing verdict is no success.
    QCOMPARE(result.succeeded(), verdict == Verdict::Success);
    QCOMPARE(result.answer, answer);
}

void TestDeviceOperation::availableForModel_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("available");

    QTest::newRow("time set, RX-300")
        << CtDeviceOperation::TimeSet << CtDeviceModel::indexOf("RX-300") << true;
    // The two -V rows expect no time set, while the signal and factory reset rows further down
    // expect those operations on -V models: what is missing is the one operation, not the model's
    // support as a whole.
    QTest::newRow("time set, RX-300-V")
        << CtDeviceOperation::TimeSet << CtDeviceModel::indexOf("RX-300-V") << false;
    QTest::newRow("time set, RX-330-V")
        << CtDeviceOperation::TimeSet << CtDeviceModel::indexOf("RX-330-V") << false;
    // A model the tool does not know is not known to lack it: the unit is asked.
    QTest::newRow("time set, unknown model")
        << CtDeviceOperation::TimeSet << CtDeviceModel::UnknownDeviceType << true;
    QTest::newRow("signal, RX-330-V")
        << CtDeviceOperation::SignalQuery << CtDeviceModel::indexOf("RX-330-V") << true;
    QTest::newRow("factory reset, RX-300-V")
        << CtDeviceOperation::FactoryReset << CtDeviceModel::indexOf("RX-300-V") << true;
}

void TestDeviceOperation::availableForModel()
{
    QFETCH(Kind, kind);
    QFETCH(int, model);
    QFETCH(bool, available);

    const CtDeviceOperation operation(kind);
    QCOMPARE(operation.isAvailableFor(model), available);
    // This holds in one direction. One model without the operation disproves isOnEveryModel(), but
    // a model that has it says nothing about the others, so available rows are not checked.
    if (!available) {
        QVERIFY(!operation.isOnEveryModel());
    }
}

void TestDeviceOperation::readsTheSignal_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<CtSignalReading::Status>("status");
    // -1: unknown.
    QTest::addColumn<int>("rssi");
    QTest::addColumn<int>("ber");
    // The expected dBm is 2 * rssi - 113, so 17 gives 34 - 113 = -79. Rows without an rssi carry a
    // 0 that is not compared.
    QTest::addColumn<int>("dbm");
    QTest::addColumn<CtSignalReading::Band>("band");

    const auto answered = CtSignalReading::Answered;
    const auto unreadable = CtSignalReading::Unreadable;
    QTest::newRow("strongest, ber unknown")
        << "+CSQ: 31,99\r\nOK\r\n"
        << answered << 31 << -1 << -51 << CtSignalReading::Excellent;
    // Zero is a known value for both numbers: hasRssi() and hasBer() must be true here, so neither
    // may treat 0 as missing.
    QTest::newRow("weakest, no errors") << "+CSQ: 0,0\r\nOK\r\n"
                                        << answered << 0 << 0 << -113 << CtSignalReading::Marginal;
    // 99 is the unit's own way to say unknown. The status stays Answered, yet there is no band and
    // problem() has a text.
    QTest::newRow("both unknown") << "+CSQ: 99,99\r\nOK\r\n"
                                  << answered << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("spaces, echo, lower case")
        << "AT+CSQ\r\n  +csq:  17 , 3 \r\nOK\r\n"
        << answered << 17 << 3 << -79 << CtSignalReading::Good;
    // 7 is the highest ber accepted; the row with 8 below is unreadable.
    QTest::newRow("top of fair") << "+CSQ: 14,7\r\nOK\r\n"
                                 << answered << 14 << 7 << -85 << CtSignalReading::Fair;
    QTest::newRow("bottom of excellent")
        << "+CSQ: 20,1\r\nOK\r\n"
        << answered << 20 << 1 << -73 << CtSignalReading::Excellent;
    QTest::newRow("top of marginal") << "+CSQ: 9,99\r\nOK\r\n"
                                     << answered << 9 << -1 << -95 << CtSignalReading::Marginal;
    // The OK alone is not enough: a confirmed reply without a "+CSQ" line is Unreadable, not
    // Refused or NoAnswer.
    QTest::newRow("reply without the line")
        << "+CREG: 1\r\nOK\r\n"
        << unreadable << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("garbage values") << "+CSQ: ab,cd\r\nOK\r\n"
                                    << unreadable << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("one value") << "+CSQ: 17\r\nOK\r\n"
                               << unreadable << -1 << -1 << 0 << CtSignalReading::NoBand;
    // One value out of range discards the whole line: the valid ber 0 is dropped with the rssi 32,
    // as is the valid rssi 17 with the ber 8 in the next row.
    QTest::newRow("rssi out of range") << "+CSQ: 32,0\r\nOK\r\n"
                                       << unreadable << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("ber out of range") << "+CSQ: 17,8\r\nOK\r\n"
                                      << unreadable << -1 << -1 << 0 << CtSignalReading::NoBand;
    // -1 stands for unknown in this table, but a unit that sends it has sent an unreadable value,
    // not an unknown one.
    QTest::newRow("negative rssi") << "+CSQ: -1,0\r\nOK\r\n"
                                   << unreadable << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("ERROR") << "ERROR\r\n"
                           << CtSignalReading::Refused << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("CME error") << "+CME ERROR: 10\r\n"
                               << CtSignalReading::Refused << -1 << -1 << 0
                               << CtSignalReading::NoBand;
    // A reading without its verdict is cut: the unit may not have said all.
    QTest::newRow("cut before its verdict")
        << "+CSQ: 17,99\r\n"
        << CtSignalReading::NoAnswer << -1 << -1 << 0 << CtSignalReading::NoBand;
    QTest::newRow("silent unit") << "" << CtSignalReading::NoAnswer << -1 << -1 << 0
                                 << CtSignalReading::NoBand;
}

void TestDeviceOperation::readsTheSignal()
{
    QFETCH(QString, reply);
    QFETCH(CtSignalReading::Status, status);
    QFETCH(int, rssi);
    QFETCH(int, ber);
    QFETCH(int, dbm);
    QFETCH(CtSignalReading::Band, band);

    const CtDeviceOperation operation(CtDeviceOperation::SignalQuery);
    const CtSignalReading reading = CtSignalReading::fromResult(operation.judge(reply));
    QCOMPARE(reading.status(), status);
    QCOMPARE(reading.hasRssi(), rssi >= 0);
    QCOMPARE(reading.hasBer(), ber >= 0);
    // The numbers are compared just where the reading has them; for the others the has checks
    // above are the whole test.
    if (rssi >= 0) {
        QCOMPARE(reading.rssi(), rssi);
        QCOMPARE(reading.dbm(), dbm);
    }
    if (ber >= 0) {
        QCOMPARE(reading.ber(), ber);
    }
    QCOMPARE(reading.band(), band);
    // The problem text follows the rssi and not the status: "99,99" is Answered and still has to
    // explain why no strength can be shown.
    QCOMPARE(reading.problem().isEmpty(), rssi >= 0);
}

// Every strength from 0 to 31 has one band, the bands follow each other without a hole, and
// the log line names the band it is in.
void TestDeviceOperation::bandsCoverEveryStrength()
{
    CtSignalReading::Band previous = CtSignalReading::Marginal;
    for (int rssi = 0; rssi <= CtSignalReading::HighestRssi; ++rssi) {
        const CtSignalReading::Band band = CtSignalReading::bandOf(rssi);
        // The step to previous + 1 relies on the Band values being consecutive and rising from
        // weakest to strongest; reordering the enum breaks this check.
        QVERIFY2(band == previous || band == previous + 1, qPrintable(QString::number(rssi)));
        // The edges must agree with bandOf(): 9 is Marginal, whose highest rssi is 9, so 10 has to
        // fall in the next band.
        QCOMPARE(rssi >= CtSignalReading::lowestRssiOf(band), true);
        QCOMPARE(rssi <= CtSignalReading::highestRssiOf(band), true);
        previous = band;
    }
    QCOMPARE(previous, CtSignalReading::Excellent);
    // The bands the plot paints, weakest first, with the edges the definition gives.
    QCOMPARE(CtSignalReading::bands(),
             (QVector<CtSignalReading::Band>{CtSignalReading::Marginal, CtSignalReading::Fair,
                                             CtSignalReading::Good, CtSignalReading::Excellent}));
    QCOMPARE(CtSignalReading::highestRssiOf(CtSignalReading::Marginal), 9);
    QCOMPARE(CtSignalReading::highestRssiOf(CtSignalReading::Good), 19);
    const CtDeviceOperation operation(CtDeviceOperation::SignalQuery);
    // 17 gives -79 dBm and lies in the good band; the unknown ber leaves no trace in the text.
    QCOMPARE(CtSignalReading::fromResult(operation.judge("+CSQ: 17,99\r\nOK\r\n")).summary(),
             QString("Signal -79 dBm (17, good)"));
    QCOMPARE(CtSignalReading::bandKey(CtSignalReading::NoBand), QString("unknown"));
}

void TestDeviceOperation::onlyTheSignalRepeats()
{
    // The kinds are listed by hand, so a new one is covered here once it is added to the list.
    for (const Kind kind :
         {CtDeviceOperation::SimCheck, CtDeviceOperation::VersionQuery,
          CtDeviceOperation::ImeiQuery, CtDeviceOperation::TimeSet, CtDeviceOperation::Restart,
          CtDeviceOperation::FactoryReset, CtDeviceOperation::NetworkModeQuery}) {
        QVERIFY(!CtDeviceOperation(kind).repeats());
    }
    QVERIFY(CtDeviceOperation(CtDeviceOperation::SignalQuery).repeats());
    QCOMPARE(CtDeviceOperation(CtDeviceOperation::SignalQuery).shortestRepeatMs(), 500);
}

void TestDeviceOperation::samplesAsCsvLines_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("line");

    const QDate day(2024, 7, 3);
    const QTime moment(9, 5, 7, 250);
    // The time is written in its own offset, not converted to UTC, and the unknown ber leaves its
    // field empty between two commas.
    QTest::newRow("east of UTC, ber unknown")
        << QDateTime(day, moment, Qt::OffsetFromUTC, 2 * 3600) << "+CSQ: 17,99\r\nOK\r\n"
        << "2024-07-03T09:05:07.250+02:00,17,,-79";
    // The offset is -(18000 + 1800) = -19800 seconds, written as -05:30, which covers an offset
    // that is not a whole hour. The known ber 0 is written as 0, not left empty.
    QTest::newRow("west of UTC, both known")
        << QDateTime(day, moment, Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60))
        << "+CSQ: 31,0\r\nOK\r\n"
        << "2024-07-03T09:05:07.250-05:30,31,0,-51";
    // UTC is written as an offset too, not as "Z".
    QTest::newRow("UTC, refused") << QDateTime(day, moment, Qt::UTC) << "ERROR\r\n"
                                  << "2024-07-03T09:05:07.250+00:00,,,";
    // Each field is left out on its own: without an rssi there is no dBm either, but the ber 3 is
    // still written.
    QTest::newRow("UTC, rssi unknown") << QDateTime(day, moment, Qt::UTC) << "+CSQ: 99,3\r\nOK\r\n"
                                       << "2024-07-03T09:05:07.250+00:00,,3,";
}

void TestDeviceOperation::samplesAsCsvLines()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, reply);
    QFETCH(QString, line);

    const CtDeviceOperation query(CtDeviceOperation::SignalQuery);
    // A refused or unknown reading makes a sample as well, so its moment gets a line with the same
    // number of commas.
    const CtSignalSample sample{time, CtSignalReading::fromResult(query.judge(reply))};
    QCOMPARE(sample.csvLine(), line);
    QCOMPARE(CtSignalSample::csvHeader(), QString("time,rssi,ber,dbm"));
    // The text names the same moment.
    QCOMPARE(QDateTime::fromString(sample.timeText(), Qt::ISODateWithMs), time);
}

// The tests need no window system, so the main function creates an application object without a
// GUI.
QTEST_GUILESS_MAIN(TestDeviceOperation)
#include "tst_deviceoperation.moc"
