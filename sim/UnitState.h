#ifndef UNITSTATE_H
#define UNITSTATE_H

#include "UnitParameter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The values the unit holds for its model's parameters, optionally kept in a state file of
// listing lines ("label:value", one per line) that is read at start and rewritten after every
// accepted change.
class UnitState
{
public:
    UnitState(UnitParameter::Model model, const QString &statePath);

    // Reads the state file when there is one, then writes it with every value; false when it
    // exists but cannot be read.
    bool load();

    UnitParameter::Model model() const { return m_unitModel; }
    const QList<UnitParameter> &parameters() const { return m_unitParameters; }
    QByteArray value(const QByteArray &label) const { return m_values.value(label); }

    // The parameter whose setting prefix starts the line (ignoring letter case), or nullptr.
    const UnitParameter *parameterForLine(const QByteArray &line) const;

    void setValue(const QByteArray &label, const QByteArray &value);
    void restoreFactoryDefaults();

private:
    void takeLine(QByteArray line);
    void save() const;

    UnitParameter::Model m_unitModel;
    QString m_path;
    QList<UnitParameter> m_unitParameters;
    QHash<QByteArray, QByteArray> m_values;
};

#endif // UNITSTATE_H
