/*
 * Tests the steps a reply passes through, using byte arrays and given times in place of a port and
 * a clock. Bytes are decoded and cut into lines, lines are judged for a verdict, and a collector
 * combines this with length limits, a deadline and a count of silent polls to decide when the
 * reply is over. Masking and the reading of boot text are tested beside it. A rule that recurs is
 * that the way the bytes are cut into polls must not change the result, so many rows split a line,
 * a character or a label between two pieces.
 */
#include <QtTest>

#include "CtProtocol.h"
#include "CtReplyCollector.h"
#include "CtReplyFraming.h"
#include "CtReplyVerdict.h"
#include "CtSerialPort.h"
#include "CtTranscriptMask.h"
#include "CtUnitSession.h"

using Polls = QList<QByteArray>;
using Verdict = CtReplyVerdict::Verdict;

// The small pieces of the link that turn received bytes into lines, decide a reply's
// verdict and its end, and mask passwords in the transcript.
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
    void collectorEnding_data();
    void collectorEnding();
    void deadlineFollowsBaudRate_data();
    void deadlineFollowsBaudRate();
    void commandMask_data();
    void commandMask();
    void receivedMask_data();
    void receivedMask();
    void maskContinuation_data();
    void maskContinuation();
    void bootText_data();
    void bootText();
};

void TestReplyHandling::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("rest");

    QTest::newRow("one chunk") << QList<QByteArray>{"+++\r\nOK\r\n"}
                               << QStringList{"+++\r\n", "OK\r\n"} << QString();
    // The first chunk completes no line. The second completes "Device Type:RX-300" and leaves "O",
    // which the third turns into "OK".
    QTest::newRow("line split by a chunk")
        << QList<QByteArray>{"Device Ty", "pe:RX-300\r\nO", "K\r\n"}
        << QStringList{"Device Type:RX-300\r\n", "OK\r\n"} << QString();
    // A carriage return at the end of a chunk is held back, since the line feed that completes the
    // pair may come next.
    QTest::newRow("line end split")
        << QList<QByteArray>{"OK\r", "\n"} << QStringList{"OK\r\n"} << QString();
    QTest::newRow("bare line feed is no line end")
        << QList<QByteArray>{"a\nb\r\n", "c"} << QStringList{"a\nb\r\n"} << QString("c");
    // The three bytes e7 bd 91 encode one character, U+7F51. The first two must wait in the
    // decoder for the third instead of turning into replacements.
    QTest::newRow("character split across chunks") << QList<QByteArray>{"APN:\xe7\xbd", "\x91\r\n"}
                                                   << QStringList{"APN:\u7f51\r\n"} << QString();
    // Invalid bytes cut by a poll give what they give at once, one replacement each, and take
    // nothing after them along.
    QTest::newRow("cut character that a line end breaks off")
        << QList<QByteArray>{"APN:\xe7\xbd", "\r\n"} << QStringList{"APN:\ufffd\ufffd\r\n"}
        << QString();
    QTest::newRow("cut surrogate") << QList<QByteArray>{"APN:\xed", "\xa0", "\x80\r\n"}
                                   << QStringList{"APN:\ufffd\ufffd\ufffd\r\n"} << QString();
    // The first e7 is broken off by the second and gives one replacement; the second then joins bd
    // and 91 from the next chunk into U+7F51.
    QTest::newRow("lead bytes cut off by lead bytes")
        << QList<QByteArray>{"A\xe7", "\xe7\xbd", "\x91\r\n"} << QStringList{"A\ufffd\u7f51\r\n"}
        << QString();
    // The mark is dropped at the start of the stream even when it is split between chunks. The
    // same three bytes after the first line are ordinary text and stay in the rest.
    QTest::newRow("byte-order mark only at the start")
        << QList<QByteArray>{"\xef\xbb", "\xbfOK\r\n\xef\xbb\xbf"} << QStringList{"OK\r\n"}
        << QString(QChar(QChar::ByteOrderMark));
    QTest::newRow("unterminated rest")
        << QList<QByteArray>{"ERROR\r\nxx"} << QStringList{"ERROR\r\n"} << QString("xx");
}

