/*
 * Drives a serial link against a simulated unit over a pseudo-terminal and checks replies, log
 * pieces, discarded input and terminal settings. Tests that talk to the unit first call
 * startUnit(), which replaces the link, empties the transcript and opens the port; read() then
 * runs one exchange that waits for the OK line. Log pieces arrive by signal and collect in
 * m_transcript, so a test can compare what was shown with what was returned. The line settings
 * test uses a port of its own and looks at the device through a second descriptor. cleanup() drops
 * the link and stops the unit after each test or data row.
 */
#include <QtTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <memory>

#include "CtReplyVerdict.h"
#include "CtSerialPort.h"
#include "CtTranscriptMask.h"
#include "SimulatorProcess.h"

using StateValues = QMap<QString, QString>;
// The alias is needed here: the comma inside QMap<QString, QString> would split the macro's
// argument in two. The registration lets the type serve as a test data column.
Q_DECLARE_METATYPE(StateValues)

namespace {
// The dot has to match line breaks too. Without that option the capture from a stamped "Accept:\n"
// would stop before the line break and no longer equal acceptHeader.
const QRegularExpression
    stampedPiece(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (.*)$"),
                 QRegularExpression::DotMatchesEverythingOption);
const QString acceptHeader = QStringLiteral("Accept:\n");
// Short polls keep the chunked replies quick; chunks come slower than one poll.
const int fastPollMs = 20;
const QString chunkDelayMs = QStringLiteral("150");

// Returns a null string for a piece without a stamp, so comparing the result with the expected
// text also proves that the stamp was there.
QString withoutStamp(const QString &piece)
{
    const QRegularExpressionMatch match = stampedPiece.match(piece);
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

// The AT exchange on a real pseudo-terminal with the unit simulator at the far end.
class TestSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void loginTranscript();
    void valueSplitAcrossChunks_data();
    void valueSplitAcrossChunks();
    void replyVerdicts_data();
    void replyVerdicts();
    void pendingInputSetAside_data();
    void pendingInputSetAside();
    void openToggles();
    void lineSettings_data();
    void lineSettings();

private:
    bool startUnit(const QStringList &options = QStringList());
    QString read(const QString &command, int pollMs = fastPollMs);

    SimulatorProcess m_unit;
    // Declared before m_link and therefore destroyed after the link that was constructed with it.
    std::atomic_bool m_cancel{false};
    // Null until startUnit() has started a unit, and again after cleanup(); read() dereferences it
    // unchecked.
    std::unique_ptr<CtSerialPort> m_link;
    // One entry for each sigWriteLog emission, in order of arrival, from the current link only.
    QStringList m_transcript;
};

// May be called again within a test to restart the unit with other options. When the simulator
// does not start, it returns false and m_link stays null.
bool TestSerialPort::startUnit(const QStringList &options)
{
    m_link.reset();
    m_transcript.clear();
    if (!m_unit.start(options)) {
        return false;
    }
    m_link = std::make_unique<CtSerialPort>(m_cancel);
    // Connected before the port is opened, so pieces logged during opening are kept too.
    // loginTranscript() expects exactly four pieces, so a successful open must log nothing.
    connect(m_link.get(), &CtSerialPort::sigWriteLog, this,
            [this](const QString &piece) { m_transcript << piece; });
    SerialPortParameters parameters;
    parameters.portName = m_unit.portName();
    parameters.baudRate = 115200;
    return m_link->openSerialPort(parameters);
}

QString TestSerialPort::read(const QString &command, int pollMs)
{
    return m_link->sendAtCommandThenReadReturn(command, QStringLiteral("OK\r\n"), pollMs);
}

// QtTest calls this after failed tests as well, when m_link may still be null; reset() then does
// nothing. The link goes first, while the unit still holds the far end of the terminal.
void TestSerialPort::cleanup()
{
    m_link.reset();
    m_unit.stop();
}

void TestSerialPort::loginTranscript()
{
    QVERIFY(startUnit());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_link->sendAtCommandThenReadReturn("+++", "OK\r\n", 50), QString("OK\r\n"));
    QVERIFY2(clock.elapsed() < 1000, "the reply must end the exchange at its poll");

    QCOMPARE(m_transcript.size(), 4);
    QCOMPARE(withoutStamp(m_transcript.at(0)), QString("Send:+++"));
    QCOMPARE(m_transcript.at(1), QString("\n"));
    QCOMPARE(withoutStamp(m_transcript.at(2)), acceptHeader);
    QCOMPARE(m_transcript.at(3), QString("OK\r\n"));
}

