#ifndef KEPTFOLDER_H
#define KEPTFOLDER_H

#include <QString>

// One of the folders that a build copy of the program writes beside its executable, kept
// as the test found it: while the keeper lives the folder is set aside, so that the test
// starts without it and depends on nothing an earlier run left; when the keeper goes,
// whatever the test wrote there is removed and the folder put back. One keeper per folder at
// a time: a second one would take the first one's set-aside folder for a leftover.
class KeptFolder
{
public:
    explicit KeptFolder(const QString &path);
    ~KeptFolder();
    KeptFolder(const KeptFolder &) = delete;
    KeptFolder &operator=(const KeptFolder &) = delete;

    // The folder, ending in "/".
    QString path() const { return m_folder + QLatin1Char('/'); }
    // Removes what the test has written there so far.
    void clear() const;

    // The program's settings folder and its folder of device logs, beside the executable.
    static QString settingsFolder();
    static QString logFolder();
    // The folder of the station's record beside the executable.
    static QString recordFolder();

private:
    QString m_folder;
    QString m_setAside;
};

// The value of key in group of the INI file at path, as it stands on disk rather than in the
// settings cache that every settings object of a process shares; empty when the file or the
// key is missing.
QString iniValueOnDisk(const QString &path, const QString &group, const QString &key);

#endif // KEPTFOLDER_H
