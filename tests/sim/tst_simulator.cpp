/*
 * Starts the simulator as a separate process for every test, talks to it over its pseudo-terminal
 * and compares the replies byte by byte. Most tests go through startAndOpen(), which starts a
 * SimulatorProcess with options and then opens a UnitLine on the port it reports. UnitLine sends
 * and receives with blocking waits, so no event loop is needed, and readUntil() decides by an
 * expected ending when a reply is complete. Besides the replies, the tests look at the simulator's
 * saved state and at its record of received lines. Two tests start it through a plain QProcess
 * instead, to watch its input, output and exit code directly.
 */
#include "SimulatorProcess.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QtTest>

namespace {

const QByteArray ok = "OK\r\n";
// This is the answer of a simulator started without a signal option. Tests of other features send
// the signal query as a probe with a known reply.
const QByteArray signalReply = "+CSQ: 24,99\r\nOK\r\n";
const QByteArray banner = "Press 's' key continuously to enter configure program.\r\n";
const QByteArray helpPrompt = "Input \"AT+LIST<cr>\" For help.\r\n";

// The test's end of the serial line: a QSerialPort on the simulator's pseudo-terminal.
class UnitLine
{
public:
    bool open(const QString &name)
    {
        port.setPortName(name);
        // The baud rate is set only after the port has opened, and a failure of either step makes
        // the whole call fail.
        return port.open(QIODevice::ReadWrite) && port.setBaudRate(QSerialPort::Baud115200);
    }

    void send(const QByteArray &bytes)
    {
        port.write(bytes);
        // QSerialPort buffers what is written; without a running event loop the bytes leave only
        // during such a wait.
        port.waitForBytesWritten(1000);
    }

    // Everything that arrives until the text ends with the ending, or until nothing more
    // comes within the time-out.
    QByteArray readUntil(const QByteArray &ending, int timeoutMs = 5000)
    {
        QByteArray text;
        arrivals = 0;
        // The time-out applies to each wait and not to the whole reply, so a long listing may take
        // longer than 5 seconds as long as it keeps coming. On a time-out the text so far is
        // returned, and the caller's comparison fails on it.
        while (!text.endsWith(ending) && port.waitForReadyRead(timeoutMs)) {
            text += port.readAll();
            // Counts reads and not lines; pacesItsOutput() uses it to see that a reply came in
            // pieces.
            ++arrivals;
        }
        return text;
    }

    QByteArray exchange(const QByteArray &command, const QByteArray &ending = ok)
    {
        send(command);
        return readUntil(ending);
    }

    QSerialPort port;
    int arrivals = 0;
};

// Cuts a reply into lines without their line ends: "A:1\r\nOK\r\n" gives "A:1" and "OK". Blank
// lines inside the text are kept.
QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // A text that ends with a line break leaves an empty piece after the split, which would
    // otherwise hide the verdict that callers expect in last().
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT
private slots:
    void printsItsPortAndLink();
    void endsWhenItsInputCloses();
    void listsTheParametersOfItsModel_data();
    void listsTheParametersOfItsModel();
    void judgesSettingLines_data();
    void judgesSettingLines();
    void keepsLoadedValuesWholeAndRestoresFactoryValues();
    void answersDeviceCommands_data();
    void answersDeviceCommands();
    void recordsWhatItReceives();
    void echoesCommandLines();
    void bootsAndEntersConfigurationOnKeyPress();
    void playsReplyFaults_data();
    void playsReplyFaults();
    void corruptsAndPadsTheListing();
    void floodsWithoutLineBreak();
    void pacesItsOutput_data();
    void pacesItsOutput();
    void pausesInsideReplies_data();
    void pausesInsideReplies();
    void vanishesAfterItsLastAnswer();
    void reportsTheSignalItIsGiven_data();
    void reportsTheSignalItIsGiven();
    void walksTheSignalFromItsSeed();
    void refusesABadSignalList();

private:
    // The rssi of each of so many signal queries; -1 for a refused one, -2 for anything else.
    QList<int> signalReadings(UnitLine *line, int queries)
    {
        // Both numbers have to be there, but only the first one is returned. The anchors reject a
        // reply with anything before or after it.
        static const QRegularExpression answer("^\\+CSQ: (\\d+),(\\d+)\r\nOK\r\n$");
        QList<int> readings;
        for (int query = 0; query < queries; ++query) {
            line->send("AT+CSQ\r\n");
            QByteArray reply;
            // Either verdict ends the wait. With neither, a gap of 3 seconds does, and the
            // incomplete reply is then counted as -2.
            while (!reply.endsWith(ok) && !reply.endsWith("ERROR\r\n") &&
                   line->port.waitForReadyRead(3000))
                reply += line->port.readAll();
            const QRegularExpressionMatch match = answer.match(QString::fromLatin1(reply));
            readings << (match.hasMatch()       ? match.captured(1).toInt()
                         : reply == "ERROR\r\n" ? -1
                                                : -2);
        }
        return readings;
    }

