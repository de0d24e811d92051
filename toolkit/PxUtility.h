#ifndef PXUTILITY_H
#define PXUTILITY_H

#include <QFont>
#include <QObject>
#include <QString>

#include "PxPaths.h"

// Hands out the application's standard font and its well-known directories.
class PxUtility : public QObject
{
    Q_OBJECT
public:
    static PxUtility *getInstance();

    QFont getFont(int pixelSize, bool bold, const QString &family) const;
    QString getPath(int type) const;

private:
    PxUtility() = default;
};

#endif // PXUTILITY_H