// splitInValue counts UTF-8 bytes, not characters. The mask has one asterisk per character: nine
// for "pppsecret", four for "1234".
void TestSerialPort::valueSplitAcrossChunks_data()
{
    QTest::addColumn<StateValues>("values");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("splitInValue");
    QTest::addColumn<QString>("shownLine");

    QTest::newRow("PPP password") << StateValues{{"PPP Authentication Password", "pppsecret"}}
                                  << "PPP Authentication Password:" << 3
                                  << "PPP Authentication Password:*********\r\n";
    QTest::newRow("SMS password") << StateValues{{"DTU SMS configure password", "1234"}}
                                  << "DTU SMS configure password:" << 2
                                  << "DTU SMS configure password:****\r\n";
    // Each of these characters takes three bytes in UTF-8, so a split after one byte cuts the
    // first character itself, and its bytes must be joined before decoding.
    QTest::newRow("character split")
        << StateValues{{"Access Point Name", "网络接入"}} << "Access Point Name:" << 1
        << "Access Point Name:网络接入\r\n";
}

// A chunk boundary falls inside the value: the line is shown once and whole, masked
// where it holds a password, and the returned text is the unit's listing unchanged.
void TestSerialPort::valueSplitAcrossChunks()
{
    QFETCH(StateValues, values);
    QFETCH(QString, label);
    QFETCH(int, splitInValue);
    QFETCH(QString, shownLine);

    QVERIFY(m_unit.writeState(values));
    QVERIFY(startUnit());
    // This unchunked reading is the reference: it gives the byte offset for the split and the text
    // the chunked reading must return.
    const QString listing = read("AT+SHOW\r\n");
    const QByteArray listingBytes = listing.toUtf8();
    const int valueStart = listingBytes.indexOf(label.toUtf8()) + label.toUtf8().size();
    // Also catches a missing label: indexOf() then gives -1, so "Access Point Name:" with its 18
    // characters yields 17, which is not greater than 18.
    QVERIFY(valueStart > label.size());

    // The first chunk ends inside the value. If the value starts at byte 400 and splitInValue is
    // 3, the chunk is 403 bytes long and ends with "ppp" of "pppsecret".
    QVERIFY(startUnit(
        {"--chunk", QString::number(valueStart + splitInValue), "--chunk-delay", chunkDelayMs}));
    QCOMPARE(read("AT+SHOW\r\n"), listing);

    QCOMPARE(m_transcript.filter(acceptHeader).size(), 1);
    // indexOf() with an expression needs the whole entry to match, so the leading ".*" covers the
    // stamp. The check above ensures the header exists; without it, -1 + 1 would select the entire
    // transcript.
    const QStringList shown =
        m_transcript.mid(m_transcript.indexOf(QRegularExpression(".*Accept:\n")) + 1);
    QVERIFY2(shown.size() >= 2, "the reply must have come in several chunks");
    for (const QString &piece : shown) {
        // An unfinished line must be held back until its end arrives; shown early, the first part
        // of a password could not be recognised and masked as a whole.
        QVERIFY2(piece.endsWith("\r\n"), qPrintable(piece));
    }
    const QString shownText = shown.join(QString());
    QCOMPARE(shownText.count(shownLine), 1);
    // Masking keeps the length, so equal sizes rule out lost or repeated text even where the
    // characters differ.
    QCOMPARE(shownText.size(), listing.size());
    for (const QString &value : values) {
        QCOMPARE(listing.count(label + value), 1);
    }
    if (shownLine.contains('*')) {
        QVERIFY(!shownText.contains(values.first()));
    }
}

