#include <QtTest>

#include "CtReplyFraming.h"
#include "CtReplyVerdict.h"
#include "CtSerialPort.h"
#include "CtSerialPortThread.h"
#include "CtTranscriptMask.h"

// The small pieces of the link that turn received bytes into lines, decide a reply's
// verdict and mask passwords in the transcript.
class TestReplyHandling : public QObject
{
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void lineVerdict_data();
    void lineVerdict();
    void judgementOrder_data();
    void judgementOrder();
    void replyEnd_data();
    void replyEnd();
    void commandMask_data();
    void commandMask();
    void receivedMask_data();
    void receivedMask();
};

void TestReplyHandling::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("rest");

    QTest::newRow("one chunk") << QList<QByteArray>{"+++\r\nOK\r\n"}
                               << QStringList{"+++\r\n", "OK\r\n"} << QString();
    QTest::newRow("line split by a chunk")
        << QList<QByteArray>{"Device Ty", "pe:RX-300\r\nO", "K\r\n"}
        << QStringList{"Device Type:RX-300\r\n", "OK\r\n"} << QString();
    QTest::newRow("line end split")
        << QList<QByteArray>{"OK\r", "\n"} << QStringList{"OK\r\n"} << QString();
    QTest::newRow("bare line feed is no line end")
        << QList<QByteArray>{"a\nb\r\n", "c"} << QStringList{"a\nb\r\n"} << QString("c");
    QTest::newRow("character split across chunks") << QList<QByteArray>{"APN:\xe7\xbd", "\x91\r\n"}
                                                   << QStringList{"APN:\u7f51\r\n"} << QString();
    QTest::newRow("unterminated rest")
        << QList<QByteArray>{"ERROR\r\nxx"} << QStringList{"ERROR\r\n"} << QString("xx");
}

void TestReplyHandling::framing()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);
    QFETCH(QString, rest);

    CtReplyFraming framing;
    QStringList completed;
    QString text;
    QByteArray bytes;
    for (const QByteArray &chunk : chunks) {
        const QString decoded = framing.decode(chunk);
        text += decoded;
        bytes += chunk;
        completed += framing.takeCompleteLines(decoded);
    }
    QCOMPARE(completed, lines);
    QCOMPARE(framing.takeRest(), rest);
    QCOMPARE(framing.takeRest(), QString());
    QCOMPARE(text, QString::fromUtf8(bytes));
}

void TestReplyHandling::lineVerdict_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("verdict");

    QTest::newRow("OK") << "OK\r\n" << 1;
    QTest::newRow("lowercase ok") << "ok" << 1;
    QTest::newRow("blanks around") << "  OK \r\n" << 1;
    QTest::newRow("ERROR") << "ERROR\r\n" << -1;
    QTest::newRow("lowercase error") << "error" << -1;
    QTest::newRow("CME error") << "+CME ERROR: 10\r\n" << -1;
    QTest::newRow("CMS error") << "+cms error: 500" << -1;
    QTest::newRow("device id holding OK") << "Modem's ID number:TOKEN01\r\n" << 0;
    QTest::newRow("APN holding ok") << "Access Point Name:cmnet.ok\r\n" << 0;
    QTest::newRow("value ERROR") << "Custom Register Info:ERROR\r\n" << 0;
    QTest::newRow("echoed command") << "AT+CONNRGST=OK\r\n" << 0;
    QTest::newRow("OK with more") << "OKAY" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestReplyHandling::lineVerdict()
{
    QFETCH(QString, line);
    QFETCH(int, verdict);
    QCOMPARE(CtReplyVerdict::judgeLine(line), verdict);
}

void TestReplyHandling::judgementOrder_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("firstToLast");
    QTest::addColumn<int>("lastToFirst");

    QTest::newRow("ERROR then OK") << "ERROR\r\nOK\r\n" << -1 << 1;
    QTest::newRow("OK then ERROR") << "OK\r\nERROR\r\n" << 1 << -1;
    QTest::newRow("listing with words in values")
        << "AT+SHOW\r\nModem's ID number:TOKEN01\r\nCustom Register Info:ERROR\r\nOK\r\n"
        << 1 << 1;
    QTest::newRow("log with error lines") << "00001 start\r\nERROR\r\n00003 up\r\nOK\r\n"
                                          << -1 << 1;
    QTest::newRow("neither word") << "+CSQ: 24,99\r\n" << 0 << 0;
    QTest::newRow("nothing") << "" << 0 << 0;
    QTest::newRow("unterminated last piece") << "+++\r\nOK" << 1 << 1;
}

