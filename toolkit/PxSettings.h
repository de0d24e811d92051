#ifndef PXSETTINGS_H
#define PXSETTINGS_H

#include <QSettings>
#include <QString>
#include <QVariant>

// An INI file (UTF-8) read and written one group at a time. The work is done by
// an inner settings object on the given file; the inherited part stays unused.
class PxSettings : public QSettings
{
    Q_OBJECT
public:
    // Creates the directory, with any missing parents, before the file is opened.
    PxSettings(const QString &directory, const QString &fileName, QObject *parent = nullptr);

    QVariant getValue(const QString &group, const QString &key,
                      const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &group, const QString &key, const QVariant &value);

    // Whether the file exists on disk; it is written only once a value is stored.
    bool isExist() const;

    // Writes what was stored to the file at once. False when the file cannot be written,
    // with the reason in reason.
    bool save(QString *reason);
    QString getFileName() const;

private:
    QString writeFailureReason() const;

    QSettings *m_settings;
};

#endif // PXSETTINGS_H