void TestReplyHandling::framing()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);
    QFETCH(QString, rest);

    // One object takes all the chunks, because it carries both the unfinished character and the
    // unfinished line from one to the next.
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
    // Taking the rest also empties it, so a second call must not hand out the same text again.
    QCOMPARE(framing.takeRest(), QString());
    // The rule behind the rows above: text decoded chunk by chunk equals the text of all the bytes
    // decoded at once.
    QCOMPARE(text, QString::fromUtf8(bytes));
}

void TestReplyHandling::lineVerdict_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("OK") << "OK\r\n" << Verdict::Success;
    QTest::newRow("lowercase ok") << "ok" << Verdict::Success;
    QTest::newRow("blanks around") << "  OK \r\n" << Verdict::Success;
    QTest::newRow("ERROR") << "ERROR\r\n" << Verdict::Error;
    QTest::newRow("lowercase error") << "error" << Verdict::Error;
    // These two forms count as errors although a number follows the word, while a plain OK or
    // ERROR has to be the whole line apart from blanks and letter case.
    QTest::newRow("CME error") << "+CME ERROR: 10\r\n" << Verdict::Error;
    QTest::newRow("CMS error") << "+cms error: 500" << Verdict::Error;
    // "TOKEN01" contains the letters OK. Searching for the word inside the line would take a
    // device's own data for a verdict.
    QTest::newRow("device id holding OK") << "Modem's ID number:TOKEN01\r\n" << Verdict::NoVerdict;
    QTest::newRow("APN holding ok") << "Access Point Name:cmnet.ok\r\n" << Verdict::NoVerdict;
    QTest::newRow("value ERROR") << "Custom Register Info:ERROR\r\n" << Verdict::NoVerdict;
    QTest::newRow("echoed command") << "AT+CONNRGST=OK\r\n" << Verdict::NoVerdict;
    QTest::newRow("OK with more") << "OKAY" << Verdict::NoVerdict;
    QTest::newRow("empty") << "" << Verdict::NoVerdict;
}

void TestReplyHandling::lineVerdict()
{
    QFETCH(QString, line);
    QFETCH(Verdict, verdict);
    QCOMPARE(CtReplyVerdict::judgeLine(line), verdict);
}

void TestReplyHandling::judgementOrder_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Verdict>("lastToFirst");

    // Judging starts at the end, so the last line with a verdict decides and an earlier one is not
    // looked at.
    QTest::newRow("ERROR then OK") << "ERROR\r\nOK\r\n" << Verdict::Success;
    QTest::newRow("OK then ERROR") << "OK\r\nERROR\r\n" << Verdict::Error;
    QTest::newRow("listing with words in values")
        << "AT+SHOW\r\nModem's ID number:TOKEN01\r\nCustom Register Info:ERROR\r\nOK\r\n"
        << Verdict::Success;
    // Error lines inside a log are part of its content; the closing OK is met first from the end
    // and decides.
    QTest::newRow("log with error lines") << "00001 start\r\nERROR\r\n00003 up\r\nOK\r\n"
                                          << Verdict::Success;
    QTest::newRow("neither word") << "+CSQ: 24,99\r\n" << Verdict::NoVerdict;
    QTest::newRow("nothing") << "" << Verdict::NoVerdict;
    QTest::newRow("unterminated last piece") << "+++\r\nOK" << Verdict::Success;
}

void TestReplyHandling::judgementOrder()
{
    QFETCH(QString, reply);
    QFETCH(Verdict, lastToFirst);

    // A reply that ends in a line break splits into a last empty piece: "ERROR\r\nOK\r\n" gives
    // "ERROR", "OK" and "". The empty piece has no verdict, so the search goes on to "OK".
    const QStringList lines = reply.split("\r\n");
    QCOMPARE(CtReplyVerdict::judgeLastToFirst(lines), lastToFirst);
}

