#ifndef CTPARAMETERVALUES_H
#define CTPARAMETERVALUES_H

#include "CtParameterCatalogue.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// What one unit's parameters hold, for the window and the command line alike: the device type
// the unit names, each catalogue parameter's old value (read from or confirmed by the unit)
// and its current one (what a write would send), and the rules for what changed, what may be
// sent and which parameter a setting line belongs to. The window's controls show and edit
// these values; they keep none of their own.
class CtParameterValues : public QObject
{
    Q_OBJECT
public:
    explicit CtParameterValues(QObject *parent = nullptr);
    // The values of the unit the window is connected to; each unit of the command line has
    // values of its own.
    static CtParameterValues *getInstance();

    // The parameter a setting line sets: the one whose prefix is the longest start of the line,
    // so that a value holding "," or "=" still finds its own parameter; null for none.
    static const CtParameterCatalogue::Parameter *parameterOfLine(const QString &line);

    // Takes the listing in its order: the device type from its "Device Type" line and, for each
    // listed parameter, its value as old and current one. Each is announced as it is taken.
    void readListing(const QString &listing);
    void readListing(const QStringList &lines);
    // The unit took the setting line: its value is now the unit's, old and current. The
    // parameter it set, null for a line of none.
    const CtParameterCatalogue::Parameter *confirmLine(const QString &line);
    // What the user typed or chose; false for a key the catalogue does not know.
    bool setCurrent(const QString &key, const QString &value);
    // Announces a change with sigDeviceTypeChanged; the same type again does not.
    void setDeviceType(const QString &deviceType);

    QString deviceType() const { return m_deviceType; }
    // CtDeviceModel's index of the device type; its unknown index for a name it does not know.
    int deviceTypeIndex() const;
    QString current(const QString &key) const;
    QString old(const QString &key) const;
    // Whether the parameter counts for the device type and its current value, as a setting line
    // would carry it, is not the old one. A list showing no item has no value to write.
    bool isChanged(const CtParameterCatalogue::Parameter &parameter) const;
    // Whether a value fits in one command line, for any parameter on any model: it holds no
    // control character (C0, DEL, C1, the line and paragraph separators). The one rule by which
    // the window and the command line refuse a value.
    static bool isSendable(const QString &value);

    // Why a value may not be written to a parameter, the first reason found in this order.
    enum class Admission
    {
        Admitted,
        // It holds a control character (isSendable).
        NotSendable,
        // The unit's model has no such parameter.
        NotOnModel,
        // A list value that is none of its items on this model and not the value the unit
        // listed.
        NotAnItem
    };
    Admission admissionOf(const CtParameterCatalogue::Parameter &parameter,
                          const QString &value) const;
    // Whether the value may be written to the parameter: admissionOf() finds no reason not to.
    bool isAllowed(const CtParameterCatalogue::Parameter &parameter, const QString &value) const;

    // What a write sends: one line per changed parameter whose value may be sent, in catalogue
    // order (the window's write order), and the changed ones whose value may not.
    struct Changes
    {
        QStringList lines;
        QVector<const CtParameterCatalogue::Parameter *> refused;
    };
    Changes changes() const;

signals:
    // The parameter's value came from the unit (a listing or a confirmed line): whatever shows
    // it shows the current value now, which is no edit.
    void sigValueTaken(const QString &key);
    void sigDeviceTypeChanged();

private:
    void take(const CtParameterCatalogue::Parameter &parameter, const QString &value);

    QString m_deviceType;
    QHash<QString, QString> m_old;
    QHash<QString, QString> m_current;
};

#endif // CTPARAMETERVALUES_H
