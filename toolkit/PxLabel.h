#ifndef PXLABEL_H
#define PXLABEL_H

#include <QColor>
#include <QLabel>
#include <QString>

// A label with helpers for a filled background, a text colour and an image.
class PxLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PxLabel(QWidget *parent = nullptr);

    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);
    // Shows the image of a file or resource path.
    void setPixmapFile(const QString &path);
};

#endif // PXLABEL_H
