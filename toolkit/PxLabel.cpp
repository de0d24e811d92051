#include "PxLabel.h"

#include <QPalette>

#include "PxUtility.h"

PxLabel::PxLabel(QWidget *parent) : QLabel(parent) {}

void PxLabel::setBackgroundColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    setPalette(palette);
    setAutoFillBackground(true);
}

void PxLabel::setTextColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color));
    setPalette(palette);
}

void PxLabel::setPixmapFile(const QString &path)
{
    setPixmap(PxUtility::getInstance()->loadPixmap(path));
}
