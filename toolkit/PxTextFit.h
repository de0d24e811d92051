#ifndef PXTEXTFIT_H
#define PXTEXTFIT_H

#include <QFont>
#include <QString>
#include <QStringList>

class QPaintDevice;

// Fits texts into the fixed room of a widget: a text wider than its room is drawn in a smaller
// size of its font, down to four fifths of it, so that it reads whole without the layout
// changing.
class PxTextFit
{
public:
    // The smallest size a text is drawn in, as a part of its font's size.
    static constexpr double SmallestScale = 0.8;

    // The font in which the widest of the texts fits the width: the design font itself when
    // they all fit it, else the largest smaller size that fits, else the smallest size.
    static QFont fittingFont(const QFont &design, const QStringList &texts, int width,
                             const QPaintDevice *device);
    static bool fits(const QFont &font, const QString &text, int width, const QPaintDevice *device);
    // The design font at this part of its size, as drawn on the device.
    static QFont scaled(const QFont &design, double scale, const QPaintDevice *device);
};

#endif // PXTEXTFIT_H
