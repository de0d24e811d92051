/*
 * Holds one value per parameter label, starting from factory defaults that the state file may then
 * override. Changes through setValue() and restoreFactoryDefaults() rewrite the whole file in
 * listing order; with an empty path everything stays in memory.
 */
#include "UnitState.h"

#include "UnitParameterTable.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

UnitState::UnitState(UnitParameter::Model model, const QString &statePath)
    : m_unitModel(model), m_path(statePath),
      m_unitParameters(UnitParameterTable::parametersOf(model))
{
    for (const UnitParameter &parameter : m_unitParameters)
        m_values.insert(parameter.label, parameter.factoryDefault);
}

bool UnitState::load()
{
    if (m_path.isEmpty())
        return true;
    if (QFile::exists(m_path)) {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (QByteArray line : file.readAll().split('\n'))
            takeLine(line);
    }
    // The file shows every value from the start, not only those changed since.
    save();
    return true;
}

void UnitState::takeLine(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    // Values may hold ":" themselves; only the first one ends the label.
    const int colon = line.indexOf(':');
    if (colon < 0)
        return;
    const QByteArray label = line.left(colon);
    // Labels the model does not list are ignored, so m_values keeps exactly the model's labels. If
    // a label comes twice, the later line wins.
    if (m_values.contains(label))
        m_values.insert(label, line.mid(colon + 1));
}

const UnitParameter *UnitState::parameterForLine(const QByteArray &line) const
{
    const QByteArray upperLine = line.toUpper();
    const UnitParameter *found = nullptr;
    for (const UnitParameter &parameter : m_unitParameters) {
        // The longest matching prefix wins, so a short prefix cannot hide a longer one that begins
        // with it; on equal length the earlier parameter stays. The result points into
        // m_unitParameters.
        if (upperLine.startsWith(parameter.prefix.toUpper()) &&
            (!found || parameter.prefix.size() > found->prefix.size()))
            found = &parameter;
    }
    return found;
}

void UnitState::setValue(const QByteArray &label, const QByteArray &value)
{
    m_values.insert(label, value);
    save();
}

void UnitState::restoreFactoryDefaults()
{
    for (const UnitParameter &parameter : m_unitParameters)
        m_values.insert(parameter.label, parameter.factoryDefault);
    save();
}

void UnitState::save() const
{
    if (m_path.isEmpty())
        return;
    // QSaveFile replaces the target only on commit(), so a failed write leaves the previous file
    // whole. The failure is just logged: the new value still holds in memory.
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        for (const UnitParameter &parameter : m_unitParameters)
            file.write(parameter.label + ':' + m_values.value(parameter.label) + '\n');
        if (file.commit())
            return;
    }
    qWarning().noquote() << "rx3xx-sim: cannot write the state file" << m_path
                         << file.errorString();
}