void TestReplyHandling::replyEnd_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("errorLinesEnd");
    QTest::addColumn<bool>("ends");

    QTest::newRow("OK ends") << QStringList{"AT+SHOW\r\n", "OK\r\n"} << true << true;
    QTest::newRow("ERROR ends") << QStringList{"ERROR\r\n"} << true << true;
    // With errorLinesEnd false an ERROR line is passed over, as a device log needs, since it can
    // hold such lines itself. The next row shows that OK still ends the reply in this mode.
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

void TestReplyHandling::collectorEnding_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expectedEnding");
    QTest::addColumn<Polls>("polls");
    // Only the last poll of a row is given this time; the earlier ones are taken at 0 ms.
    QTest::addColumn<qint64>("lastPollAtMs");
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("trailing");

    const QString ok = "OK\r\n";
    const QString listing = CtProtocol::listingCommand();
    const QString log = CtProtocol::deviceLogCommand();
    const int mebibyte = 1024 * 1024;
    // The line ends with the very characters of the expected ending, but it is not a line of its
    // own, so even a silent poll afterwards leaves the reply open.
    QTest::newRow("value ending in OK, then a silent poll")
        << listing << ok << Polls{"Access Point Name:CMNET.OK\r\n", ""} << qint64(0)
        << int(CtReplyCollector::Collecting) << QString();
    // The verdict line closes the reply at once. What follows it in the same poll is kept apart as
    // trailing text, including the unfinished "RI".
    QTest::newRow("status line after the OK line, in its poll")
        << "AT+QUIT\r\n"
        << ok << Polls{"OK\r\n+CREG: 1\r\nRI"} << qint64(0) << int(CtReplyCollector::VerdictLine)
        << "+CREG: 1\r\nRI";
    QTest::newRow("OK line") << listing << ok << Polls{"Access Point Name:CMNET.OK\r\n", "OK\r\n"}
                             << qint64(0) << int(CtReplyCollector::VerdictLine) << QString();
    // Unlike a verdict line, the expected ending does not finish the reply in its own poll. The
    // empty poll after it does, and the check at the top of the test's loop would fail if the
    // reply had ended earlier.
    QTest::newRow("expected ending as the whole last line")
        << "AT+CPIN?\r\n"
        << "READY\r\n"
        << Polls{"+CPIN: 1\r\nREADY\r\n", ""} << qint64(0) << int(CtReplyCollector::ExpectedLine)
        << QString();
    // "NOT READY" ends in the expected text but is a different line, so the reply stays open.
    QTest::newRow("expected ending at the end of a longer line")
        << "AT+CPIN?\r\n"
        << "READY\r\n"
        << Polls{"+CPIN: NOT READY\r\n", ""} << qint64(0) << int(CtReplyCollector::Collecting)
        << QString();
    // The expected ending here is an empty line. Comparing only the last characters would find it
    // at the end of every complete line.
    QTest::newRow("status line is no empty line")
        << "AT+APN=a\r\n"
        << "\r\n"
        << Polls{"+CREG: 1\r\n", ""} << qint64(0) << int(CtReplyCollector::Collecting) << QString();
    // 101 empty byte arrays. The loop requires the reply to be unfinished before each poll, so
    // this also proves that 100 silent polls are not enough.
    QTest::newRow("101 silent polls") << "AT+QUIT\r\n"
                                      << ok << QVector<QByteArray>(101).toList() << qint64(0)
                                      << int(CtReplyCollector::Silence) << QString();
    // 1048570 characters plus the 6 of "\r\nOK\r\n" come to exactly 1 MiB, which is still allowed;
    // the next row has one character more than the limit.
    QTest::newRow("listing of 1 MiB with its OK")
        << listing << ok << Polls{QByteArray(mebibyte - 6, 'x'), "\r\nOK\r\n"} << qint64(0)
        << int(CtReplyCollector::VerdictLine) << QString();
    QTest::newRow("listing over 1 MiB") << listing << ok << Polls{QByteArray(mebibyte + 1, 'x')}
                                        << qint64(0) << int(CtReplyCollector::TooLong) << QString();
    // The first poll fills the 64 KiB exactly and leaves the reply open; the single character of
    // the second goes over.
    QTest::newRow("other reply over 64 KiB")
        << "AT+QUIT\r\n"
        << ok << Polls{QByteArray(64 * 1024, 'x'), "x"} << qint64(0)
        << int(CtReplyCollector::TooLong) << QString();
    // Each line is 1022 characters plus its line break, 1024 in all, and 1024 of them make 1 MiB.
    // Sent twice, they pass the listing's limit without ending the log, which is bounded by line
    // and not in total.
    const QByteArray logLines = (QByteArray(1022, 'x') + "\r\n").repeated(1024);
    QTest::newRow("device log of 2 MiB with error lines")
        << log << ok << Polls{logLines + "ERROR\r\n", logLines} << qint64(0)
        << int(CtReplyCollector::Collecting) << QString();
    const int lineLimit = 64 * 1024;
    // 65535 characters and one more make a line of exactly 65536. Its line break is not counted,
    // so the line is accepted and the OK ends the reply.
    QTest::newRow("device log line at its limit, in two polls")
        << log << ok << Polls{QByteArray(lineLimit - 1, 'x'), "x\r\nOK\r\n"} << qint64(0)
        << int(CtReplyCollector::VerdictLine) << QString();
    // Without a line break there is no complete line to measure, so the limit has to apply to the
    // unfinished one as well.
    QTest::newRow("device log line over its limit, never ending")
        << log << ok << Polls{QByteArray(lineLimit, 'x'), "x"} << qint64(0)
        << int(CtReplyCollector::LineTooLong) << QString();
    // A line that is too long is refused even if its end arrives in the same poll. The trailing
    // text is empty, so the long line still counts as received.
    QTest::newRow("device log line over its limit, ended in its poll")
        << log << ok << Polls{"00001 start\r\n" + QByteArray(lineLimit + 1, 'x') + "\r\n"}
        << qint64(0) << int(CtReplyCollector::LineTooLong) << QString();
    // 1 MiB at 10 bits a character takes about 91022 ms at 115200 baud; times 1.5 this is 136533
    // ms. One millisecond less is still in time, and the deadline itself is already overdue.
    QTest::newRow("listing just before its deadline at 115200 baud")
        << listing << ok << Polls{"Device Type:RX-300\r\n"} << qint64(136532)
        << int(CtReplyCollector::Collecting) << QString();
    QTest::newRow("listing at its deadline at 115200 baud")
        << listing << ok << Polls{"Device Type:RX-300\r\n"} << qint64(136533)
        << int(CtReplyCollector::Overdue) << QString();
    QTest::newRow("other reply just before its deadline")
        << "AT+QUIT\r\n"
        << ok << Polls{"+CREG: 1\r\n"} << qint64(19999) << int(CtReplyCollector::Collecting)
        << QString();
    // An empty poll is enough to notice the deadline; no new bytes are needed.
    QTest::newRow("other reply at its deadline")
        << "AT+QUIT\r\n"
        << ok << Polls{""} << qint64(20000) << int(CtReplyCollector::Overdue) << QString();
    // A log can run for as long as the unit keeps sending, so an hour, 3600000 ms, does not make
    // it overdue.
    QTest::newRow("device log after an hour")
        << log << ok << Polls{"00001 system start\r\n"} << qint64(3600000)
        << int(CtReplyCollector::Collecting) << QString();
}

