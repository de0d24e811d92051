#include <QtTest>

#include "CtDeviceModel.h"
#include "CtDeviceOperation.h"

using Kind = CtDeviceOperation::Kind;
using Verdict = CtReplyVerdict::Verdict;
Q_DECLARE_METATYPE(CtDeviceOperation::Kind)

// The table of device operations on its own: how each operation's reply is judged and what of
// it is the answer, and which models have an operation.
class TestDeviceOperation : public QObject
{
    Q_OBJECT
private slots:
    void judgesTheReply_data();
    void judgesTheReply();
    void availableForModel_data();
    void availableForModel();
};

void TestDeviceOperation::judgesTheReply_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QStringList>("answer");

    QTest::newRow("signal answered") << CtDeviceOperation::SignalQuery << "+CSQ: 24,99\r\nOK\r\n"
                                     << Verdict::Success << QStringList{"+CSQ: 24,99"};
    // The echo of the command, blank lines and blanks around a line are no part of the answer.
    QTest::newRow("signal echoed")
        << CtDeviceOperation::SignalQuery << "AT+CSQ\r\n\r\n  +CSQ: 17,0 \r\nOK\r\n"
        << Verdict::Success << QStringList{"+CSQ: 17,0"};
    QTest::newRow("SIM check refused") << CtDeviceOperation::SimCheck << "ERROR\r\n"
                                       << Verdict::Error << QStringList();
    QTest::newRow("version, CME error") << CtDeviceOperation::VersionQuery << "+CME ERROR: 10\r\n"
                                        << Verdict::Error << QStringList();
    QTest::newRow("IMEI, silent unit")
        << CtDeviceOperation::ImeiQuery << "" << Verdict::NoVerdict << QStringList();
    // A cancelled exchange: what came is shown, the verdict is missing.
    QTest::newRow("IMEI, cut before its verdict")
        << CtDeviceOperation::ImeiQuery << "+DIMEI: 8612345" << Verdict::NoVerdict
        << QStringList{"+DIMEI: 8612345"};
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
    QTest::newRow("network mode echoed")
        << CtDeviceOperation::NetworkModeQuery << "AT+FINDNETMODE\r\n+FINDNETMODE:WCDMA\r\nOK\r\n"
        << Verdict::Success << QStringList{"WCDMA"};
    QTest::newRow("network mode after a status line")
        << CtDeviceOperation::NetworkModeQuery << "+CREG: 1\r\n+findnetmode: GSM\r\nOK\r\n"
        << Verdict::Success << QStringList{" GSM"};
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

    const CtDeviceOperation operation(kind, QDateTime(QDate(2024, 7, 3), QTime(9, 5, 7)));
    const CtDeviceOperation::Result result = operation.judge(reply);
    QCOMPARE(result.kind, kind);
    QCOMPARE(result.verdict, verdict);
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
    if (!available) {
        QVERIFY(!operation.isOnEveryModel());
    }
}

QTEST_GUILESS_MAIN(TestDeviceOperation)
#include "tst_deviceoperation.moc"
