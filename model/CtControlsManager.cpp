/*
 * Keeps the parameter controls in step with the values the window shows. Lookups by label or
 * setting line first resolve to a catalogue parameter and then go through its key, so they share
 * the result of findControlByKey(). Signals from CtShownValues drive the rest: a taken value
 * refreshes the controls of its key, and a switch unbinds the controls first and binds them to the
 * new values afterwards.
 */
#include "CtControlsManager.h"

#include "CtCommandValue.h"
#include "CtControlInformation.h"
#include "CtParameterValues.h"
#include "CtShownValues.h"
#include "PxLogCategories.h"

CtControlsManager *CtControlsManager::getInstance()
{
    static CtControlsManager *instance = new CtControlsManager();
    return instance;
}

CtControlsManager::CtControlsManager()
{
    // The connections are made on the first getInstance() call, so signals sent before it reach no
    // control.
    CtShownValues *shown = CtShownValues::getInstance();
    connect(shown, &CtShownValues::sigValueTaken, this, &CtControlsManager::onValueTaken);
    connect(shown, &CtShownValues::sigAboutToSwitch, this, &CtControlsManager::onAboutToSwitch);
    connect(shown, &CtShownValues::sigSwitched, this, &CtControlsManager::onSwitched);
}

void CtControlsManager::addControlInformation(const CtParameterCatalogue::Parameter &parameter,
                                              PxBaseWidget *control)
{
    // Nothing here deletes this object, so pointers handed out by the find methods stay valid even
    // after the widget is gone.
    auto *information =
        new CtControlInformation(parameter, control, CtShownValues::getInstance()->values());
    m_controlsByKey[parameter.key].append(information);
    qCDebug(lcModel) << Q_FUNC_INFO << parameter.key;
}

CtControlInformation *CtControlsManager::findControlByLabel(const QString &label) const
{
    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByLabel(label);
    return parameter ? findControlByKey(parameter->key) : nullptr;
}

CtControlInformation *CtControlsManager::findControlByKey(const QString &key) const
{
    const auto found = m_controlsByKey.constFind(key);
    // constLast() needs a non-empty list; that holds because an entry is created only by the
    // append in addControlInformation(). With a page built twice, the second control is the one
    // returned.
    return found == m_controlsByKey.constEnd() ? nullptr : found->constLast();
}

CtControlInformation *CtControlsManager::findControlByLine(const QString &line) const
{
    const CtParameterCatalogue::Parameter *parameter = CtParameterValues::parameterOfLine(line);
    return parameter ? findControlByKey(parameter->key) : nullptr;
}

// A refused parameter is named by the label its control shows.
CtControlsManager::Changes CtControlsManager::collectChanges() const
{
    const CtParameterValues::Changes valueChanges =
        CtShownValues::getInstance()->values()->changes();
    Changes changes;
    changes.lines = valueChanges.lines;
    for (const CtParameterCatalogue::Parameter *parameter : valueChanges.refused) {
        // Null when the parameter has no registered control; the refusal is still reported, under
        // the catalogue's text, so users of Refusal::control must check it.
        CtControlInformation *control = findControlByKey(parameter->key);
        const QString label =
            control ? control->getScreenLabel() : CtParameterCatalogue::screenText(*parameter);
        changes.refused.append({control, CtCommandValue::refusalText(label)});
    }
    return changes;
}

void CtControlsManager::onValueTaken(const QString &key)
{
    const auto found = m_controlsByKey.constFind(key);
    if (found == m_controlsByKey.constEnd()) {
        return;
    }
    // Earlier registrations are refreshed too, not just the latest; one whose widget was deleted
    // shows nothing and writes nothing back.
    for (CtControlInformation *control : *found) {
        control->showCurrentValue();
    }
}

// While the pages adapt to the other values' model, a list they refill must not set a value of
// either source.
void CtControlsManager::onAboutToSwitch()
{
    bindAll(nullptr);
}

void CtControlsManager::onSwitched()
{
    // Fetched anew here, because values() now gives the other source; binding also makes each
    // control show it.
    bindAll(CtShownValues::getInstance()->values());
}

void CtControlsManager::bindAll(CtParameterValues *values)
{
    for (const QList<CtControlInformation *> &controls : qAsConst(m_controlsByKey)) {
        for (CtControlInformation *control : controls) {
            control->bindTo(values);
        }
    }
}
