#include "CtControlsManager.h"

#include "CtCommandValue.h"
#include "CtControlInformation.h"
#include "CtProtocol.h"
#include "CtSettingLine.h"
#include "PxLogCategories.h"

namespace {
const QString LineEnd = CtProtocol::lineEnd();
}

CtControlsManager *CtControlsManager::getInstance()
{
    static CtControlsManager *instance = new CtControlsManager();
    return instance;
}

// A later registration under the same label or command replaces the earlier one
// in the lookups; both stay in the write scan.
void CtControlsManager::addControlInformation(CtControlInformation *information)
{
    m_controls.append(information);
    m_controlsByLabel.insert(information->getLabel().toUpper(), information);
    const QString commandKey = information->getAtCommand(LineEnd).toUpper();
    m_controlsByCommand.insert(commandKey, information);
    if (const CtParameterCatalogue::Parameter *parameter = information->getParameter()) {
        m_controlsByKey.insert(parameter->key, information);
    }
    qCDebug(lcModel) << Q_FUNC_INFO << commandKey;
}

CtControlInformation *CtControlsManager::findControlByLabel(const QString &label) const
{
    return find(m_controlsByLabel, label);
}

CtControlInformation *CtControlsManager::findControlByCommand(const QString &command) const
{
    return find(m_controlsByCommand, command);
}

CtControlInformation *CtControlsManager::findControlByLine(const QString &line) const
{
    const CtParameterCatalogue::Parameter *parameter =
        CtParameterCatalogue::findByCommandLine(line);
    return parameter ? m_controlsByKey.value(parameter->key, nullptr) : nullptr;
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

CtControlInformation *CtControlsManager::find(const QMap<QString, CtControlInformation *> &map,
                                              const QString &key)
{
    const QString upper = key.toUpper();
    auto found = map.constFind(upper);
    if (found != map.constEnd()) {
        return found.value();
    }
    return map.value(upper + QLatin1Char(':'), nullptr);
}
