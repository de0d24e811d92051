#include "CtControlsManager.h"

#include "CtCommandValue.h"
#include "CtControlInformation.h"
#include "CtSettingLine.h"
#include "PxLogCategories.h"

CtControlsManager *CtControlsManager::getInstance()
{
    static CtControlsManager *instance = new CtControlsManager();
    return instance;
}

// A later registration of the same parameter replaces the earlier one in the lookups; both
// stay in the write scan.
void CtControlsManager::addControlInformation(CtControlInformation *information)
{
    m_controls.append(information);
    const QString &key = information->getParameter().key;
    m_controlsByKey.insert(key, information);
    qCDebug(lcModel) << Q_FUNC_INFO << key;
}

CtControlInformation *CtControlsManager::findControlByLabel(const QString &label) const
{
    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
    return parameter ? findControlByKey(parameter->key) : nullptr;
}

CtControlInformation *CtControlsManager::findControlByKey(const QString &key) const
{
    return m_controlsByKey.value(key, nullptr);
}

CtControlInformation *CtControlsManager::findControlByLine(const QString &line) const
{
    const CtParameterCatalogue::Parameter *parameter =
        CtParameterCatalogue::findByCommandLine(line);
    return parameter ? findControlByKey(parameter->key) : nullptr;
}

CtControlsManager::Changes CtControlsManager::collectChanges() const
{
    Changes changes;
    for (CtControlInformation *information : m_controls) {
        if (!information->isValueChanged()) {
            continue;
        }
        QString line;
        if (CtSettingLine::composeSendable(information->getCommand(),
                                           information->getCurrentValue(), &line)) {
            changes.lines.append(line);
        } else {
            changes.refused.append(
                {information, CtCommandValue::refusalText(information->getScreenLabel())});
        }
    }
    return changes;
}

QStringList CtControlsManager::getChangedAtCommands() const
{
    return collectChanges().lines;
}
