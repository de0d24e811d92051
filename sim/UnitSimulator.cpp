/*
 * Turns bytes from the pseudo-terminal into pieces, logs each piece before acting on it, and sends
 * the answers out through the pacer. Two flags steer the flow: while m_booting is set, commands
 * are dropped and key presses open the configuration prompt; once m_vanishing is set, further
 * input is ignored. A boot starts when a peer opens the port or when a reply asks for a restart,
 * and ends by timer or by key press. Standard input is a second channel, through which the owner
 * injects lines or, by closing it, ends the process.
 */
#include "UnitSimulator.h"

#include "ReceivedLineSplitter.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray banner = "Press 's' key continuously to enter configure program.\r\n";
const QByteArray configurationPrompt = "enter setting!\r\nInput \"AT+LIST<cr>\" For help.\r\n";
constexpr int bannerIntervalMs = 500;

// Takes off at most one LF and then one CR, so "AT\r\n" and "AT\r" both give "AT". The order
// matters: with the CR tested first, "AT\r\n" would keep it.
QByteArray commandOf(QByteArray piece)
{
    if (piece.endsWith('\n'))
        piece.chop(1);
    if (piece.endsWith('\r'))
        piece.chop(1);
    return piece;
}
} // namespace

UnitSimulator::UnitSimulator(const SimulatorOptions &options, QObject *parent)
    : QObject(parent), m_options(options),
      m_pacer(&m_terminal, options.baud, options.chunkSize, options.chunkDelayMs),
      m_state(options.model, options.statePath), m_interpreter(this->m_options, &m_state)
{
    // The banner timer repeats, while the boot timer is single-shot and marks the end of one boot.
    m_bannerTimer.setInterval(bannerIntervalMs);
    m_bootTimer.setSingleShot(true);
    connect(&m_terminal, &PseudoTerminal::sigReceived, this, &UnitSimulator::onReceived);
    connect(&m_terminal, &PseudoTerminal::sigPeerConnected, this, &UnitSimulator::onPeerConnected);
    connect(&m_bannerTimer, &QTimer::timeout, this, &UnitSimulator::onBanner);
    connect(&m_bootTimer, &QTimer::timeout, this, &UnitSimulator::onBootOver);
}

UnitSimulator::~UnitSimulator() = default;

bool UnitSimulator::start()
{
    // The state is loaded before the terminal opens, so a command cannot meet values that the file
    // is yet to replace.
    if (!m_state.load()) {
        m_error = QStringLiteral("cannot read the state file %1").arg(m_options.statePath);
        return false;
    }
    if (!m_options.recordPath.isEmpty()) {
        m_recordFile.setFileName(m_options.recordPath);
        if (!m_recordFile.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_error = QStringLiteral("cannot open the record file %1").arg(m_options.recordPath);
            return false;
        }
    }
    if (!m_terminal.open()) {
        m_error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(m_terminal.errorText());
        return false;
    }
    watchStandardInput();
    // The unit boots in front of whoever opens the port first: output to a port that nobody
    // holds open is lost.
    m_bootPending = m_options.boot;
    return true;
}

void UnitSimulator::onReceived(const QByteArray &bytes)
{
    if (m_vanishing)
        return;
    // A piece may arrive over several reads; take() works on the buffer itself, so an unfinished
    // rest can wait here for the next bytes.
    m_received += bytes;
    for (const QByteArray &piece : ReceivedLineSplitter::take(&m_received)) {
        record(piece);
        handle(piece);
        // handle() may have hung up, in which case the pieces left from this read are neither
        // recorded nor answered.
        if (m_vanishing)
            return;
    }
}

void UnitSimulator::handle(const QByteArray &piece)
{
    if (ReceivedLineSplitter::isKeyPresses(piece)) {
        if (m_booting)
            enterConfiguration();
        return;
    }
    // A bare line end is no command: it gets no reply and does not count towards vanishAfter.
    if (m_booting || commandOf(piece).isEmpty())
        return;
    answer(piece);
}