void TestSerialPort::replyVerdicts_data()
{
    QTest::addColumn<StateValues>("values");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("command");
    QTest::addColumn<CtReplyVerdict::Verdict>("verdict");
    QTest::addColumn<bool>("complete");

    const QStringList chunked{"--chunk", "256", "--chunk-delay", "60"};
    QTest::newRow("device id TOKEN01")
        << StateValues{{"Modem's ID number", "TOKEN01"}} << chunked << "AT+SHOW\r\n"
        << CtReplyVerdict::Verdict::Success << true;
    QTest::newRow("APN cmnet.ok") << StateValues{{"Access Point Name", "cmnet.ok"}} << chunked
                                  << "AT+SHOW\r\n"
                                  << CtReplyVerdict::Verdict::Success << true;
    QTest::newRow("registration package ERROR")
        << StateValues{{"Custom Register Info", "ERROR"}} << chunked << "AT+SHOW\r\n"
        << CtReplyVerdict::Verdict::Success << true;
    // The echoed command itself ends with the "OK\r\n" that read() waits for, so a plain search
    // for that text would stop at the echo.
    QTest::newRow("echoed setting holding OK")
        << StateValues() << (chunked + QStringList{"--echo"}) << "AT+CONNRGST=OK\r\n"
        << CtReplyVerdict::Verdict::Success << true;
    // Forty lines include five bare "ERROR" lines, one in every eight starting with the third.
    QTest::newRow("log with error lines")
        << StateValues() << (chunked + QStringList{"--log-lines", "40"}) << "AT+READFILELOG\r\n"
        << CtReplyVerdict::Verdict::Success << true;
    QTest::newRow("refused") << StateValues() << QStringList{"--refuse", "AT+SHOW"} << "AT+SHOW\r\n"
                             << CtReplyVerdict::Verdict::Error << false;
    QTest::newRow("CME error") << StateValues() << QStringList{"--cme-error", "AT+SHOW"}
                               << "AT+SHOW\r\n"
                               << CtReplyVerdict::Verdict::Error << false;
}

// Verdict words count only as whole lines: values and echoes that hold them neither cut
// the reply short nor decide it; real verdict lines end it at once, but for the error lines of
// the unit's log, which its last line overrules.
void TestSerialPort::replyVerdicts()
{
    QFETCH(StateValues, values);
    QFETCH(QStringList, options);
    QFETCH(QString, command);
    QFETCH(CtReplyVerdict::Verdict, verdict);
    QFETCH(bool, complete);

    QVERIFY(m_unit.writeState(values));
    QVERIFY(startUnit(options));
    QElapsedTimer clock;
    clock.start();
    const QString reply = read(command);
    QVERIFY2(clock.elapsed() < 5000, "a verdict line must end the exchange");

    // The split leaves an empty last element after the final line break, as in "OK", "", which the
    // verdict has to pass over.
    QCOMPARE(CtReplyVerdict::judgeLastToFirst(reply.split("\r\n")), verdict);
    // The leading line break makes sure that OK is a line of its own and not the end of a value.
    QCOMPARE(reply.endsWith("\r\nOK\r\n"), complete);
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        QVERIFY(reply.contains(value.key() + ':' + value.value() + "\r\n"));
    }
    QVERIFY(m_transcript.filter("Timeout").isEmpty());
}

void TestSerialPort::pendingInputSetAside_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("sentBefore");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("setAside");
    QTest::addColumn<QStringList>("recorded");

    const QString helpPrompt = "enter setting!\r\nInput \"AT+LIST<cr>\" For help.\r\n";
    QTest::newRow("reply of a command sent before")
        << QStringList() << "AT+CSQ\r\n"
        << "AT+VER\r\n"
        << "+VER: RX-300 V2.1.4\r\nOK\r\n"
        << QStringList{"+CSQ: 24,99\r\nOK\r\n"} << QStringList{"AT+CSQ\r\n", "AT+VER\r\n"};
    // The receiver answers the banner; the unit's answer to that is set aside too.
    QTest::newRow("boot banner")
        << QStringList{"--boot"} << QString() << "+++"
        << "OK\r\n"
        << QStringList{"Press 's' key continuously to enter configure program.\r\n", helpPrompt}
        << QStringList{"sss", "+++"};
}