    // The order matters, as the port name is known only once the simulator has started. The same
    // objects can be used for a second start after the line has been closed.
    bool startAndOpen(SimulatorProcess *simulator, UnitLine *line,
                      const QStringList &arguments = QStringList())
    {
        return simulator->start(arguments) && line->open(simulator->portName());
    }
};

void TestSimulator::printsItsPortAndLink()
{
    QTemporaryDir directory;
    const QString link = directory.filePath(QStringLiteral("unit"));
    SimulatorProcess simulator;
    QVERIFY(simulator.start({QStringLiteral("--link"), link}));
    QVERIFY(simulator.portName().startsWith(QStringLiteral("/dev/pts/")));
    QCOMPARE(QFileInfo(link).symLinkTarget(), simulator.portName());

    UnitLine line;
    QVERIFY(line.open(link));
    QCOMPARE(line.exchange("+++"), ok);
    // The test's own end is closed first, so that the link's removal is checked with nobody left
    // on the line.
    line.port.close();
    simulator.stop();
    QVERIFY(!QFileInfo::exists(link));
    // exists() follows links and is false for a link whose target is gone. Only isSymLink() shows
    // that the link itself was removed.
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSimulator::endsWhenItsInputCloses()
{
    QProcess process;
    process.start(QStringLiteral(RX3XX_SIM_PATH), QStringList());
    QVERIFY(process.waitForReadyRead(5000));
    QVERIFY(process.readLine().startsWith("PORT /dev/pts/"));
    // Closing the write channel gives the simulator an end of file on its standard input, which
    // has to be enough to end it.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(5000));
    // waitForFinished() also succeeds after a crash, so the exit status is checked separately.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
}

// The labels are given without the colon, just as the test cuts them from the listing. A blank
// before the colon belongs to the label, as in "Debug Level ".
void TestSimulator::listsTheParametersOfItsModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<bool>("listed");
    QTest::newRow("digital channels on RX-300")
        << "RX-300" << QByteArray("DIO3 and mapping center") << true;
    QTest::newRow("no digital channels on RX-300-V")
        << "RX-300-V" << QByteArray("DIO1 workmode") << false;
    QTest::newRow("no digital channels on RX-330-V")
        << "RX-330-V" << QByteArray("The DIO2 data format") << false;
    QTest::newRow("analogue channels everywhere")
        << "RX-300-V" << QByteArray("ADC2 lower threshold") << true;
    QTest::newRow("label with blank before colon")
        << "RX-330-V" << QByteArray("Debug Level ") << true;
    QTest::newRow("modbus address everywhere") << "RX-330-V" << QByteArray("Mobus address") << true;
    QTest::newRow("RS485 everywhere")
        << "RX-300-V" << QByteArray("RS485 port binding center") << true;
}

