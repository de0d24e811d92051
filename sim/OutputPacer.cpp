#include "OutputPacer.h"

#include "PseudoTerminal.h"

namespace {
// Retry interval while the pseudo-terminal's buffer is full or the baud budget is spent.
constexpr int retryMs = 2;
} // namespace

OutputPacer::OutputPacer(PseudoTerminal *terminal, int baud, int chunkSize, int chunkDelayMs,
                         QObject *parent)
    : QObject(parent), m_terminal(terminal), m_baud(baud), m_chunkSize(chunkSize),
      m_chunkDelayMs(chunkDelayMs)
{
    m_pumpTimer.setSingleShot(true);
    connect(&m_pumpTimer, &QTimer::timeout, this, &OutputPacer::onPump);
}

void OutputPacer::send(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_pending.isEmpty())
        restartPacing();
    m_pending += bytes;
    m_queuedTotal += bytes.size();
    if (!m_pumpTimer.isActive())
        onPump();
}

void OutputPacer::pause(int delayMs)
{
    if (delayMs <= 0)
        return;
    m_pauses.append({m_queuedTotal, delayMs});
    if (!m_pumpTimer.isActive())
        onPump();
}

// Idle time earns no credit: pacing starts with the first byte of new output.
void OutputPacer::restartPacing()
{
    m_paceClock.start();
    m_sentSincePaceStart = 0;
}

qint64 OutputPacer::baudBudget() const
{
    const qint64 charactersPerSecond = m_baud / 10;
    return m_paceClock.elapsed() * charactersPerSecond / 1000 + 1 - m_sentSincePaceStart;
}

void OutputPacer::pumpLater(int delayMs)
{
    m_pumpTimer.start(delayMs);
}

// Starts the pause that the output has reached, if any; the pump resumes when it is over.
bool OutputPacer::takeDuePause()
{
    if (m_pauses.isEmpty() || m_pauses.first().position > m_sentTotal)
        return false;
    pumpLater(m_pauses.takeFirst().delayMs);
    m_pausing = true;
    return true;
}

void OutputPacer::onPump()
{
    if (m_pausing) {
        m_pausing = false;
        restartPacing();
    }
    while (!takeDuePause() && !m_pending.isEmpty()) {
        qint64 size = m_pending.size();
        if (!m_pauses.isEmpty())
            size = qMin(size, m_pauses.first().position - m_sentTotal);
        if (m_chunkSize > 0)
            size = qMin<qint64>(size, m_chunkSize);
        if (m_baud > 0) {
            size = qMin(size, baudBudget());
            if (size <= 0) {
                pumpLater(retryMs);
                return;
            }
        }
        const qint64 written = m_terminal->write(m_pending.left(int(size)));
        if (written < 0) {
            // The device is closed: the output has nowhere to go.
            m_pending.clear();
            m_pauses.clear();
            m_sentTotal = m_queuedTotal;
            return;
        }
        m_pending.remove(0, int(written));
        m_sentTotal += written;
        m_sentSincePaceStart += written;
        if (written < size) {
            pumpLater(retryMs);
            return;
        }
        if (m_chunkSize > 0 && !m_pending.isEmpty()) {
            pumpLater(m_chunkDelayMs);
            return;
        }
    }
}
