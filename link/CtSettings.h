#ifndef CTSETTINGS_H
#define CTSETTINGS_H

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class PxSettings;

// The serial-port choices, the interface language and the parameter file folder last used,
// kept in "settings.ini" (in "settings/" beside the executable of a build or portable copy,
// else in the user's configuration folder) and addressed by group and key indices. Every value
// is written to the file as it is set; a file that cannot be written is reported, never passed
// over.
class CtSettings : public QObject
{
    Q_OBJECT
public:
    enum Group
    {
        SerialPortGroup = 0,
        InterfaceGroup = 1,
        // Where the last backup or import was: the file dialogs start there.
        ParameterFilesGroup = 2,
        // The station's record: whether it is kept, and where.
        RecordGroup = 3,
        // How large a device log may grow before its read stops.
        DeviceLogGroup = 4
    };

    enum Key
    {
        NameKey = 0,
        BaudRateKey = 1,
        ParityKey = 2,
        DataBitsKey = 3,
        StopBitsKey = 4,
        LanguageKey = 5,
        FolderKey = 6,
        // "false" turns the record off.
        RecordOnKey = 7,
        // A PostgreSQL URL or a SQLite file; none for the default file.
        RecordUrlKey = 8,
        SizeLimitKey = 9
    };

    static CtSettings *getInstance();

    // An invalid value when the file, the group or the key is absent.
    QVariant getValue(int group, int key) const;
    void setValue(int group, int key, const QVariant &value);

    // The most bytes a device log may take, from the "SizeLimitMiB" of its group: 256 MiB when
    // the file names no positive number.
    qint64 deviceLogByteLimit() const;

    // Why the last write failed, naming the file; empty while writes succeed.
    QString getWriteError() const { return m_writeError; }

signals:
    // A write failed where the one before it did not, or for another reason.
    void sigWriteFailed(const QString &message);

private:
    CtSettings();

    QMap<int, QString> m_groupNames;
    QMap<int, QString> m_keyNames;
    PxSettings *m_settings;
    QString m_writeError;
};

#endif // CTSETTINGS_H