void TestSimulator::listsTheParametersOfItsModel()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, label);
    QFETCH(bool, listed);
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {QStringLiteral("--type"), model}));

    const QList<QByteArray> lines = linesOf(line.exchange("AT+SHOW\r\n"));
    QVERIFY(lines.size() > 50);
    QCOMPARE(lines.last(), QByteArray("OK"));
    QVERIFY(lines.contains("Device Type:" + model.toLatin1()));
    QSet<QByteArray> labels;
    // Leaves out the final "OK", the one line that is no parameter.
    for (const QByteArray &listingLine : lines.mid(0, lines.size() - 1)) {
        // Cuts at the first colon, since a value may contain colons of its own. A line without a
        // colon or with nothing before it fails the test.
        const int colon = listingLine.indexOf(':');
        QVERIFY2(colon > 0, listingLine.constData());
        // Values are looked up by label, so no label may appear twice in a listing.
        QVERIFY2(!labels.contains(listingLine.left(colon)), listingLine.constData());
        labels.insert(listingLine.left(colon));
    }
    QCOMPARE(labels.contains(label), listed);
}

// Label and value say where an accepted setting has to show up. A refused value must differ from
// the one the unit already holds, or the check that it was not taken over would fail.
void TestSimulator::judgesSettingLines_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("choice") << "RX-300" << QByteArray("At+TRNPRO=UDP") << "Transfer protocol"
                            << "UDP" << true;
    QTest::newRow("prefix in other case")
        << "RX-300" << QByteArray("at+trnpro=UDP") << "Transfer protocol"
        << "UDP" << true;
    QTest::newRow("value in other case")
        << "RX-300" << QByteArray("AT+TRNPRO=udp") << "Transfer protocol"
        << "udp" << false;
    QTest::newRow("free text with colon and verdicts")
        << "RX-300" << QByteArray("AT+IDNT=TOKEN:OK ERROR") << "Modem's ID number"
        << "TOKEN:OK ERROR" << true;
    QTest::newRow("numbered prefix")
        << "RX-300" << QByteArray("AT+IPAD1=10.0.0.1") << "Server1's Ip"
        << "10.0.0.1" << true;
    QTest::newRow("binding mask") << "RX-330-V" << QByteArray("AT+SERBINDCNT=255")
                                  << "A serial port binding center"
                                  << "255" << true;
    // As a mask, 3 is 1 + 2 and names two centres, which is refused, while 255 is accepted.
    QTest::newRow("binding of two centres")
        << "RX-330-V" << QByteArray("AT+SERBINDCNT=3") << "A serial port binding center"
        << "3" << false;
    QTest::newRow("fourth output port on RX-330-V")
        << "RX-330-V" << QByteArray("AT+DEBUGPORT=4") << "Debugging information out port"
        << "4" << true;
    QTest::newRow("fourth output port on RX-300")
        << "RX-300" << QByteArray("AT+DEBUGPORT=4") << "Debugging information out port"
        << "4" << false;
    QTest::newRow("third output port on RX-300-V")
        << "RX-300-V" << QByteArray("AT+DEBUGPORT=3") << "Debugging information out port"
        << "3" << false;
    // The channel in the command counts from 0 and the one in the label from 1: "2,3" sets DIO3 to
    // 3, and further down "1,4" sets ADC2 to 4.
    QTest::newRow("digital channel on RX-300")
        << "RX-300" << QByteArray("AT+DIOWORKMODE=2,3") << "DIO3 workmode"
        << "3" << true;
    QTest::newRow("digital channel on RX-300-V")
        << "RX-300-V" << QByteArray("AT+DIOWORKMODE=0,1") << "DIO1 workmode"
        << "1" << false;
    QTest::newRow("analogue channel") << "RX-300-V" << QByteArray("AT+ADCTYPE=1,4") << "ADC2 type"
                                      << "4" << true;
    QTest::newRow("unknown prefix") << "RX-300" << QByteArray("AT+NOSUCH=1") << "NOSUCH"
                                    << "1" << false;
}