// Every end test is made on whole lines, and the limits of the reply to each command hold; the
// reply ends with its verdict line.
void TestReplyHandling::collectorEnding()
{
    QFETCH(QString, command);
    QFETCH(QString, expectedEnding);
    QFETCH(Polls, polls);
    QFETCH(qint64, lastPollAtMs);
    QFETCH(int, ending);
    QFETCH(QString, trailing);

    CtTranscriptMask mask;
    CtReplyCollector reply(expectedEnding, CtSerialPort::replyLimits(command, 115200), mask);
    QByteArray sent;
    for (int poll = 0; poll < polls.size(); ++poll) {
        // Checked before each poll, so the ending has to come with the last one and not sooner.
        QVERIFY(!reply.isFinished());
        reply.takePoll(polls.at(poll), poll == polls.size() - 1 ? lastPollAtMs : 0);
        sent += polls.at(poll);
    }
    QCOMPARE(int(reply.ending()), ending);
    QCOMPARE(reply.isFinished(), ending != CtReplyCollector::Collecting);
    QCOMPARE(reply.trailing(), trailing);
    // No text is lost or doubled: what belongs to the reply and what came after it add up to all
    // that was sent.
    QCOMPARE(reply.received() + reply.trailing(), QString::fromUtf8(sent));
}

