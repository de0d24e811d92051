#ifndef CTCLITABLE_H
#define CTCLITABLE_H

#include <QString>
#include <QStringList>
#include <QVector>

// Rows of cells as aligned columns, two blanks apart, one line each.
class CtCliTable
{
public:
    static QString format(const QVector<QStringList> &rows);
};

#endif // CTCLITABLE_H
