#include "CtCliParameterReport.h"

#include <QJsonArray>

#include "CtDeviceModel.h"
#include "CtImportSelection.h"
#include "CtListingValues.h"
#include "CtProtocol.h"

namespace {
const QString maskedValue = QStringLiteral("********");
} // namespace

QString CtCliParameterReport::deviceType(const QStringList &lines)
{
    return CtImportSelection::listedValue(lines, CtProtocol::deviceTypeLabel());
}

QString CtCliParameterReport::listedValue(const QStringList &lines,
                                          const CtParameterCatalogue::Parameter &parameter)
{
    for (const Entry &entry : catalogued(lines)) {
        if (entry.parameter == &parameter) {
            return entry.value;
        }
    }
    return QString();
}

QStringList CtCliParameterReport::textLines(const QStringList &lines, bool showSecrets)
{
    const QVector<Entry> entries = catalogued(lines);
    int textWidth = 0;
    int labelWidth = 0;
    for (const Entry &entry : entries) {
        textWidth = qMax(textWidth,
                         withoutColon(CtParameterCatalogue::screenText(*entry.parameter)).size());
        labelWidth = qMax(labelWidth, bareLabel(*entry.parameter).size());
    }
    QStringList text{tr("Device Type: %1").arg(deviceType(lines))};
    for (const Entry &entry : entries) {
        text << QStringLiteral("%1  %2  %3")
                    .arg(withoutColon(CtParameterCatalogue::screenText(*entry.parameter)),
                         -textWidth)
                    .arg(bareLabel(*entry.parameter), -labelWidth)
                    .arg(shownValue(*entry.parameter, entry.value, showSecrets));
    }
    return text;
}

QJsonObject CtCliParameterReport::json(const QString &port, const QStringList &lines,
                                       bool showSecrets)
{
    QJsonArray parameters;
    const int model = CtDeviceModel::indexOf(deviceType(lines));
    for (const Entry &entry : catalogued(lines)) {
        QJsonObject object{
            {QStringLiteral("label"), bareLabel(*entry.parameter)},
            {QStringLiteral("prefix"), entry.parameter->commandPrefix},
            {QStringLiteral("text"), englishText(*entry.parameter)},
            {QStringLiteral("secret"), entry.parameter->secret},
            {QStringLiteral("value"), shownValue(*entry.parameter, entry.value, showSecrets)},
        };
        if (entry.parameter->kind == CtParameterCatalogue::ComboBox) {
            object.insert(QStringLiteral("valueText"),
                          itemTextOf(*entry.parameter, entry.value, model));
        }
        parameters.append(object);
    }
    return QJsonObject{{QStringLiteral("port"), port},
                       {QStringLiteral("deviceType"), deviceType(lines)},
                       {QStringLiteral("parameters"), parameters}};
}

QJsonValue CtCliParameterReport::itemTextOf(const CtParameterCatalogue::Parameter &parameter,
                                            const QString &value, int deviceTypeIndex)
{
    const auto item = CtParameterCatalogue::itemOf(parameter, value, deviceTypeIndex);
    return item ? QJsonValue(QString::fromUtf8(item->text)) : QJsonValue(QJsonValue::Null);
}

QString CtCliParameterReport::englishText(const CtParameterCatalogue::Parameter &parameter)
{
    const QString text = QString::fromUtf8(parameter.screenText);
    // Only some texts of a channel's parameters name the channel.
    const bool namesChannel = parameter.channel > 0 && text.contains(QLatin1String("%1"));
    return withoutColon(namesChannel ? text.arg(parameter.channel) : text);
}

QString CtCliParameterReport::shownValue(const CtParameterCatalogue::Parameter &parameter,
                                         const QString &value, bool showSecrets)
{
    return parameter.secret && !showSecrets ? maskedValue : value;
}

QString CtCliParameterReport::bareLabel(const CtParameterCatalogue::Parameter &parameter)
{
    return withoutColon(parameter.listingLabel);
}

// Labels end in a colon on the screen and in the listing, in the Chinese texts a full-width one.
QString CtCliParameterReport::withoutColon(const QString &label)
{
    return CtParameterCatalogue::withoutClosingColon(label);
}

// The listing's lines that name a catalogued parameter, each once, in listing order.
QVector<CtCliParameterReport::Entry> CtCliParameterReport::catalogued(const QStringList &lines)
{
    QVector<Entry> entries;
    for (const CtListingValues::Entry &listed : CtListingValues::entries(lines)) {
        const CtParameterCatalogue::Parameter *parameter =
            CtParameterCatalogue::findByLabel(listed.label);
        if (parameter != nullptr) {
            entries << Entry{parameter, listed.value};
        }
    }
    return entries;
}
