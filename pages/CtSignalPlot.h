#ifndef CTSIGNALPLOT_H
#define CTSIGNALPLOT_H

#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

#include "CtSignalSample.h"

// The signal over the last ten minutes, drawn with QPainter: the quality bands as background,
// the strength as a line that breaks wherever a sample has no reading or samples are further
// apart than the join limit (a pause). The newest sample is at the right edge.
class CtSignalPlot : public QWidget
{
    Q_OBJECT
public:
    // How much time the plot shows.
    static constexpr int SpanSeconds = 600;

    explicit CtSignalPlot(QWidget *parent = nullptr);

    void addSample(const CtSignalSample &sample);
    void clear();
    // Two readings further apart than this are not joined.
    void setJoinLimitMs(int limitMs);
    const QVector<CtSignalSample> &samples() const { return m_samples; }

    // Where a reading of this strength at this time is drawn, in the widget's coordinates.
    QPointF pointOf(const QDateTime &time, int rssi) const;
    // The colour that stands for the band, in the plot and in the meter's reading.
    static QColor bandColour(CtSignalReading::Band band);
    // The band's lighter colour behind the plot.
    static QColor bandBackground(CtSignalReading::Band band);
    static QColor lineColour();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;
    void paintBands(QPainter &painter) const;
    void paintScale(QPainter &painter) const;
    void paintReadings(QPainter &painter) const;
    bool joined(const CtSignalSample &before, const CtSignalSample &after) const;

    QVector<CtSignalSample> m_samples;
    int m_joinLimitMs = 3000;
};

#endif // CTSIGNALPLOT_H
