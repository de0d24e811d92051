/*
 * Finds a font size at which a set of texts fits a width. fittingFont tries the design font, then
 * smaller ones made by scaled, and measures each text with fits until one size holds them all.
 */
#include "PxTextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <cmath>

namespace {
// Sizes are tried from the design size down in steps of this part of it.
const double ScaleStep = 0.025;
const double PointsPerInch = 72.0;
} // namespace

QFont PxTextFit::fittingFont(const QFont &design, const QStringList &texts, int width,
                             const QPaintDevice *device)
{
    const auto allFit = [&](const QFont &font) {
        for (const QString &text : texts) {
            if (!fits(font, text, width, device)) {
                return false;
            }
        }
        return true;
    };
    if (allFit(design)) {
        return design;
    }
    // Tries 0.975 down to 0.825; the half step keeps rounding errors from adding a pass at 0.8,
    // which is returned below without a test.
    for (double scale = 1.0 - ScaleStep; scale > SmallestScale + ScaleStep / 2;
         scale -= ScaleStep) {
        const QFont font = scaled(design, scale, device);
        if (allFit(font)) {
            return font;
        }
    }
    return scaled(design, SmallestScale, device);
}

bool PxTextFit::fits(const QFont &font, const QString &text, int width, const QPaintDevice *device)
{
    const qreal advance =
        QFontMetricsF(font, const_cast<QPaintDevice *>(device)).horizontalAdvance(text);
    return std::ceil(advance) <= width;
}

// A size between whole pixels is given in points, which take fractions.
QFont PxTextFit::scaled(const QFont &design, double scale, const QPaintDevice *device)
{
    // pixelSize() is -1 for a font set in points, so the resolved size is used instead.
    const int designPixels =
        design.pixelSize() > 0 ? design.pixelSize() : QFontInfo(design).pixelSize();
    QFont font = design;
    // A design of 20 pixels at scale 0.9 is 18 pixels, or 13.5 points at 96 dpi.
    font.setPointSizeF(designPixels * scale * PointsPerInch / device->logicalDpiY());
    return font;
}
