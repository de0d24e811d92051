// Draws every image of the tool's skin (skin/) and of its built-in resources
// (resources/Image/) into the repository given as the only argument.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// The stream is built on first use and shared by all messages. It buffers its text, which is
// written at the latest when the stream is destroyed at program exit.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the parts that are not painted
    // would show random colours.
    image.fill(Qt::transparent);
    return image;
}

bool save(const QImage &image, const QString &path)
{
    // QImage::save() does not create folders, so the folder is made first. Either failure is
    // reported with the path and returned, and the callers carry on with their other images.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        err() << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

// Every image is drawn twice: at its own size for a screen of ordinary density, and at twice
// the size beside it ("name@2x.png"), which the tool paints instead on a screen of twice the
// density.
const int densities[] = {1, 2};

QString densityPath(const QString &path, int scale)
{
    if (scale == 1) {
        return path;
    }
    return path.left(path.size() - 4) + QStringLiteral("@%1x.png").arg(scale);
}

bool saveAtEveryDensity(const std::function<QImage(int scale)> &draw, const QString &path)
{
    bool ok = true;
    for (const int scale : densities) {
        // The save stands on the right of &=, which does not short-circuit, so a failed density
        // does not keep the next one from being written, while ok stays false.
        ok &= save(draw(scale), densityPath(path, scale));
    }
    return ok;
}

// ---- Shadow frame ---------------------------------------------------------

const int frameMargin = 23;
const QColor frameCentre(255, 255, 255);
const QColor frameBorder(150, 178, 206);

// Opacity of the shadow at a distance from the window's edge: dense next to the
// edge, fading out smoothly towards the outer rim of the margin.
int shadowAlpha(double distance)
{
    // Squaring the fade makes the shadow drop quickly at first and end softly. At distance 11.5
    // the fade is 0.5 and the opacity 110 * 0.25 = 27.5, rounded to 28; from distance 23 outwards
    // it is 0.
    const double fade = qBound(0.0, 1.0 - distance / frameMargin, 1.0);
    return qRound(110.0 * fade * fade);
}

// A 3 x 3 grid of margin-sized tiles: the window's edge runs around the centre
// tile, so the edge tiles are uniform along their length and stretch cleanly.
QImage frameTemplate(int scale)
{
    const int size = 3 * frameMargin * scale;
    QImage image = transparentImage(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the pixel's centre in unscaled units, so both densities sample the same shape:
            // the first pixel lies at 0.5 at scale 1, and the first two lie at 0.25 and 0.75 at
            // scale 2.
            const double px = (x + 0.5) / scale;
            const double py = (y + 0.5) / scale;
            // How far the point lies outside the centre tile, which spans 23 to 46: px 10.5 gives
            // 12.5, px 30.5 gives 0 and px 50.5 gives 4.5. In the corner tiles both dx and dy
            // count, which rounds the shadow there.
            const double dx = qMax(0.0, qMax(frameMargin - px, px - 2 * frameMargin));
            const double dy = qMax(0.0, qMax(frameMargin - py, py - 2 * frameMargin));
            const double distance = std::sqrt(dx * dx + dy * dy);
            QColor colour;
            // The exact comparison is sound because qMax() yields exactly 0.0 inside the centre
            // tile. The border is one unit wide, thus one pixel at scale 1 and two at scale 2.
            if (distance == 0.0) {
                colour = frameCentre;
            } else if (distance < 1.0) {
                colour = frameBorder;
            } else {
                colour = QColor(0, 0, 0, shadowAlpha(distance));
            }
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

bool drawFrame(const QString &root)
{
    // Rows and columns match the position of the tile in the grid, so a name in the wrong place
    // would save the wrong piece of the frame.
    const char *const names[3][3] = {
        {"bg_top_left", "bg_top_middle", "bg_top_right"},
        {"bg_left_middle", "bg_center", "bg_right_middle"},
        {"bg_bottom_left", "bg_bottom_middle", "bg_bottom_right"},
    };
    bool ok = true;
    for (const int scale : densities) {
        // One template per density is cut into nine tiles, which is why this loop does not go
        // through saveAtEveryDensity(). At scale 2 the top right tile is copied from x 92, y 0 and
        // is 46 pixels wide and high.
        const QImage grid = frameTemplate(scale);
        const int tileSize = frameMargin * scale;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QImage tile =
                    grid.copy(column * tileSize, row * tileSize, tileSize, tileSize);
                const QString path = root + "/skin/Base/" + names[row][column] + ".png";
                ok &= save(tile, densityPath(path, scale));
            }
        }
    }
    return ok;
}

// ---- Button skins ---------------------------------------------------------

struct ButtonLook
{
    QColor top;
    QColor bottom;
    QColor border;
};

// Paints in units of an 80 x 28 button and lets the painter's scale enlarge them, so all
// coordinates below are the same for both densities.
QImage buttonImage(const ButtonLook &look, bool sunken, int scale)
{
    QImage image = transparentImage(80 * scale, 28 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // A pen one unit wide reaches half a unit to each side of its path. The inset of 0.5 therefore
    // keeps the whole border inside the image and on full pixels.
    const QRectF body(0.5, 0.5, 79, 27);
    QLinearGradient gradient(0, 0, 0, 28);
    // A sunken button swaps the two gradient colours, so the light seems to come from below.
    gradient.setColorAt(0, sunken ? look.bottom : look.top);
    gradient.setColorAt(1, sunken ? look.top : look.bottom);
    painter.setPen(QPen(look.border, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(body, 4, 4);
    // The highlight just below the top border becomes fully transparent on a sunken button, so the
    // line then paints nothing. It runs from 4 to 76 to stay clear of the rounded corners.
    painter.setPen(QPen(QColor(255, 255, 255, sunken ? 0 : 110), 1));
    painter.drawLine(QPointF(4, 1.5), QPointF(76, 1.5));
    return image;
}

bool drawButtons(const QString &root)
{
    struct Style
    {
        const char *name;
        ButtonLook normal;
        ButtonLook hover;
        ButtonLook pressed;
    };
    const Style styles[] = {
        {"blue",
         {QColor(150, 200, 245), QColor(95, 160, 225), QColor(55, 115, 185)},
         {QColor(190, 225, 255), QColor(135, 195, 250), QColor(70, 135, 205)},
         {QColor(70, 130, 200), QColor(40, 95, 165), QColor(30, 70, 130)}},
        {"orange",
         {QColor(255, 205, 140), QColor(245, 160, 70), QColor(200, 115, 35)},
         {QColor(255, 228, 180), QColor(255, 190, 110), QColor(215, 135, 50)},
         {QColor(225, 130, 40), QColor(190, 95, 20), QColor(150, 70, 10)}},
        {"green",
         {QColor(170, 225, 150), QColor(105, 185, 90), QColor(65, 140, 55)},
         {QColor(205, 245, 190), QColor(145, 215, 125), QColor(80, 160, 65)},
         {QColor(90, 165, 75), QColor(55, 125, 45), QColor(40, 95, 30)}},
    };
    bool ok = true;
    const QString directory = root + "/skin/Buttonstyle/";
    for (const Style &style : styles) {
        const QString colour = QString::fromLatin1(style.name);
        // Returns a function that takes just the scale, as saveAtEveryDensity() expects. The inner
        // lambda must copy its values, because the parameter sunken is gone once the outer one
        // returns.
        const auto draw = [](const ButtonLook &look, bool sunken) {
            return [look, sunken](int scale) { return buttonImage(look, sunken, scale); };
        };
        ok &= saveAtEveryDensity(draw(style.normal, false),
                                 directory + "btn_normal_" + colour + ".png");
        ok &= saveAtEveryDensity(draw(style.hover, false),
                                 directory + "btn_hover_" + colour + ".png");
        // With sunken set, the look's bottom colour is painted at the top. Each pressed look has
        // its darker colour as bottom, so the pressed button is dark along its upper edge.
        ok &= saveAtEveryDensity(draw(style.pressed, true),
                                 directory + "btn_pressed_" + colour + ".png");
    }
    // One grey skin serves all three styles, so its file name carries no colour.
    const ButtonLook disabled{QColor(222, 222, 222), QColor(200, 200, 200), QColor(165, 165, 165)};
    ok &= saveAtEveryDensity([&](int scale) { return buttonImage(disabled, false, scale); },
                             directory + "btn_disabled.png");
    return ok;
}

// ---- Logo -----------------------------------------------------------------

// A small modem with an antenna and signal arcs, on a rounded blue tile, drawn on a grid of
// 30 units for any size: the window's logo and the desktop icons are the same picture.
const int logoUnits = 30;

// Takes the final size in pixels, not a density.
QImage logoImage(int size)
{
    QImage image = transparentImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The conversion to double matters: 48 pixels need a factor of 1.6, which integer division
    // would cut to 1.
    painter.scale(double(size) / logoUnits, double(size) / logoUnits);
    QLinearGradient gradient(0, 3, 0, 27);
    gradient.setColorAt(0, QColor(60, 140, 225));
    gradient.setColorAt(1, QColor(25, 90, 170));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(3, 3, 24, 24), 5, 5);

    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(7, 16, 16, 7), 1.5, 1.5);
    painter.setBrush(QColor(60, 200, 90));
    painter.drawEllipse(QRectF(9, 18.5, 2, 2));
    painter.drawEllipse(QRectF(12.5, 18.5, 2, 2));

    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19, 16), QPointF(19, 10));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
    // runs from 30 to 150 degrees and the next from 35 to 145, both centred on the antenna's tip
    // at (19, 10).
    painter.drawArc(QRectF(15.5, 6.5, 7, 7), 30 * 16, 120 * 16);
    painter.drawArc(QRectF(13, 4, 12, 12), 35 * 16, 110 * 16);
    return image;
}