void TestSimulator::judgesSettingLines()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, command);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {QStringLiteral("--type"), model}));

    // Reading up to the expected verdict keeps the normal case quick. With the opposite verdict
    // the read runs into its time-out and the comparison fails.
    QCOMPARE(line.exchange(command + "\r\n", accepted ? ok : "ERROR\r\n"),
             accepted ? ok : QByteArray("ERROR\r\n"));
    // The two truth values are compared, so a refused value that was stored fails just like an
    // accepted one that was not.
    QCOMPARE(simulator.state().value(label) == value, accepted);
    // The line breaks on both sides make this a match of the whole line: "4" is not found in "40",
    // nor the label at the end of a longer one.
    const QByteArray listingLine = "\r\n" + label.toUtf8() + ':' + value.toUtf8() + "\r\n";
    QCOMPARE(line.exchange("AT+SHOW\r\n").contains(listingLine), accepted);
    // A refused setting has left nothing behind that a restart could bring back.
    if (!accepted)
        return;
    line.port.close();
    // Starts the same SimulatorProcess again: the accepted value must come from the saved state,
    // not from the memory of the process that took it.
    QVERIFY(startAndOpen(&simulator, &line, {QStringLiteral("--type"), model}));
    QVERIFY(line.exchange("AT+SHOW\r\n").contains(listingLine));
}

void TestSimulator::keepsLoadedValuesWholeAndRestoresFactoryValues()
{
    SimulatorProcess simulator;
    // The state is written before the start, as it is what the simulator loads. The values contain
    // "OK", "ERROR" and a colon on purpose, to show that they are neither cut nor taken for a
    // verdict.
    QVERIFY(simulator.writeState({{"Modem's ID number", "TOKEN01:OK"},
                                  {"Custom Register Info", "ERROR"},
                                  {"Access Point Name", "cmnet.ok"}}));
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line));
    // This parameter was not in the written state, so the simulator has filled it in with its own
    // default.
    QCOMPARE(simulator.state().value(QStringLiteral("Debug Level ")), QStringLiteral("0"));
    const QList<QByteArray> loaded = linesOf(line.exchange("AT+SHOW\r\n"));
    QVERIFY(loaded.contains("Modem's ID number:TOKEN01:OK"));
    QVERIFY(loaded.contains("Custom Register Info:ERROR"));
    QVERIFY(loaded.contains("Access Point Name:cmnet.ok"));

    QCOMPARE(line.exchange("AT+FACTORY\r\n"), ok);
    QCOMPARE(simulator.state().value(QStringLiteral("Access Point Name")), QStringLiteral("cmnet"));
    const QList<QByteArray> restored = linesOf(line.exchange("AT+SHOW\r\n"));
    QVERIFY(restored.contains("Access Point Name:cmnet"));
    QVERIFY(!restored.contains("Custom Register Info:ERROR"));
}

