#include "PxUtility.h"

#include <QFile>
#include <QGuiApplication>

namespace {
const char *const defaultFontFamily = "Microsoft yahei";
}

PxUtility *PxUtility::getInstance()
{
    static PxUtility *instance = new PxUtility();
    return instance;
}

QFont PxUtility::getFont(int pixelSize, bool bold, const QString &family) const
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setFamily(family.isEmpty() ? QString::fromLatin1(defaultFontFamily) : family);
    return font;
}

QImage PxUtility::loadImage(const QString &path) const
{
    const int ratio = qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
    const int suffix = path.lastIndexOf(QLatin1Char('.'));
    const QString denser = path.left(suffix) + QStringLiteral("@2x") + path.mid(suffix);
    if (ratio == 1 || suffix < 0 || !QFile::exists(denser)) {
        return QImage(path);
    }
    QImage image(denser);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap PxUtility::loadPixmap(const QString &path) const
{
    return QPixmap::fromImage(loadImage(path));
}

QSize PxUtility::paintedSize(const QImage &image)
{
    return image.size() / image.devicePixelRatio();
}

QSize PxUtility::paintedSize(const QPixmap &pixmap)
{
    return pixmap.size() / pixmap.devicePixelRatio();
}
