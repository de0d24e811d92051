/*
 * Looks up parameter entries by listing label in the window's shared controls manager and narrows
 * the control of an entry to the kind of row asked for.
 */
#include "Registry.h"

#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

CtControlInformation *Registry::parameter(const QString &listingLabel)
{
    return CtControlsManager::getInstance()->findControlByLabel(listingLabel);
}

PxLabelAndComboBox *Registry::combo(const QString &listingLabel)
{
    CtControlInformation *information = parameter(listingLabel);
    // qobject_cast gives null for a row of another class, so a caller tests one pointer for both
    // cases.
    return information == nullptr ? nullptr
                                  : qobject_cast<PxLabelAndComboBox *>(information->getControl());
}

PxLabelAndLineEdit *Registry::edit(const QString &listingLabel)
{
    CtControlInformation *information = parameter(listingLabel);
    return information == nullptr ? nullptr
                                  : qobject_cast<PxLabelAndLineEdit *>(information->getControl());
}