void TestReplyHandling::deadlineFollowsBaudRate_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<qint32>("baudRate");
    QTest::addColumn<int>("deadlineMs");

    const QString listing = CtProtocol::listingCommand();
    // 1 MiB, or 64 KiB, at 10 bits a character, times 1.5; never below 60 s, or 20 s.
    QTest::newRow("listing at 300 baud") << listing << 300 << 52428800;
    QTest::newRow("listing at 600 baud") << listing << 600 << 26214400;
    QTest::newRow("listing at 9600 baud") << listing << 9600 << 1638400;
    QTest::newRow("listing at 115200 baud") << listing << 115200 << 136533;
    // The formula gives only about 17067 ms at this speed, so the lower bound of 60000 ms applies.
    QTest::newRow("listing at 921600 baud") << listing << 921600 << 60000;
    QTest::newRow("other reply at 300 baud") << "AT+QUIT\r\n" << 300 << 3276800;
    // 64 KiB would need about 8533 ms here, which is raised to the lower bound of 20000 ms.
    QTest::newRow("other reply at 115200 baud") << "AT+QUIT\r\n" << 115200 << 20000;
}

// A listing paced by the line, a few kilobytes at 300 or 600 baud, runs far past a minute and
// is read whole; a reply that trickles on without a verdict still ends, at the deadline.
void TestReplyHandling::deadlineFollowsBaudRate()
{
    QFETCH(QString, command);
    QFETCH(qint32, baudRate);
    QFETCH(int, deadlineMs);

    const CtReplyCollector::Limits limits = CtSerialPort::replyLimits(command, baudRate);
    QCOMPARE(limits.deadlineMs, deadlineMs);

    CtTranscriptMask mask;
    CtReplyCollector paced(CtProtocol::okEnding(), limits, mask);
    const QByteArray line = "Access Point Name:CMNET\r\n";
    const int lineCount = 200;
    for (int sent = 1; sent <= lineCount; ++sent) {
        // The time passed in belongs to all the bytes sent so far, not to this line alone. The 200
        // lines of 25 bytes are 5000 bytes, about 167 s at 300 baud with 10 bits a character.
        paced.takePoll(line, CtSerialPort::wireTimeMs(qint64(line.size()) * sent, baudRate));
        QVERIFY(!paced.isFinished());
    }
    // The 4 added bytes are those of "OK\r\n" itself.
    paced.takePoll("OK\r\n", CtSerialPort::wireTimeMs(line.size() * lineCount + 4, baudRate));
    QCOMPARE(int(paced.ending()), int(CtReplyCollector::VerdictLine));

    // Needs a collector of its own, since the paced one has finished. The line that arrives at the
    // deadline does not extend it: the time is measured from the start of the reply, not from the
    // latest bytes.
    CtReplyCollector trickle(CtProtocol::okEnding(), limits, mask);
    trickle.takePoll("Device Type:RX-300\r\n", deadlineMs - 1);
    QVERIFY(!trickle.isFinished());
    trickle.takePoll("Access Point Name:CMNET\r\n", deadlineMs);
    QCOMPARE(int(trickle.ending()), int(CtReplyCollector::Overdue));

    // The bound the window counts down holds the whole deadline, the clean start before it
    // and the last poll after it.
    const int pollMs = CtUnitSession::pollIntervalMs(command);
    QVERIFY(CtSerialPort::longestExchangeMs(command, pollMs, baudRate) > deadlineMs + pollMs);
}

