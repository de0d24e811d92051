#ifndef PXPATHS_H
#define PXPATHS_H

#include <QObject>
#include <QString>

// Computes the well-known directories of the application, each ending with a separator.
//
// A build or portable copy keeps its files beside its executable; an installed copy reads them
// from "../share/rx3xx-configtool/" next to its "bin/" folder.
class PxPaths : public QObject
{
    Q_OBJECT
public:
    enum PathType
    {
        ApplicationDirectory = 0,
        AppDataDirectory = 1,
        TempDirectory = 2,
        DesktopDirectory = 3,
    };

    static PxPaths *getInstance();

    QString getPath(int type) const;

    // The folder that holds the program's own files ("skin/").
    QString getDataPath() const;

private:
    PxPaths() = default;
};

#endif // PXPATHS_H
