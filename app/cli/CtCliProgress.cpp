#include "CtCliProgress.h"

#include <cstdio>

namespace {
// About the size of a listing of the largest model; a run's first listing corrects it.
const qint64 typicalListingBytes = 2800;
const int barWidth = 20;
// Redrawn at most this often while bytes arrive.
const int redrawIntervalMs = 100;

void writeError(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}
} // namespace

CtCliProgress::CtCliProgress(const QStringList &ports, bool terminal, QObject *parent)
    : QObject(parent), ports(ports), terminal(terminal), received(ports.size(), 0),
      expected(typicalListingBytes)
{
    for (const QString &port : ports) {
        portWidth = qMax(portWidth, port.size());
        stages << QString();
    }
}

void CtCliProgress::onStage(int unit, const QString &stage)
{
    expected = qMax(expected, received.at(unit));
    received[unit] = 0;
    stages[unit] = stage;
    if (terminal) {
        redraw(true);
    } else {
        writeError(lineOf(unit) + QLatin1Char('\n'));
    }
}

void CtCliProgress::onListingBytes(int unit, qint64 bytes)
{
    received[unit] = bytes;
    if (terminal) {
        redraw(false);
    }
}

void CtCliProgress::finish()
{
    if (terminal) {
        redraw(true);
    }
}

// The cursor goes back to the first unit's line and every line is written again.
void CtCliProgress::redraw(bool force)
{
    if (!force && drawn && sinceDrawn.elapsed() < redrawIntervalMs) {
        return;
    }
    QString text;
    if (drawn) {
        text += QStringLiteral("\x1b[%1A").arg(ports.size());
    }
    for (int unit = 0; unit < ports.size(); ++unit) {
        text += QStringLiteral("\r\x1b[2K") + lineOf(unit) + QLatin1Char('\n');
    }
    writeError(text);
    drawn = true;
    sinceDrawn.start();
}

QString CtCliProgress::lineOf(int unit) const
{
    const QString port = ports.at(unit);
    if (!terminal) {
        return QStringLiteral("%1: %2").arg(port, stages.at(unit));
    }
    QString bar;
    if (received.at(unit) > 0) {
        const qint64 filled = qMin<qint64>(barWidth, received.at(unit) * barWidth / expected);
        bar = QStringLiteral("[%1%2] %3/%4 B  ")
                  .arg(QString(static_cast<int>(filled), QLatin1Char('#')))
                  .arg(QString(barWidth - static_cast<int>(filled), QLatin1Char('-')))
                  .arg(received.at(unit))
                  .arg(qMax(expected, received.at(unit)));
    }
    return QStringLiteral("%1  %2%3").arg(port, -portWidth).arg(bar, stages.at(unit));
}