// The icons of the desktop entry, in the folders of the hicolor icon theme.
bool drawDesktopIcons(const QString &root)
{
    bool ok = true;
    for (const int size : {48, 128, 256}) {
        // One arg() call replaces both places marked %1, so size 48 gives the folder "48x48".
        const QString folder = QStringLiteral("/resources/icons/hicolor/%1x%1/apps/").arg(size);
        ok &= save(logoImage(size), root + folder + "rx3xx-configtool.png");
    }
    return ok;
}

// ---- Title-bar buttons ----------------------------------------------------

const QColor glyphColour(124, 124, 125);

enum class Glyph
{
    Minimise,
    Maximise,
    Close
};

// Drawn without smoothing, so every pixel of the thin glyph is the pure grey.
void drawGlyph(QPainter &painter, Glyph glyph)
{
    painter.setPen(QPen(glyphColour, 1));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Minimise:
        painter.drawLine(13, 14, 22, 14);
        break;
    case Glyph::Maximise:
        // An outline drawn with a one-pixel pen covers one pixel more than its width, so this
        // square spans 13 to 22, the same ten columns as the other two glyphs.
        painter.drawRect(13, 9, 9, 9);
        break;
    case Glyph::Close:
        painter.drawLine(13, 9, 22, 18);
        painter.drawLine(13, 18, 22, 9);
        break;
    }
}

