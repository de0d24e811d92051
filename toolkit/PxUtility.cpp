#include "PxUtility.h"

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

QString PxUtility::getPath(int type) const
{
    return PxPaths::getInstance()->getPath(type);
}