// The replies are regular expressions anchored at both ends, because some contents vary. In the
// clock rows the last number is the weekday from Monday = 1 to Sunday = 7: 3 July 2024 was a
// Wednesday, so 3 is accepted and 4 refused, while 30 February is no date at all.
void TestSimulator::answersDeviceCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("reply");
    QTest::newRow("login") << QByteArray("+++") << "^OK\r\n$";
    QTest::newRow("quit") << QByteArray("AT+QUIT\r\n") << "^OK\r\n$";
    QTest::newRow("SIM") << QByteArray("AT+CPIN?\r\n") << "^\\+CPIN: READY\r\nOK\r\n$";
    QTest::newRow("signal") << QByteArray("AT+CSQ\r\n") << "^\\+CSQ: \\d+,\\d+\r\nOK\r\n$";
    QTest::newRow("version") << QByteArray("AT+VER\r\n") << "^\\+VER: RX-300 .+\r\nOK\r\n$";
    QTest::newRow("IMEI") << QByteArray("AT+DIMEI?\r\n") << "^\\+DIMEI: \\d{15}\r\nOK\r\n$";
    QTest::newRow("network mode") << QByteArray("AT+FINDNETMODE\r\n")
                                  << "^\\+FINDNETMODE: LTE\r\nOK\r\n$";
    // The five lines match the --log-lines option that answersDeviceCommands() passes on every
    // start.
    QTest::newRow("log") << QByteArray("AT+READFILELOG\r\n") << "^([^\r\n]+\r\n){5}OK\r\n$";
    QTest::newRow("clock") << QByteArray("AT+EXCCLK=\"2024/07/03,09:05:07\",3\r\n") << "^OK\r\n$";
    QTest::newRow("clock on Sunday")
        << QByteArray("AT+EXCCLK=\"2024/07/07,23:59:59\",7\r\n") << "^OK\r\n$";
    QTest::newRow("clock with wrong weekday")
        << QByteArray("AT+EXCCLK=\"2024/07/03,09:05:07\",4\r\n") << "^ERROR\r\n$";
    QTest::newRow("clock without quotes")
        << QByteArray("AT+EXCCLK=2024/07/03,09:05:07,3\r\n") << "^ERROR\r\n$";
    QTest::newRow("clock with impossible date")
        << QByteArray("AT+EXCCLK=\"2024/02/30,09:05:07\",5\r\n") << "^ERROR\r\n$";
    QTest::newRow("unknown command") << QByteArray("AT+LIST\r\n") << "^ERROR\r\n$";
}

void TestSimulator::answersDeviceCommands()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, reply);
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {QStringLiteral("--log-lines"), QStringLiteral("5")}));
    line.send(command);
    // The pattern itself tells which verdict to wait for, so a row needs no column of its own for
    // it.
    const QByteArray text =
        line.readUntil(reply.endsWith(QStringLiteral("ERROR\r\n$")) ? "ERROR\r\n" : ok);
    QVERIFY2(QRegularExpression(reply).match(QString::fromUtf8(text)).hasMatch(), text.constData());
}

void TestSimulator::recordsWhatItReceives()
{
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line));
    QCOMPARE(line.exchange("+++"), ok);
    // The listing is not compared here, but it has to be read to its end, or it would run into the
    // next reply.
    line.exchange("AT+SHOW\r\n");
    QCOMPARE(line.exchange("AT+QUIT\n"), ok);
    // Key presses directly before a command are recorded as an entry of their own, "sss" and then
    // "AT+CSQ\r\n", and only the command is answered. Line ends are recorded as sent, so a bare
    // "\n" stays one.
    QCOMPARE(line.exchange("sssAT+CSQ\r\n"), signalReply);
    QCOMPARE(simulator.recordedLines(),
             QStringList({"+++", "AT+SHOW\r\n", "AT+QUIT\n", "sss", "AT+CSQ\r\n"}));
}

void TestSimulator::echoesCommandLines()
{
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {QStringLiteral("--echo")}));
    QCOMPARE(line.exchange("AT+CSQ\r\n"), "AT+CSQ\r\n" + signalReply);
    // The login is sent without a line end, yet its echo comes back with one.
    QCOMPARE(line.exchange("+++"), "+++\r\n" + ok);
}

void TestSimulator::bootsAndEntersConfigurationOnKeyPress()
{
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {QStringLiteral("--boot")}));
    QCOMPARE(line.readUntil(banner), banner);

    // While it boots the unit takes nothing but the key.
    line.send("+++");
    line.send("sss");
    const QByteArray entered = line.readUntil(helpPrompt);
    QVERIFY2(entered.endsWith("enter setting!\r\n" + helpPrompt), entered.constData());
    // An "OK" would mean that the login sent during the boot had been answered after all.
    QVERIFY(!entered.contains("OK"));
    QCOMPARE(line.exchange("+++"), ok);

    // The reset is confirmed first and then plays the boot again, up to the banner. After that a
    // single "s" is enough to enter the configuration.
    const QByteArray restarted = line.exchange("AT+RESET\r\n", banner);
    QCOMPARE(restarted, ok + banner);
    QVERIFY(line.exchange("s", helpPrompt).endsWith(helpPrompt));
}

