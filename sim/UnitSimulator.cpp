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
    : QObject(parent), options(options),
      pacer(&terminal, options.baud, options.chunkSize, options.chunkDelayMs),
      state(options.model, options.statePath), interpreter(this->options, &state)
{
    bannerTimer.setInterval(bannerIntervalMs);
    bootTimer.setSingleShot(true);
    connect(&terminal, &PseudoTerminal::sigReceived, this, &UnitSimulator::onReceived);
    connect(&terminal, &PseudoTerminal::sigPeerConnected, this, &UnitSimulator::onPeerConnected);
    connect(&bannerTimer, &QTimer::timeout, this, &UnitSimulator::onBanner);
    connect(&bootTimer, &QTimer::timeout, this, &UnitSimulator::onBootOver);
}

UnitSimulator::~UnitSimulator() = default;

bool UnitSimulator::start()
{
    if (!state.load()) {
        error = QStringLiteral("cannot read the state file %1").arg(options.statePath);
        return false;
    }
    if (!options.recordPath.isEmpty()) {
        recordFile.setFileName(options.recordPath);
        if (!recordFile.open(QIODevice::WriteOnly | QIODevice::Append)) {
            error = QStringLiteral("cannot open the record file %1").arg(options.recordPath);
            return false;
        }
    }
    if (!terminal.open()) {
        error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(terminal.errorText());
        return false;
    }
    watchStandardInput();
    // The unit boots in front of whoever opens the port first: output to a port that nobody
    // holds open is lost.
    bootPending = options.boot;
    return true;
}

void UnitSimulator::onReceived(const QByteArray &bytes)
{
    if (vanishing)
        return;
    received += bytes;
    for (const QByteArray &piece : ReceivedLineSplitter::take(&received)) {
        record(piece);
        handle(piece);
        if (vanishing)
            return;
    }
}

void UnitSimulator::handle(const QByteArray &piece)
{
    if (ReceivedLineSplitter::isKeyPresses(piece)) {
        if (booting)
            enterConfiguration();
        return;
    }
    if (booting || commandOf(piece).isEmpty())
        return;
    answer(piece);
}

void UnitSimulator::answer(const QByteArray &piece)
{
    // The unit vanishes in the middle of an exchange: the command after the last one it
    // answers gets no reply, only the hang-up.
    if (options.vanishAfter >= 0 && commandsAnswered >= options.vanishAfter) {
        vanish();
        return;
    }
    ++commandsAnswered;
    const CommandInterpreter::Reply reply = interpreter.reply(commandOf(piece));
    if (reply.silent)
        return;
    if (options.echo)
        pacer.send(piece.endsWith('\n') ? piece : piece + "\r\n");
    pacer.pause(options.replyDelayMs);
    int sent = 0;
    for (const CommandInterpreter::Pause &pause : reply.pauses) {
        pacer.send(reply.bytes.mid(sent, pause.offset - sent));
        pacer.pause(pause.delayMs);
        sent = pause.offset;
    }
    pacer.send(reply.bytes.mid(sent));
    if (reply.restart && options.boot)
        startBoot();
}

void UnitSimulator::record(const QByteArray &piece)
{
    if (!recordFile.isOpen())
        return;
    recordFile.write(piece);
    recordFile.flush();
}

void UnitSimulator::startBoot()
{
    bootPending = false;
    booting = true;
    onBanner();
    bannerTimer.start();
    bootTimer.start(options.bootMs);
}

void UnitSimulator::onPeerConnected()
{
    // A new opening of the port starts a new line; a piece left by the last one is void.
    received.clear();
    if (bootPending)
        startBoot();
}

void UnitSimulator::onBanner()
{
    pacer.send(banner);
}

void UnitSimulator::onBootOver()
{
    bannerTimer.stop();
    booting = false;
}

void UnitSimulator::enterConfiguration()
{
    bannerTimer.stop();
    bootTimer.stop();
    booting = false;
    pacer.send(configurationPrompt);
}

void UnitSimulator::vanish()
{
    vanishing = true;
    terminal.close();
    QCoreApplication::exit(0);
}

void UnitSimulator::watchStandardInput()
{
    // Only a pipe or socket tells of its owner's end; a terminal or /dev/null does not.
    struct stat status;
    if (fstat(STDIN_FILENO, &status) != 0 ||
        !(S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)))
        return;
    standardInput = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(standardInput, &QSocketNotifier::activated, this, &UnitSimulator::onStandardInput);
}

void UnitSimulator::onStandardInput()
{
    char buffer[256];
    const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (size > 0) {
        takeControlInput(QByteArray(buffer, int(size)));
        return;
    }
    standardInput->setEnabled(false);
    QCoreApplication::exit(0);
}

// "say <text>" lines from the test that runs the unit: the text goes out at once, as a line.
void UnitSimulator::takeControlInput(const QByteArray &bytes)
{
    static const QByteArray sayCommand("say ");
    controlInput += bytes;
    for (int end = controlInput.indexOf('\n'); end >= 0; end = controlInput.indexOf('\n')) {
        const QByteArray line = controlInput.left(end);
        controlInput.remove(0, end + 1);
        if (line.startsWith(sayCommand))
            pacer.send(line.mid(sayCommand.size()) + "\r\n");
    }
}