void TestReplyHandling::commandMask_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");

    // Each character of the value becomes one asterisk, so the 9 of "pppsecret" give 9. The
    // command name and the line break stay readable.
    QTest::newRow("PPP password") << "AT+PASSWORD=pppsecret\r\n"
                                  << "AT+PASSWORD=*********\r\n";
    QTest::newRow("SMS password lowercase") << "at+smscpw=1234\r\n"
                                            << "at+smscpw=****\r\n";
    QTest::newRow("empty password") << "AT+PASSWORD=\r\n"
                                    << "AT+PASSWORD=\r\n";
    QTest::newRow("other setting") << "AT+APN=cmnet\r\n"
                                   << "AT+APN=cmnet\r\n";
    // The password command counts only at the start of the text; here its name is merely part of
    // another setting's value.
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
    // A value is masked up to the end of the text when no line break follows, so a listing that
    // was cut short does not show the start of a password.
    QTest::newRow("unterminated value") << "PPP Authentication Password:pppse"
                                        << "PPP Authentication Password:*****";
    // A unit may send the command back as an echo, so received text is searched for password
    // commands as well as for the labels of a listing.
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

void TestReplyHandling::maskContinuation_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<bool>("resetAfterFirst");
    QTest::addColumn<QString>("shown");

    // The first piece is shown before it is known to begin a label. The mask therefore has to
    // remember how much of the label has matched and go on from there in the next piece.
    QTest::newRow("label cut") << QStringList{"OK\r\nPPP Authen", "tication Password:abc\r\n"}
                               << false << "OK\r\nPPP Authentication Password:***\r\n";
    QTest::newRow("cut right after the label")
        << QStringList{"DTU SMS configure password:", "1234\r\nOK\r\n"} << false
        << "DTU SMS configure password:****\r\nOK\r\n";
    // The second piece begins in the middle of a value and holds no label; only the remembered
    // state tells that "cd" must be masked.
    QTest::newRow("value cut") << QStringList{"PPP Authentication Password:ab", "cd\r\nOK\r\n"}
                               << false << "PPP Authentication Password:****\r\nOK\r\n";
    QTest::newRow("value cut twice") << QStringList{"PPP Authentication Password:a", "b", "c\r\n"}
                                     << false << "PPP Authentication Password:***\r\n";
    // The carriage return could still belong to the value when it is shown.
    QTest::newRow("line break cut") << QStringList{"DTU SMS configure password:12\r", "\nOK\r\n"}
                                    << false << "DTU SMS configure password:***\nOK\r\n";
    QTest::newRow("echoed command cut, other case")
        << QStringList{"at+pass", "word=s3\r\nOK\r\n"} << false << "at+password=**\r\nOK\r\n";
    QTest::newRow("line after a value is plain")
        << QStringList{"PPP Authentication Password:x\r\nAccess", " Point Name:cmnet\r\n"} << false
        << "PPP Authentication Password:*\r\nAccess Point Name:cmnet\r\n";
    // The line break discards the partial match, so the second line, which happens to continue the
    // label, is shown as it is.
    QTest::newRow("a label's start at the end of a line is no label")
        << QStringList{"Access Point Name:PPP Authen\r\n", "tication Password:x\r\n"} << false
        << "Access Point Name:PPP Authen\r\ntication Password:x\r\n";
    // The reset forgets that a value was open, so "cd" counts as the start of a new line and is
    // shown.
    QTest::newRow("after a reset the text starts a line")
        << QStringList{"PPP Authentication Password:ab", "cd\r\n"} << true
        << "PPP Authentication Password:**cd\r\n";
}