void TestSimulator::playsReplyFaults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("text");
    // The signal query sent behind the command shows where the command's own answer ends.
    QTest::newRow("silent login") << QStringList({"--silent", "+++"}) << QByteArray("+++")
                                  << signalReply;
    // The option is given in small letters and the command in capitals, so the match must ignore
    // case.
    QTest::newRow("silent read") << QStringList({"--silent", "at+show"})
                                 << QByteArray("AT+SHOW\r\n") << signalReply;
    QTest::newRow("refused read") << QStringList({"--refuse", "AT+SHOW"})
                                  << QByteArray("AT+SHOW\r\n") << "ERROR\r\n" + signalReply;
    // "AT+APN=" is only the beginning of the command, so one option covers every value that could
    // be set.
    QTest::newRow("refused setting") << QStringList({"--refuse", "AT+APN="})
                                     << QByteArray("AT+APN=cmnet\r\n") << "ERROR\r\n" + signalReply;
    QTest::newRow("mobile equipment error")
        << QStringList({"--cme-error", "AT+CPIN?"}) << QByteArray("AT+CPIN?\r\n")
        << "+CME ERROR: 10\r\n" + signalReply;
    // The unsolicited line follows every answer, so it is expected twice: after the login's "OK"
    // and after the signal reply.
    QTest::newRow("unsolicited line")
        << QStringList({"--unsolicited", "+CREG: 1"}) << QByteArray("+++")
        << "OK\r\n+CREG: 1\r\n" + signalReply + "+CREG: 1\r\n";
}

void TestSimulator::playsReplyFaults()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, text);
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, arguments));
    line.send(command);
    line.send("AT+CSQ\r\n");
    // The full expected text serves as the ending, and the comparison then makes sure that nothing
    // came before it.
    QCOMPARE(line.readUntil(text), text);
}

void TestSimulator::corruptsAndPadsTheListing()
{
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line,
                         {"--corrupt-value", "Access Point Name", "--pad-listing", "10000"}));
    const QList<QByteArray> lines = linesOf(line.exchange("AT+SHOW\r\n"));
    QVERIFY(lines.size() > 10000);
    QCOMPARE(lines.last(), QByteArray("OK"));
    QVERIFY(lines.contains("Device Type:RX-300"));
    // Searched by its label only, since the corrupted value cannot be written down for an exact
    // comparison.
    const auto corrupted = std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &l) {
        return l.startsWith("Access Point Name:");
    });
    QVERIFY(corrupted != lines.cend());
    QVERIFY(corrupted->contains('\0'));
    // Decoding puts the replacement character wherever the bytes are no valid UTF-8, so its
    // presence proves that the value is broken as text and does not merely contain a zero byte.
    QVERIFY(QString::fromUtf8(*corrupted).contains(QChar::ReplacementCharacter));
}

void TestSimulator::floodsWithoutLineBreak()
{
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {"--flood", "AT+SHOW", "--flood-bytes", "20000"}));
    line.send("AT+SHOW\r\n");
    QByteArray text;
    // There is no ending to wait for, so the loop counts bytes. The comparison after it also fails
    // if more than 20000 arrive.
    while (text.size() < 20000 && line.port.waitForReadyRead(5000))
        text += line.port.readAll();
    QCOMPARE(text.size(), 20000);
    QVERIFY(!text.contains('\n') && !text.contains('\r'));
    // An exact "OK" shows that the simulator takes commands again and that no rest of the flood is
    // still on its way.
    QCOMPARE(line.exchange("+++"), ok);
}

