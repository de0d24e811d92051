/*
 * Turns the stages and byte counts of the units' jobs into text for standard error. On a terminal
 * an event may redraw the whole block of lines; elsewhere only a new stage prints. The jobs emit
 * from their own threads while this object lives on the runner's, so Qt queues the calls and the
 * state here needs no lock.
 */
#include "CtCliProgress.h"

#include "CtCliOutput.h"

namespace {
// About the size of a listing of the largest model; a run's first listing corrects it.
const qint64 typicalListingBytes = 2800;
const int barWidth = 20;
// Redrawn at most this often while bytes arrive.
const int redrawIntervalMs = 100;
} // namespace

CtCliProgress::CtCliProgress(const QStringList &ports, bool terminal, QObject *parent)
    : QObject(parent), m_ports(ports), m_terminal(terminal), m_received(ports.size(), 0),
      m_expected(typicalListingBytes)
{
    for (const QString &port : ports) {
        m_portWidth = qMax(m_portWidth, port.size());
        m_stages << QString();
    }
}

void CtCliProgress::onStage(int unit, const QString &stage)
{
    // The count of the stage that ends may raise the expected size, so it is read before it is
    // zeroed; zero also hides the bar.
    m_expected = qMax(m_expected, m_received.at(unit));
    m_received[unit] = 0;
    m_stages[unit] = stage;
    if (m_terminal) {
        redraw(true);
    } else {
        CtCliOutput::printError(lineOf(unit) + QLatin1Char('\n'));
    }
}

void CtCliProgress::onListingBytes(int unit, qint64 bytes)
{
    m_received[unit] = bytes;
    if (m_terminal) {
        redraw(false);
    }
}

void CtCliProgress::finish()
{
    if (m_terminal) {
        redraw(true);
    }
}

// The cursor goes back to the first unit's line and every line is written again.
void CtCliProgress::redraw(bool force)
{
    if (!force && m_drawn && m_sinceDrawn.elapsed() < redrawIntervalMs) {
        return;
    }
    QString text;
    // Each line ended in a line feed, so the cursor stands below the block, as many rows down as
    // there are units.
    if (m_drawn) {
        text += QStringLiteral("\x1b[%1A").arg(m_ports.size());
    }
    for (int unit = 0; unit < m_ports.size(); ++unit) {
        text += QStringLiteral("\r\x1b[2K") + lineOf(unit) + QLatin1Char('\n');
    }
    CtCliOutput::printError(text);
    m_drawn = true;
    m_sinceDrawn.start();
}

QString CtCliProgress::lineOf(int unit) const
{
    const QString port = m_ports.at(unit);
    if (!m_terminal) {
        return QStringLiteral("%1: %2").arg(port, m_stages.at(unit));
    }
    QString bar;
    if (m_received.at(unit) > 0) {
        // Multiplied before the integer division: 1400 of 2800 bytes fill 1400 * 20 / 2800 = 10
        // places. A listing longer than expected stays at 20, which keeps the number of dashes
        // from going negative.
        const qint64 filled = qMin<qint64>(barWidth, m_received.at(unit) * barWidth / m_expected);
        bar = QStringLiteral("[%1%2] %3/%4 B  ")
                  .arg(QString(static_cast<int>(filled), QLatin1Char('#')))
                  .arg(QString(barWidth - static_cast<int>(filled), QLatin1Char('-')))
                  .arg(m_received.at(unit))
                  .arg(qMax(m_expected, m_received.at(unit)));
    }
    return QStringLiteral("%1  %2%3").arg(port, -m_portWidth).arg(bar, m_stages.at(unit));
}