// What the unit sends is masked as one stream, however it is cut into pieces.
void TestReplyHandling::maskContinuation()
{
    QFETCH(QStringList, pieces);
    QFETCH(bool, resetAfterFirst);
    QFETCH(QString, shown);

    // The same object takes all the pieces of a row, since its state is what joins them.
    CtTranscriptMask mask;
    QString text;
    for (int piece = 0; piece < pieces.size(); ++piece) {
        text += mask.maskContinuation(pieces.at(piece));
        if (piece == 0 && resetAfterFirst) {
            mask.reset();
        }
    }
    QCOMPARE(text, shown);

    // One character at a time gives the same, but that the carriage return of a line break
    // after a value is masked: it could still belong to the value when it is shown.
    if (!resetAfterFirst) {
        // Cuts the text at every possible place, using a new mask that has no state from the run
        // above.
        CtTranscriptMask byCharacter;
        QString characters;
        for (const QChar character : pieces.join(QString())) {
            characters += byCharacter.maskContinuation(QString(character));
        }
        // Masking replaces characters one for one, so the lengths must agree. This comparison also
        // has to come first, because the loop below uses one index for both strings.
        QCOMPARE(characters.size(), shown.size());
        for (int at = 0; at < shown.size(); ++at) {
            // The difference is accepted in one direction only: a carriage return in the expected
            // text may appear as an asterisk. A password character shown in clear still fails.
            const bool cutCarriageReturn = shown.at(at) == '\r' && characters.at(at) == '*';
            QVERIFY2(characters.at(at) == shown.at(at) || cutCarriageReturn,
                     qPrintable(characters));
        }
    }
}

void TestReplyHandling::bootText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bannerShown");
    QTest::addColumn<bool>("settingEntered");
    QTest::addColumn<bool>("helpShown");

    const QString banner = CtProtocol::bootBanner() + "\r\n";
    const QString entered = CtProtocol::bootSettingEntered();
    const QString help = CtProtocol::bootHelpPrompt() + "\r\n";
    QTest::newRow("banner alone") << "boot 1.0\r\n" + banner << true << false << false;
    // The banner is recognised whatever its letter case.
    QTest::newRow("banner in other letter case") << banner.toUpper() << true << false << false;
    QTest::newRow("configuration mode") << entered + help << false << true << true;
    // A slow unit shows the banner and the mode it entered on the key presses in one look.
    QTest::newRow("banner then the mode")
        << banner + "sss" + entered + help << false << true << true;
    // The help prompt after a banner means that the unit no longer waits for its key, so
    // bannerShown is false although the banner is in the text.
    QTest::newRow("banner then the help prompt") << banner + help << false << false << true;
    // A unit that restarts after the mode was shown waits for its key again.
    QTest::newRow("mode then a new banner") << entered + help + banner << true << true << true;
    // Together the rows show that bannerShown depends on the order of the text, being true only
    // while neither the mode nor the prompt follows the banner, whereas the other two stay true
    // once their text has appeared.
    QTest::newRow("no boot text") << "OK\r\n" << false << false << false;
}

// Whether the boot text asks for the key presses, and which part of the configuration mode the
// unit has reached.
void TestReplyHandling::bootText()
{
    QFETCH(QString, text);

    const CtUnitSession::BootText boot = CtUnitSession::bootTextOf(text);
    // QTEST compares with the row's column of the given name, which is why only the text is
    // fetched above.
    QTEST(boot.bannerShown, "bannerShown");
    QTEST(boot.settingEntered, "settingEntered");
    QTEST(boot.helpShown, "helpShown");
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestReplyHandling)
#include "tst_replyhandling.moc"
