#ifndef CTCLITABLE_H
#define CTCLITABLE_H

#include <QString>
#include <QStringList>
#include <QVector>

// Rows of cells as aligned columns, two blanks apart, one line each, aligned by the columns a
// terminal shows them in (a Chinese character takes two).
class CtCliTable
{
public:
    static QString format(const QVector<QStringList> &rows);
    // The columns the text takes on a terminal.
    static int displayWidth(const QString &text);
};

#endif // CTCLITABLE_H
