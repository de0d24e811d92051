#ifndef REGISTRY_H
#define REGISTRY_H

#include <QString>

class CtControlInformation;
class PxLabelAndComboBox;
class PxLabelAndLineEdit;

// The window's parameter registry as the tests look into it: the entry of a parameter, found
// by its listing label, and the row that shows it. Each lookup is null when no such parameter
// is registered or its row is of the other kind.
class Registry
{
public:
    static CtControlInformation *parameter(const QString &listingLabel);
    static PxLabelAndComboBox *combo(const QString &listingLabel);
    static PxLabelAndLineEdit *edit(const QString &listingLabel);
};

#endif // REGISTRY_H