// Scales the opacity of every pixel, keeping its colour.
void fade(QImage &image, int alpha)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor colour = image.pixelColor(x, y);
            // Multiplies before dividing, since alpha / 255 alone would be 0 for every value below
            // 255. An opaque pixel faded by 92 ends at 92, and a transparent one stays at 0.
            colour.setAlpha(colour.alpha() * alpha / 255);
            image.setPixelColor(x, y, colour);
        }
    }
}

QImage titleButtonImage(Glyph glyph, const QColor &background, int glyphAlpha, int scale)
{
    // This format stores colour apart from opacity, so fade() can lower the opacity without
    // rounding the colour, as a premultiplied format would.
    QImage image(36 * scale, 28 * scale, QImage::Format_ARGB32);
    image.fill(background);
    {
        // The inner block ends the painter before fade() rewrites the pixels.
        QPainter painter(&image);
        painter.scale(scale, scale);
        drawGlyph(painter, glyph);
    }
    if (glyphAlpha < 255) {
        fade(image, glyphAlpha);
    }
    return image;
}

bool drawTitleButtons(const QString &root)
{
    const QColor none(Qt::transparent);
    const QColor hover(235, 236, 237);
    const QColor pressed(218, 219, 220);
    struct Entry
    {
        const char *name;
        Glyph glyph;
        QColor background;
        int alpha;
    };
    // A background of none leaves all but the glyph transparent. The disabled maximise button is
    // the normal one faded to 92 of 255.
    const Entry entries[] = {
        {"btn_mini_normal", Glyph::Minimise, none, 255},
        {"btn_mini_hover", Glyph::Minimise, hover, 255},
        {"btn_mini_pressed", Glyph::Minimise, pressed, 255},
        {"btn_max_normal", Glyph::Maximise, none, 255},
        {"btn_max_disabled", Glyph::Maximise, none, 92},
        {"btn_close_normal", Glyph::Close, none, 255},
        {"btn_close_hover", Glyph::Close, hover, 255},
        {"btn_close_pressed", Glyph::Close, pressed, 255},
    };
    bool ok = true;
    for (const Entry &entry : entries) {
        // The lambda may capture the entry by reference, because saveAtEveryDensity() has finished
        // calling it when it returns.
        ok &= saveAtEveryDensity(
            [&](int scale) {
                return titleButtonImage(entry.glyph, entry.background, entry.alpha, scale);
            },
            root + "/resources/Image/" + entry.name + ".png");
    }
    return ok;
}

// ---- Spinner --------------------------------------------------------------

// Twelve bars around the centre, fading clockwise from the brightest one.
QImage spinnerImage(int scale)
{
    QImage image = transparentImage(96 * scale, 96 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // Moves the origin to the centre of the image, so that each rotation below turns around it.
    painter.translate(48, 48);
    const int bars = 12;
    for (int i = 0; i < bars; ++i) {
        // Falls from 255 for the first bar to 255 - 183 = 72 for the last, so even the dimmest bar
        // stays visible.
        const int alpha = 255 - i * 200 / bars;
        painter.setPen(QPen(QColor(255, 255, 255, alpha), 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -22), QPointF(0, -40));
        // A negative angle turns the painter anticlockwise: the second bar lies 30 degrees
        // anticlockwise of the first, at eleven o'clock.
        painter.rotate(-360.0 / bars);
    }
    return image;
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 if at least one image could not be written and 0
// otherwise. No QGuiApplication is created, which is enough for painting shapes on a QImage;
// drawing text would need one.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        err() << "usage: rx3xx-artwork <repository root>\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = drawFrame(root);
    ok &= drawButtons(root);
    // One pixel per logo unit gives a 30-pixel logo, and 60 pixels for the denser screen.
    ok &= saveAtEveryDensity([](int scale) { return logoImage(logoUnits * scale); },
                             root + "/skin/image/icon_logo.png");
    ok &= drawDesktopIcons(root);
    ok &= drawTitleButtons(root);
    ok &= saveAtEveryDensity(spinnerImage, root + "/resources/Image/wait.png");
    return ok ? 0 : 1;
}
