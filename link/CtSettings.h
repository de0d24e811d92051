#ifndef CTSETTINGS_H
#define CTSETTINGS_H

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class PxSettings;

// The serial-port choices and the parameter file folder last used, kept in
// "settings/settings.ini" beside the executable and addressed by group and key indices.
class CtSettings : public QObject
{
    Q_OBJECT
public:
    enum Group
    {
        SerialPortGroup = 0,
        // Where the last backup or import was: the file dialogs start there.
        ParameterFilesGroup = 1
    };

    enum Key
    {
        NameKey = 0,
        BaudRateKey = 1,
        ParityKey = 2,
        DataBitsKey = 3,
        StopBitsKey = 4,
        FolderKey = 5
    };

    static CtSettings *getInstance();

    // An invalid value when the file, the group or the key is absent.
    QVariant getValue(int group, int key) const;
    void setValue(int group, int key, const QVariant &value);

private:
    CtSettings();

    QMap<int, QString> m_groupNames;
    QMap<int, QString> m_keyNames;
    PxSettings *m_settings;
};

#endif // CTSETTINGS_H
