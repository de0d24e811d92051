#include "PxLabel.h"

#include <QPalette>

#include "PxTextFit.h"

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

void PxLabel::setFittingText(const QString &text)
{
    if (!m_designFontKept) {
        m_designFont = font();
        m_designFontKept = true;
    }
    const int room = contentsRect().width() - 2 * margin();
    setFont(PxTextFit::fittingFont(m_designFont, {text}, room, this));
    setToolTip(PxTextFit::fits(m_designFont, text, room, this) ? QString() : text);
    setText(text);
}