void TestReplyHandling::judgementOrder()
{
    QFETCH(QString, reply);
    QFETCH(int, firstToLast);
    QFETCH(int, lastToFirst);

    const QStringList lines = reply.split("\r\n");
    QCOMPARE(CtSerialPort::judgeAtCommandReturn(lines), firstToLast);
    QCOMPARE(CtSerialPortThread::judgeAtCommandReturn(lines), lastToFirst);
}

void TestReplyHandling::replyEnd_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("errorLinesEnd");
    QTest::addColumn<bool>("ends");

    QTest::newRow("OK ends") << QStringList{"AT+SHOW\r\n", "OK\r\n"} << true << true;
    QTest::newRow("ERROR ends") << QStringList{"ERROR\r\n"} << true << true;
    QTest::newRow("ERROR inside the log") << QStringList{"ERROR\r\n"} << false << false;
    QTest::newRow("OK ends the log") << QStringList{"ERROR\r\n", "OK\r\n"} << false << true;
    QTest::newRow("value holding OK")
        << QStringList{"Access Point Name:cmnet.ok\r\n"} << true << false;
    QTest::newRow("no lines") << QStringList() << true << false;
}

void TestReplyHandling::replyEnd()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, errorLinesEnd);
    QFETCH(bool, ends);
    QCOMPARE(CtReplyVerdict::endsReply(lines, errorLinesEnd), ends);
}

void TestReplyHandling::commandMask_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");

    QTest::newRow("PPP password") << "AT+PASSWORD=pppsecret\r\n"
                                  << "AT+PASSWORD=*********\r\n";
    QTest::newRow("SMS password lowercase") << "at+smscpw=1234\r\n"
                                            << "at+smscpw=****\r\n";
    QTest::newRow("empty password") << "AT+PASSWORD=\r\n"
                                    << "AT+PASSWORD=\r\n";
    QTest::newRow("other setting") << "AT+APN=cmnet\r\n"
                                   << "AT+APN=cmnet\r\n";
    QTest::newRow("prefix not at the start") << "AT+USERNAME=AT+PASSWORD=x\r\n"
                                             << "AT+USERNAME=AT+PASSWORD=x\r\n";
    QTest::newRow("login") << "+++"
                           << "+++";
}

void TestReplyHandling::commandMask()
{
    QFETCH(QString, command);
    QFETCH(QString, shown);
    QCOMPARE(CtTranscriptMask::maskCommand(command), shown);
}

void TestReplyHandling::receivedMask_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<QString>("shown");

    QTest::newRow("PPP password line")
        << "Access Point Name:cmnet\r\nPPP Authentication Password:pppsecret\r\nOK\r\n"
        << "Access Point Name:cmnet\r\nPPP Authentication Password:*********\r\nOK\r\n";
    QTest::newRow("SMS password, other case") << "dtu sms CONFIGURE password:1234\r\n"
                                              << "dtu sms CONFIGURE password:****\r\n";
    QTest::newRow("both passwords") << "PPP Authentication Password:ab\r\n"
                                       "DTU SMS configure password:cd\r\n"
                                    << "PPP Authentication Password:**\r\n"
                                       "DTU SMS configure password:**\r\n";
    QTest::newRow("unterminated value") << "PPP Authentication Password:pppse"
                                        << "PPP Authentication Password:*****";
    QTest::newRow("echoed password command") << "AT+SMSCPW=1234\r\nOK\r\n"
                                             << "AT+SMSCPW=****\r\nOK\r\n";
    QTest::newRow("no password") << "OK\r\n"
                                 << "OK\r\n";
}

void TestReplyHandling::receivedMask()
{
    QFETCH(QString, received);
    QFETCH(QString, shown);
    QCOMPARE(CtTranscriptMask::maskReceived(received), shown);
}

QTEST_MAIN(TestReplyHandling)
#include "tst_replyhandling.moc"
