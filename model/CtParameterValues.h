#ifndef CTPARAMETERVALUES_H
#define CTPARAMETERVALUES_H

#include "CtParameterCatalogue.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The engine's counterpart of the window's registry: for each catalogue parameter the old
// value (read from or confirmed by the unit) and the current one (what would be written), with
// the registry's rules for a listing read, a change and a write line.
class CtParameterValues
{
public:
    // Whether a parameter counts as changed on the device type: it counts for it and its
    // current value is not the old one. A combo box showing no item has no value to write.
    static bool isChange(const CtParameterCatalogue::Parameter &parameter, int deviceTypeIndex,
                         const QString &current, const QString &old);

    // Takes the device type and, for each listed parameter, its value as old and current one.
    void readListing(const QString &listing);
    // What the user typed or chose; false for a key the catalogue does not know.
    bool setCurrent(const QString &key, const QString &value);

    int deviceTypeIndex() const;
    QString current(const QString &key) const;
    QString old(const QString &key) const;

    // What a write sends: one line per changed parameter whose value may be sent, in catalogue
    // order, and the keys of the changed ones whose value may not.
    struct Changes
    {
        QStringList lines;
        QStringList refusedKeys;
    };
    Changes changes() const;

private:
    QString m_deviceType;
    QHash<QString, QString> m_old;
    QHash<QString, QString> m_current;
};

#endif // CTPARAMETERVALUES_H
