#include "OutputPacer.h"

#include "PseudoTerminal.h"

namespace {
// Retry interval while the pseudo-terminal's buffer is full or the baud budget is spent.
constexpr int retryMs = 2;
} // namespace

OutputPacer::OutputPacer(PseudoTerminal *terminal, int baud, int chunkSize, int chunkDelayMs,
                         QObject *parent)
    : QObject(parent), terminal(terminal), baud(baud), chunkSize(chunkSize),
      chunkDelayMs(chunkDelayMs)
{
    pumpTimer.setSingleShot(true);
    connect(&pumpTimer, &QTimer::timeout, this, &OutputPacer::onPump);
}

void OutputPacer::send(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (pending.isEmpty()) {
        // Idle time earns no credit: pacing starts with the first byte of new output.
        paceClock.start();
        sentSincePaceStart = 0;
    }
    pending += bytes;
    if (!pumpTimer.isActive())
        onPump();
}

qint64 OutputPacer::baudBudget() const
{
    const qint64 charactersPerSecond = baud / 10;
    return paceClock.elapsed() * charactersPerSecond / 1000 + 1 - sentSincePaceStart;
}

void OutputPacer::pumpLater(int delayMs)
{
    pumpTimer.start(delayMs);
}

void OutputPacer::onPump()
{
    while (!pending.isEmpty()) {
        qint64 size = pending.size();
        if (chunkSize > 0)
            size = qMin<qint64>(size, chunkSize);
        if (baud > 0) {
            size = qMin(size, baudBudget());
            if (size <= 0) {
                pumpLater(retryMs);
                return;
            }
        }
        const qint64 written = terminal->write(pending.left(int(size)));
        if (written < 0) {
            // The device is closed: the output has nowhere to go.
            pending.clear();
            return;
        }
        pending.remove(0, int(written));
        sentSincePaceStart += written;
        if (written < size) {
            pumpLater(retryMs);
            return;
        }
        if (chunkSize > 0 && !pending.isEmpty()) {
            pumpLater(chunkDelayMs);
            return;
        }
    }
}
