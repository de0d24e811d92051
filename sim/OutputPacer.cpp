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
    if (pending.isEmpty())
        restartPacing();
    pending += bytes;
    queuedTotal += bytes.size();
    if (!pumpTimer.isActive())
        onPump();
}

void OutputPacer::pause(int delayMs)
{
    if (delayMs <= 0)
        return;
    pauses.append({queuedTotal, delayMs});
    if (!pumpTimer.isActive())
        onPump();
}

// Idle time earns no credit: pacing starts with the first byte of new output.
void OutputPacer::restartPacing()
{
    paceClock.start();
    sentSincePaceStart = 0;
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

// Starts the pause that the output has reached, if any; the pump resumes when it is over.
bool OutputPacer::takeDuePause()
{
    if (pauses.isEmpty() || pauses.first().position > sentTotal)
        return false;
    pumpLater(pauses.takeFirst().delayMs);
    pausing = true;
    return true;
}

void OutputPacer::onPump()
{
    if (pausing) {
        pausing = false;
        restartPacing();
    }
    while (!takeDuePause() && !pending.isEmpty()) {
        qint64 size = pending.size();
        if (!pauses.isEmpty())
            size = qMin(size, pauses.first().position - sentTotal);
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
            pauses.clear();
            sentTotal = queuedTotal;
            return;
        }
        pending.remove(0, int(written));
        sentTotal += written;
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
