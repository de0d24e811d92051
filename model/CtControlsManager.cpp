#include "CtControlsManager.h"

#include <QDebug>

#include "CtControlInformation.h"

namespace {
const char *const LineEnd = "\r\n";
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
    const QString commandKey = information->getAtCommand(QString::fromLatin1(LineEnd)).toUpper();
    m_controlsByCommand.insert(commandKey, information);
    qDebug() << Q_FUNC_INFO << commandKey;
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
    QString text = line;
    if (text.endsWith(QLatin1String(LineEnd))) {
        text.chop(2);
    }
    for (int length = text.size(); length > 0; --length) {
        CtControlInformation *control = findControlByCommand(text.left(length) + LineEnd);
        if (control != nullptr) {
            return control;
        }
    }
    return nullptr;
}

QStringList CtControlsManager::getChangedAtCommands() const
{
    QStringList commands;
    for (const CtControlInformation *information : m_controls) {
        if (information->isValueChanged()) {
            commands.append(information->getAtCommand(QString::fromLatin1(LineEnd)));
        }
    }
    return commands;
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