// What waits in the port before a request is shown, handed to the receiver of
// sigInputDiscarded and kept out of the request's reply.
void TestSerialPort::pendingInputSetAside()
{
    QFETCH(QStringList, options);
    QFETCH(QString, sentBefore);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QStringList, setAside);
    QFETCH(QStringList, recorded);

    QVERIFY(startUnit(options));
    // m_unit serves all tests of the class, so only lines recorded after this point are compared.
    const int recordedBefore = m_unit.recordedLines().size();
    QStringList discarded;
    // Has to follow startUnit(), which creates a new link and with it loses earlier connections.
    connect(m_link.get(), &CtSerialPort::sigInputDiscarded, this, [&](const QString &text) {
        discarded << text;
        if (text.startsWith("Press 's' key")) {
            m_link->sendAtCommand("sss");
        }
    });
    if (!sentBefore.isEmpty()) {
        m_link->sendAtCommand(sentBefore);
    }
    // Long enough for the unit's text to wait in the port.
    QTest::qWait(300);

    QCOMPARE(read(command), reply);
    // A slow start may let the banner repeat.
    QCOMPARE(discarded.size(), setAside.size());
    // Only the beginning is compared because a repeated banner may lengthen this piece; the last
    // piece must match exactly.
    QVERIFY2(discarded.first().startsWith(setAside.first()), qPrintable(discarded.first()));
    QCOMPARE(discarded.last(), setAside.last());
    QCOMPARE(m_unit.recordedLines().mid(recordedBefore), recorded);
    const QString shown = m_transcript.join(QString());
    // Checked separately, since a missing text gives -1 and would pass the order check below.
    QVERIFY(shown.indexOf(setAside.last()) >= 0);
    QVERIFY(shown.indexOf(setAside.last()) < shown.indexOf("Send:" + command));
}

// Opening an open port closes it and still returns true, so the return value alone does not tell
// the state; isOpen() does.
void TestSerialPort::openToggles()
{
    QVERIFY(startUnit());
    QVERIFY(m_link->isOpen());
    SerialPortParameters parameters;
    parameters.portName = m_unit.portName();
    QVERIFY(m_link->openSerialPort(parameters));
    QVERIFY(!m_link->isOpen());
    QVERIFY(m_link->openSerialPort(parameters));
    QVERIFY(m_link->isOpen());
    // Leaves the port closed, so that the next call tries to open the missing device instead of
    // closing this one.
    QVERIFY(m_link->openSerialPort(parameters));

    parameters.portName = "/dev/rx3xx-no-such-port";
    QVERIFY(!m_link->openSerialPort(parameters));
    QVERIFY(!m_link->isOpen());
    // A closed port is not polled: the exchange ends at once and sends nothing.
    const int shownBefore = m_transcript.size();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(read("+++"), QString());
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(m_transcript.mid(shownBefore).filter("Send:").isEmpty());
}

// In these rows parity 0 is none, 1 odd and 2 even; stop bits 0 means one and 2 means two. The
// speed column holds the termios constant, not the plain number.
void TestSerialPort::lineSettings_data()
{
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<uint>("speed");
    QTest::addColumn<bool>("oddParity");
    QTest::addColumn<bool>("twoStopBits");

    QTest::newRow("9600 8N1") << 9600 << 8 << 0 << 0 << uint(B9600) << false << false;
    QTest::newRow("115200 7E2") << 115200 << 7 << 2 << 2 << uint(B115200) << false << true;
    QTest::newRow("300 8O1") << 300 << 8 << 1 << 0 << uint(B300) << true << false;
    QTest::newRow("57600 7O2") << 57600 << 7 << 1 << 2 << uint(B57600) << true << true;
}

// The record's values reach the terminal as the settings they stand for. A pseudo-terminal
// keeps eight data bits and drops the parity enable, but it holds the odd-parity choice.
void TestSerialPort::lineSettings()
{
    QFETCH(int, baudRate);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(uint, speed);
    QFETCH(bool, oddParity);
    QFETCH(bool, twoStopBits);

    QVERIFY(m_unit.start());
    // Opened before the link takes the device for itself.
    const int observer = ::open(qPrintable(m_unit.portName()), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(observer >= 0);
    std::atomic_bool noCancel{false};
    CtSerialPort port(noCancel);
    SerialPortParameters parameters;
    parameters.portName = m_unit.portName();
    parameters.baudRate = baudRate;
    parameters.dataBits = dataBits;
    parameters.parity = parity;
    parameters.stopBits = stopBits;
    QVERIFY(port.openSerialPort(parameters));

    termios settings{};
    // The result is stored first because a failing QVERIFY returns at once and would leave the
    // observer open.
    const bool read = ::tcgetattr(observer, &settings) == 0;
    ::close(observer);
    QVERIFY(read);
    QCOMPARE(uint(cfgetospeed(&settings)), speed);
    QCOMPARE(bool(settings.c_cflag & PARODD), oddParity);
    QCOMPARE(bool(settings.c_cflag & CSTOPB), twoStopBits);
    QCOMPARE(bool(settings.c_cflag & CRTSCTS), false);
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