void UnitSimulator::answer(const QByteArray &piece)
{
    // The unit vanishes in the middle of an exchange: the command after the last one it
    // answers gets no reply, only the hang-up.
    if (m_options.vanishAfter >= 0 && m_commandsAnswered >= m_options.vanishAfter) {
        vanish();
        return;
    }
    // Counted before the reply is known, so a command met with silence counts too. With
    // vanishAfter 2, two commands pass and the third hangs up; 0 hangs up on the first, and a
    // negative value turns the fault off.
    ++m_commandsAnswered;
    const CommandInterpreter::Reply reply = m_interpreter.reply(commandOf(piece));
    if (reply.silent)
        return;
    if (m_options.echo)
        m_pacer.send(piece.endsWith('\n') ? piece : piece + "\r\n");
    m_pacer.pause(m_options.replyDelayMs);
    int sent = 0;
    // Offsets count from the start of the reply, not from the last pause. For 40 bytes with pauses
    // at 10 and 25, the loop sends bytes 0-9 and 10-24, and the send after it the last 15.
    for (const CommandInterpreter::Pause &pause : reply.pauses) {
        m_pacer.send(reply.bytes.mid(sent, pause.offset - sent));
        m_pacer.pause(pause.delayMs);
        sent = pause.offset;
    }
    m_pacer.send(reply.bytes.mid(sent));
    if (reply.restart && m_options.boot)
        startBoot();
}

void UnitSimulator::record(const QByteArray &piece)
{
    if (!m_recordFile.isOpen())
        return;
    m_recordFile.write(piece);
    // Flushed per piece so that another process can read the record while the unit runs.
    m_recordFile.flush();
}

void UnitSimulator::startBoot()
{
    m_bootPending = false;
    m_booting = true;
    // The first banner is sent by hand, since the timer first fires a whole interval later.
    onBanner();
    m_bannerTimer.start();
    m_bootTimer.start(m_options.bootMs);
}

void UnitSimulator::onPeerConnected()
{
    // A new opening of the port starts a new line; a piece left by the last one is void.
    m_received.clear();
    if (m_bootPending)
        startBoot();
}

void UnitSimulator::onBanner()
{
    m_pacer.send(banner);
}

void UnitSimulator::onBootOver()
{
    m_bannerTimer.stop();
    m_booting = false;
}

void UnitSimulator::enterConfiguration()
{
    m_bannerTimer.stop();
    m_bootTimer.stop();
    m_booting = false;
    m_pacer.send(configurationPrompt);
}

void UnitSimulator::vanish()
{
    m_vanishing = true;
    m_terminal.close();
    QCoreApplication::exit(0);
}

void UnitSimulator::watchStandardInput()
{
    // Only a pipe or socket tells of its owner's end; a terminal or /dev/null does not.
    struct stat status;
    if (fstat(STDIN_FILENO, &status) != 0 ||
        !(S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)))
        return;
    m_standardInput = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_standardInput, &QSocketNotifier::activated, this, &UnitSimulator::onStandardInput);
}

void UnitSimulator::onStandardInput()
{
    char buffer[256];
    const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (size > 0) {
        takeControlInput(QByteArray(buffer, int(size)));
        return;
    }
    // Zero means the other end has closed, below zero a failed read. A closed pipe stays readable,
    // so the notifier would keep firing until the event loop ends.
    m_standardInput->setEnabled(false);
    QCoreApplication::exit(0);
}

// "say <text>" lines from the test that runs the unit: the text goes out at once, as a line.
void UnitSimulator::takeControlInput(const QByteArray &bytes)
{
    static const QByteArray sayCommand("say ");
    m_controlInput += bytes;
    // One read may bring several lines or part of one; what follows the last LF stays in
    // m_controlInput. Lines that do not start with "say " are dropped.
    for (int end = m_controlInput.indexOf('\n'); end >= 0; end = m_controlInput.indexOf('\n')) {
        const QByteArray line = m_controlInput.left(end);
        m_controlInput.remove(0, end + 1);
        if (line.startsWith(sayCommand))
            m_pacer.send(line.mid(sayCommand.size()) + "\r\n");
    }
}
