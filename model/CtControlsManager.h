#ifndef CTCONTROLSMANAGER_H
#define CTCONTROLSMANAGER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtParameterCatalogue.h"

class CtControlInformation;
class CtParameterValues;
class PxBaseWidget;

// The process-wide registry of the window's parameter controls, each bound to the values the
// window shows (CtShownValues: the connected unit's or an open file's): found by listing
// label, key or setting line, shown anew whenever those values take a value, and bound to the
// other values, each control showing them, when the window switches.
class CtControlsManager : public QObject
{
    Q_OBJECT
public:
    // A changed parameter whose value cannot be sent (CtCommandValue): it stays changed, its
    // old value untouched, until the user corrects it.
    struct Refusal
    {
        CtControlInformation *control;
        // For the log pane, in the current language: the on-screen label and why.
        QString text;
    };

    // What a Write sends and what it leaves out, as the values say.
    struct Changes
    {
        // One setting line per changed parameter of the current device type whose value may
        // be sent, in write order.
        QStringList lines;
        // The changed parameters whose value may not be sent, in write order.
        QVector<Refusal> refused;
    };

    static CtControlsManager *getInstance();

    // Binds a catalogue parameter's control to its values and registers it for the rest of
    // the process.
    void addControlInformation(const CtParameterCatalogue::Parameter &parameter,
                               PxBaseWidget *control);

    // The control of the catalogue parameter the listing label names
    // (CtParameterCatalogue::findByLabel); null when none is registered.
    CtControlInformation *findControlByLabel(const QString &label) const;
    // The control of the catalogue parameter with this key; null when none is registered.
    CtControlInformation *findControlByKey(const QString &key) const;
    // The control a setting line belongs to (CtParameterValues::parameterOfLine).
    CtControlInformation *findControlByLine(const QString &line) const;

    Changes collectChanges() const;

private:
    CtControlsManager();
    void onValueTaken(const QString &key);
    void onAboutToSwitch();
    void onSwitched();
    void bindAll(CtParameterValues *values);

    // Every registration of a key, the latest last; a page built again registers its rows anew.
    QHash<QString, QList<CtControlInformation *>> m_controlsByKey;
};

#endif // CTCONTROLSMANAGER_H
