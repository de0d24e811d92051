#ifndef PXUTILITY_H
#define PXUTILITY_H

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

// Hands out the application's standard font and its images, drawn for the screen's density.
class PxUtility : public QObject
{
    Q_OBJECT
public:
    static PxUtility *getInstance();

    QFont getFont(int pixelSize, bool bold, const QString &family) const;

    // The image file at path or, on a screen of twice the density, its twin drawn at twice
    // the size ("name@2x.png") where there is one, marked so that it paints at the same
    // size, only sharper. A missing file gives a null image.
    QImage loadImage(const QString &path) const;
    QPixmap loadPixmap(const QString &path) const;
    // The size an image paints at, in the window's own pixels.
    static QSize paintedSize(const QImage &image);
    static QSize paintedSize(const QPixmap &pixmap);

private:
    PxUtility() = default;
};

#endif // PXUTILITY_H
