#ifndef CTCONTROLSMANAGER_H
#define CTCONTROLSMANAGER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class CtControlInformation;

// The process-wide registry of parameter controls: found by listing label (read
// and import) and by command line (write confirmation), and the one place that
// knows which parameters changed.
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

    // What a Write sends and what it leaves out.
    struct Changes
    {
        // One setting line per changed parameter of the current device type whose value may
        // be sent, in registration order.
        QStringList lines;
        // The changed parameters whose value may not be sent, in registration order.
        QVector<Refusal> refused;
    };

    static CtControlsManager *getInstance();

    // Takes the registration for the rest of the process.
    void addControlInformation(CtControlInformation *information);

    // The control of the catalogue parameter the listing label names
    // (CtParameterCatalogue::findByLabel); null when none is registered.
    CtControlInformation *findControlByLabel(const QString &label) const;
    // The control of the catalogue parameter with this key; null when none is registered.
    CtControlInformation *findControlByKey(const QString &key) const;
    // The control a setting line belongs to: the control of the catalogue parameter whose
    // prefix is the longest start of the line (CtParameterCatalogue::findByCommandLine), so
    // that a value holding "," or "=" still finds its own control.
    CtControlInformation *findControlByLine(const QString &line) const;

    // Every registration, in registration order (the write order).
    const QList<CtControlInformation *> &controls() const { return m_controls; }

    Changes collectChanges() const;
    // The lines of collectChanges: what a Write sends.
    QStringList getChangedAtCommands() const;

private:
    CtControlsManager() = default;

    QList<CtControlInformation *> m_controls;
    QHash<QString, CtControlInformation *> m_controlsByKey;
};

#endif // CTCONTROLSMANAGER_H
