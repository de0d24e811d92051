#ifndef CTCLIPARAMETERREPORT_H
#define CTCLIPARAMETERREPORT_H

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "CtParameterCatalogue.h"

// What show prints of a unit's listing, as text or as JSON, and the facts read off a listing:
// its device type, a parameter's value. Secrets are masked unless asked for.
class CtCliParameterReport
{
    Q_DECLARE_TR_FUNCTIONS(CtCliParameterReport)

public:
    // The listing's "Device Type" value; empty when it names none.
    static QString deviceType(const QStringList &lines);
    // The value of the parameter as the listing gives it, trimmed; empty when it is not listed.
    static QString listedValue(const QStringList &lines,
                               const CtParameterCatalogue::Parameter &parameter);

    // One line for the device type, then one for each catalogued parameter in listing order:
    // on-screen label, listing label, value.
    static QStringList textLines(const QStringList &lines, bool showSecrets);
    // {"port", "deviceType", "parameters": [{"label", "prefix", "text", "secret", "value",
    // "valueText"}, ...]}, the labels without their colons, the texts in English; a list's
    // "valueText" is the English text of the item its value is, null for a value no item
    // carries; a line edit has no "valueText".
    static QJsonObject json(const QString &port, const QStringList &lines, bool showSecrets);

    // The value as it may be shown: a secret's is masked unless showSecrets.
    static QString shownValue(const CtParameterCatalogue::Parameter &parameter,
                              const QString &value, bool showSecrets);
    // The listing label without its colon.
    static QString bareLabel(const CtParameterCatalogue::Parameter &parameter);

private:
    static QString withoutColon(const QString &label);
    struct Entry
    {
        const CtParameterCatalogue::Parameter *parameter;
        QString value;
    };
    static QJsonValue itemTextOf(const CtParameterCatalogue::Parameter &parameter,
                                 const QString &value, int deviceTypeIndex);
    static QString englishText(const CtParameterCatalogue::Parameter &parameter);
    static QVector<Entry> catalogued(const QStringList &lines);
};

#endif // CTCLIPARAMETERREPORT_H
