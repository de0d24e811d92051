#ifndef UNITPARAMETER_H
#define UNITPARAMETER_H

#include <QByteArray>
#include <QList>

// One parameter of the unit as it lists it for "AT+SHOW" and accepts it in a setting line.
class UnitParameter
{
public:
    enum Model
    {
        Rx300V = 0x1,
        Rx330V = 0x2,
        Rx300 = 0x4,
        AllModels = 0x7
    };

    // Text before the colon of the listing line, kept exactly (also a blank before the colon).
    QByteArray label;
    // Setting line prefix, matched ignoring letter case.
    QByteArray prefix;
    // The values a choice accepts; empty for free text.
    QList<QByteArray> choices;
    QByteArray factoryDefault;
    int models = AllModels;

    bool isChoice() const { return !choices.isEmpty(); }
    bool accepts(const QByteArray &value) const { return !isChoice() || choices.contains(value); }
    bool belongsTo(Model model) const { return (models & model) != 0; }
};

#endif // UNITPARAMETER_H
