#ifndef PXLABEL_H
#define PXLABEL_H

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

// A label with helpers for a filled background and a text colour, which can show a text whole
// in its fixed width.
class PxLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PxLabel(QWidget *parent = nullptr);

    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);
    // Shows the text in the label's font, or, when it is wider than the label, in a smaller size
    // of that font (PxTextFit) with the whole text as its tooltip.
    void setFittingText(const QString &text);

private:
    // The font the label was given before it first fitted a text.
    QFont m_designFont;
    bool m_designFontKept = false;
};

#endif // PXLABEL_H
