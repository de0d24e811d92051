#ifndef PXPATHS_H
#define PXPATHS_H

#include <QObject>
#include <QString>

// Computes the well-known directories of the application, each ending with a separator.
//
// A build or portable copy keeps everything beside its executable: the skin it reads and the
// settings and device logs it writes. An installed copy reads its files from
// "../share/rx3xx-configtool/" next to its "bin/" folder and, like any copy whose folder it
// cannot write, keeps the user's files in the user's own folders.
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
    // The folder of "settings.ini": "settings/" beside the executable, else the user's
    // configuration folder.
    QString getSettingsPath() const;
    // The folder of the unit's logs: "log/" beside the executable, else "log/" in the user's
    // data folder.
    QString getDeviceLogPath() const;
    // The folder of the station's record: "record/" beside the executable, else the user's
    // data folder of the configuration tool, which its command line shares.
    QString getRecordPath() const;

    // Whether the settings and device logs are kept beside the executable.
    bool keepsUserFilesBesideProgram() const;

private:
    PxPaths() = default;
};

#endif // PXPATHS_H