void TestSimulator::pacesItsOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("leastMs");
    QTest::addColumn<int>("leastArrivals");
    // 17 bytes of reply: at 300 baud 30 characters a second, in pieces of 4 one per 100 ms.
    QTest::newRow("baud rate") << QStringList({"--baud", "300"}) << 450 << 2;
    // 17 bytes in pieces of 4 make five pieces with four pauses of 100 ms between them, about 400
    // ms. At 300 baud it is 17 / 30 s, about 570 ms. The limits lie below both to leave room for
    // timing.
    QTest::newRow("chunks") << QStringList({"--chunk", "4", "--chunk-delay", "100"}) << 350 << 3;
}

void TestSimulator::pacesItsOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, leastMs);
    QFETCH(int, leastArrivals);
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, arguments));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(line.exchange("AT+CSQ\r\n"), signalReply);
    QVERIFY2(clock.elapsed() >= leastMs, QByteArray::number(clock.elapsed()).constData());
    // Only a lower limit makes sense, as one read may pick up several pieces at once.
    QVERIFY(line.arrivals >= leastArrivals);
}

// Each row stops the reply for 400 ms at another place. The text before the pause is given up to
// its last byte and must be the last thing to arrive before the gap.
void TestSimulator::pausesInsideReplies_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("beforePause");
    QTest::addColumn<QByteArray>("afterPause");

    QTest::newRow("after a listing line")
        << QStringList({"--pause-after", "Access Point Name:400"}) << QByteArray("AT+SHOW\r\n")
        << QByteArray("\r\nAccess Point Name:cmnet\r\n") << QByteArray("\r\nOK\r\n");
    // Here the gap falls in the middle of a word, between "Pass" and the rest of the label, so the
    // reader is left with half a line.
    QTest::newRow("inside a label")
        << QStringList({"--pause-at", "PPP Authentication Pass:400"}) << QByteArray("AT+SHOW\r\n")
        << QByteArray("\r\nPPP Authentication Pass") << QByteArray("\r\nOK\r\n");
    QTest::newRow("stray line before the verdict")
        << QStringList({"--stray-line", "+CREG: 1", "--stray-delay", "400"})
        << QByteArray("AT+CSQ\r\n") << QByteArray("+CSQ: 24,99\r\n+CREG: 1\r\n")
        << QByteArray("OK\r\n");
    QTest::newRow("slow answer after the echo")
        << QStringList({"--echo", "--reply-delay", "400"}) << QByteArray("AT+CSQ\r\n")
        << QByteArray("AT+CSQ\r\n") << QByteArray("+CSQ: 24,99\r\nOK\r\n");
    QTest::newRow("stray line before a refusal")
        << QStringList({"--refuse", "AT+APN=", "--stray-line", "RING", "--stray-delay", "400"})
        << QByteArray("AT+APN=x\r\n") << QByteArray("RING\r\n") << QByteArray("ERROR\r\n");
}

// The reply stops right after the text and goes on after the pause; a command sent during the
// pause is answered after the rest, as a busy unit answers in order.
void TestSimulator::pausesInsideReplies()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, beforePause);
    QFETCH(QByteArray, afterPause);
    // Has to agree with the 400 in the options of every data row.
    const int pauseMs = 400;
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, arguments));
    line.send(command);
    const QByteArray head = line.readUntil(beforePause);
    // Without a pause the rest would usually arrive along with this text, and the head would not
    // end here.
    QVERIFY2(head.endsWith(beforePause), head.constData());
    QElapsedTimer clock;
    clock.start();
    line.send("AT+VER\r\n");
    QVERIFY(line.port.waitForReadyRead(5000));
    // The clock starts only after the head was read, when part of the pause is already over, so
    // 360 of the 400 ms are enough. An early answer to the version query would also end the wait
    // too soon and fail here.
    QVERIFY2(clock.elapsed() >= pauseMs * 9 / 10, QByteArray::number(clock.elapsed()).constData());
    QByteArray rest = line.port.readAll();
    // "OK" alone does not end the loop, because it may be the verdict of the paused reply. The
    // version answer has to be there as well.
    while (!(rest.contains("+VER: ") && rest.endsWith(ok)) && line.port.waitForReadyRead(5000))
        rest += line.port.readAll();
    const int versionAt = rest.indexOf("+VER: ");
    // The rest of the first reply must come before the version answer, which shows that the two
    // were not mixed.
    QVERIFY2(versionAt > 0 && rest.indexOf(afterPause) >= 0 && rest.indexOf(afterPause) < versionAt,
             rest.constData());
}

