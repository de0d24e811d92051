/*
 * Keeps the samples of a sliding time span and paints them as a line over coloured signal bands.
 * addSample() drops what has left the span and asks for a repaint; paintEvent() then draws the
 * layers from back to front. The newest sample's time is the right edge, so the whole line moves
 * left with each new sample. Bands, scale and points share one vertical division into HighestRssi
 * + 1 steps and have to change together.
 */
#include "CtSignalPlot.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const int leftMargin = 44;
const int rightMargin = 8;
const int topMargin = 8;
const int bottomMargin = 20;
// The time scale: a mark every so many minutes back from the newest sample.
const int minutesPerMark = 5;
const qreal dotRadius = 2.5;
} // namespace

CtSignalPlot::CtSignalPlot(QWidget *parent) : QWidget(parent)
{
    // Qt then does not clear the background, so paintEvent() must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 140);
}

QSize CtSignalPlot::sizeHint() const
{
    return QSize(600, 220);
}

// Samples older than the span are dropped: only what is shown is kept here.
void CtSignalPlot::addSample(const CtSignalSample &sample)
{
    m_samples.append(sample);
    const QDateTime oldest = sample.time.addSecs(-SpanSeconds);
    int stale = 0;
    // Looks one sample ahead, so the last one at or before the edge stays and the line can enter
    // from the left. With the edge at 10:00:00 and samples at 9:59:58, 9:59:59 and 10:00:01, only
    // the first goes. The newest sample is kept in any case.
    while (stale < m_samples.size() - 1 && m_samples.at(stale + 1).time <= oldest) {
        ++stale;
    }
    m_samples.remove(0, stale);
    update();
}

void CtSignalPlot::clear()
{
    m_samples.clear();
    update();
}

void CtSignalPlot::setJoinLimitMs(int limitMs)
{
    m_joinLimitMs = limitMs;
    update();
}

QColor CtSignalPlot::bandColour(CtSignalReading::Band band)
{
    switch (band) {
    case CtSignalReading::Marginal:
        return QColor(200, 40, 40);
    case CtSignalReading::Fair:
        return QColor(220, 140, 0);
    case CtSignalReading::Good:
        return QColor(60, 150, 40);
    case CtSignalReading::Excellent:
        return QColor(20, 110, 190);
    case CtSignalReading::NoBand:
        break;
    }
    return QColor(120, 120, 120);
}

QColor CtSignalPlot::bandBackground(CtSignalReading::Band band)
{
    const QColor colour = bandColour(band);
    // Keeps three tenths of the distance to white, in whole numbers: 200 becomes 255 - 16 = 239
    // and 40 becomes 255 - 64 = 191.
    const auto pale = [](int part) { return 255 - (255 - part) * 3 / 10; };
    return QColor(pale(colour.red()), pale(colour.green()), pale(colour.blue()));
}

QColor CtSignalPlot::lineColour()
{
    return QColor(20, 20, 20);
}

QRectF CtSignalPlot::plotArea() const
{
    return QRectF(leftMargin, topMargin, width() - leftMargin - rightMargin,
                  height() - topMargin - bottomMargin);
}

// The right edge is the newest sample's time; strength grows upwards, from rssi 0 at the bottom
// to 32 (above the highest) at the top, so that every rssi has a band's full step.
QPointF CtSignalPlot::pointOf(const QDateTime &time, int rssi) const
{
    const QRectF area = plotArea();
    // Without samples the given time counts as the newest and lands on the right edge.
    const QDateTime newest = m_samples.isEmpty() ? time : m_samples.last().time;
    const qreal secondsBack = time.msecsTo(newest) / 1000.0;
    const qreal x = area.right() - area.width() * secondsBack / SpanSeconds;
    // The half puts a point in the middle of its step: of 32 steps, rssi 0 lies 1/64 of the height
    // above the bottom and 31 lies 1/64 below the top.
    const qreal y =
        area.bottom() - area.height() * (rssi + 0.5) / (CtSignalReading::HighestRssi + 1);
    return QPointF(x, y);
}

void CtSignalPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    paintBands(painter);
    paintScale(painter);
    // Last, so that the line lies on top, and because it sets a clip to the plot area that would
    // cut off the scale texts.
    paintReadings(painter);
}

void CtSignalPlot::paintBands(QPainter &painter) const
{
    const QRectF area = plotArea();
    const qreal step = area.height() / (CtSignalReading::HighestRssi + 1);
    for (const CtSignalReading::Band band : CtSignalReading::bands()) {
        // One step above the highest rssi, so neighbouring bands meet without a gap: a band from
        // 10 to 14 ends at step 15, where the next begins.
        const qreal top = area.bottom() - step * (CtSignalReading::highestRssiOf(band) + 1);
        const qreal bottom = area.bottom() - step * CtSignalReading::lowestRssiOf(band);
        painter.fillRect(QRectF(area.left(), top, area.width(), bottom - top),
                         bandBackground(band));
    }
}

// The dBm at each band's lower edge beside the plot, the minutes back from the newest sample
// below it.
void CtSignalPlot::paintScale(QPainter &painter) const
{
    const QRectF area = plotArea();
    const qreal step = area.height() / (CtSignalReading::HighestRssi + 1);
    painter.setPen(palette().windowText().color());
    for (const CtSignalReading::Band band : CtSignalReading::bands()) {
        const int rssi = CtSignalReading::lowestRssiOf(band);
        const qreal y = area.bottom() - step * rssi;
        // The text stands on the band's edge and ends 4 pixels left of the plot.
        painter.drawText(QRectF(0, y - 14, leftMargin - 4, 14), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(CtSignalReading::dbmOf(rssi)));
    }
    // Whole divisions: a span of 600 seconds gives 600 / 60 / 5 = 2, and so the three marks 0, 1
    // and 2.
    const int marks = SpanSeconds / 60 / minutesPerMark;
    for (int mark = 0; mark <= marks; ++mark) {
        const qreal x = area.right() - area.width() * mark / marks;
        const QString text = mark == 0 ? tr("now") : tr("-%1 min").arg(mark * minutesPerMark);
        // The outer texts are aligned inwards from the plot's ends, the others centred on their
        // mark; the 120-pixel box below is shifted to match.
        const Qt::Alignment side = mark == 0       ? Qt::AlignRight
                                   : mark == marks ? Qt::AlignLeft
                                                   : Qt::AlignHCenter;
        const qreal left = mark == 0 ? x - 120 : mark == marks ? x : x - 60;
        painter.drawText(QRectF(left, area.bottom() + 2, 120, bottomMargin - 2),
                         side | Qt::AlignTop, text);
    }
}

// Consecutive readings are joined; a reading with neither neighbour joined is a dot.
void CtSignalPlot::paintReadings(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plotArea());
    painter.setPen(QPen(lineColour(), 2));
    painter.setBrush(lineColour());
    for (int i = 0; i < m_samples.size(); ++i) {
        const CtSignalSample &sample = m_samples.at(i);
        if (!sample.reading.hasRssi()) {
            continue;
        }
        const QPointF point = pointOf(sample.time, sample.reading.rssi());
        // Neighbours are taken from all samples, so a failed one between two readings breaks the
        // line instead of being bridged.
        const bool joinedBefore = i > 0 && joined(m_samples.at(i - 1), sample);
        const bool joinedAfter = i + 1 < m_samples.size() && joined(sample, m_samples.at(i + 1));
        // Each stretch is drawn once, from its later end. A reading joined only to the next one
        // draws nothing here, as that next one draws the line back to it.
        if (joinedBefore) {
            const CtSignalSample &before = m_samples.at(i - 1);
            painter.drawLine(pointOf(before.time, before.reading.rssi()), point);
        } else if (!joinedAfter) {
            painter.drawEllipse(point, dotRadius, dotRadius);
        }
    }
}

bool CtSignalPlot::joined(const CtSignalSample &before, const CtSignalSample &after) const
{
    // The limit itself still joins: at 3000 ms, readings 3000 ms apart are connected and those
    // 3001 ms apart are not.
    return before.reading.hasRssi() && after.reading.hasRssi() &&
           before.time.msecsTo(after.time) <= m_joinLimitMs;
}