void TestSimulator::vanishesAfterItsLastAnswer()
{
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, {"--vanish-after", "1"}));
    QCOMPARE(line.exchange("+++"), ok);
    line.send("AT+SHOW\r\n");
    // The second command is the one that goes unanswered: with "--vanish-after 1" the login is
    // answered and the process then ends.
    QTRY_VERIFY_WITH_TIMEOUT(!simulator.isRunning(), 5000);
    QVERIFY(line.readUntil(ok, 1000).isEmpty());
    // A hung-up pseudo-terminal reads as end of file, which the port reports as a read error
    // rather than as a lost resource.
    QVERIFY(line.port.error() == QSerialPort::ReadError ||
            line.port.error() == QSerialPort::ResourceError);
}

void TestSimulator::reportsTheSignalItIsGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("readings");

    QTest::newRow("fixed") << QStringList() << QList<int>{24, 24, 24};
    // Six queries against a list of four show that it starts again from the front. A refused query
    // uses up its place in the list too, as the next row shows.
    QTest::newRow("list, answered in turn and again")
        << QStringList{"--csq", "17,31,0,99"} << QList<int>{17, 31, 0, 99, 17, 31};
    QTest::newRow("list with a refused query")
        << QStringList{"--csq", "5,error,6"} << QList<int>{5, -1, 6, 5};
}

void TestSimulator::reportsTheSignalItIsGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, readings);
    SimulatorProcess simulator;
    UnitLine line;
    QVERIFY(startAndOpen(&simulator, &line, arguments));
    QCOMPARE(signalReadings(&line, readings.size()), readings);
}

// The same seed walks the same way; each step is small and stays within 0 to 31; another seed
// walks otherwise.
void TestSimulator::walksTheSignalFromItsSeed()
{
    QList<QList<int>> walks;
    for (const char *seed : {"walk:7", "walk:7", "walk:8"}) {
        // A new process for each walk, so that every one of them begins at its seed and not where
        // the one before stopped.
        SimulatorProcess simulator;
        UnitLine line;
        QVERIFY(startAndOpen(&simulator, &line, {"--csq", seed}));
        walks << signalReadings(&line, 30);
    }
    QCOMPARE(walks.at(0), walks.at(1));
    QVERIFY(walks.at(0) != walks.at(2));
    for (int i = 0; i < walks.at(0).size(); ++i) {
        const int rssi = walks.at(0).at(i);
        // The range also catches the markers -1 and -2, so a refused or missing answer cannot pass
        // as a reading.
        QVERIFY2(rssi >= 0 && rssi <= 31, qPrintable(QString::number(rssi)));
        if (i > 0)
            QVERIFY(qAbs(rssi - walks.at(0).at(i - 1)) <= 2);
    }
}

void TestSimulator::refusesABadSignalList()
{
    // A list is refused as a whole for one bad entry: 32 lies just above the highest level of 31,
    // "x" is no number, and a walk needs a numeric seed.
    for (const char *list : {"17,32", "17,x", "walk:seed"}) {
        QProcess simulator;
        simulator.start(RX3XX_SIM_PATH, {"--csq", list});
        // A simulator that accepted the list would keep running, and the test would fail here on
        // the time-out.
        QVERIFY(simulator.waitForFinished(5000));
        QCOMPARE(simulator.exitCode(), 2);
        QVERIFY(simulator.readAllStandardError().contains("--csq"));
    }
}

// Runs on a QCoreApplication, as nothing here uses widgets, so the tests need no display.
QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
