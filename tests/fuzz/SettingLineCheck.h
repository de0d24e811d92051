#ifndef SETTINGLINECHECK_H
#define SETTINGLINECHECK_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "CtImportSelection.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"
#include "CtSettingLine.h"

// Every line the tool would send for a value, whichever way the value came (typed into a
// control, read from one unit's listing and written to another, imported from a file), is the
// parameter's prefix and the trimmed value with exactly one CR LF, at its end.
namespace SettingLineCheck {

// Empty when the line is the parameter's setting line for the value, otherwise what is wrong.
inline QString lineFailure(const CtParameterCatalogue::Parameter &parameter, const QString &value,
                           const QString &line, const char *route)
{
    const QString body = line.left(line.size() - 2);
    if (!line.endsWith(QStringLiteral("\r\n")) || body.contains(QLatin1Char('\r')) ||
        body.contains(QLatin1Char('\n'))) {
        return QStringLiteral("%1 line \"%2\" for %3 does not end in its only CR LF")
            .arg(QLatin1String(route), line, parameter.key);
    }
    if (body != parameter.commandPrefix + value.trimmed()) {
        return QStringLiteral("%1 line \"%2\" for %3 does not carry the value \"%4\"")
            .arg(QLatin1String(route), line, parameter.key, value);
    }
    return QString();
}

inline QString failureOfLines(const CtParameterCatalogue::Parameter &parameter,
                              const QString &value, const QStringList &lines, const char *route)
{
    for (const QString &line : lines) {
        const QString failure = lineFailure(parameter, value, line, route);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return QString();
}

// The value typed into the parameter's control of a unit that read an empty value.
inline QString typedFailure(const CtParameterCatalogue::Parameter &parameter, const QString &value)
{
    QString line;
    if (CtSettingLine::composeSendable(parameter.commandPrefix, value, &line)) {
        const QString failure = lineFailure(parameter, value, line, "composed");
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    CtParameterValues values;
    values.readListing(QStringLiteral("Device Type:RX-300\r\n"));
    values.setCurrent(parameter.key, value);
    return failureOfLines(parameter, value, values.changes().lines, "typed");
}

// The value as one unit's listing holds it, written to another unit that holds something else.
inline QString listedFailure(const CtParameterCatalogue::Parameter &parameter, const QString &value)
{
    CtParameterValues source;
    source.readListing(parameter.listingLabel + value + QStringLiteral("\r\n"));
    const QString listed = source.current(parameter.key);
    CtParameterValues target;
    target.readListing(QStringLiteral("Device Type:RX-300\r\n"));
    target.setCurrent(parameter.key, listed);
    return failureOfLines(parameter, listed, target.changes().lines, "listed");
}

// The value in a file imported into a unit whose listing holds something else.
inline QString importedFailure(const CtParameterCatalogue::Parameter &parameter,
                               const QString &value)
{
    const QString label = parameter.listingLabel;
    const CtImportSelection::Selection selection =
        CtImportSelection::differingLines({label + value}, {label + value + QStringLiteral("~")});
    for (const CtImportSelection::Change &change : selection.changes) {
        const QString failure = lineFailure(*change.parameter, value, change.line, "imported");
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return QString();
}

// The first input byte picks the parameter, the rest is the value as UTF-8.
inline QString failureOf(const QByteArray &input)
{
    if (input.isEmpty()) {
        return QString();
    }
    const QVector<CtParameterCatalogue::Parameter> &all = CtParameterCatalogue::all();
    const CtParameterCatalogue::Parameter &parameter =
        all.at(static_cast<unsigned char>(input.at(0)) % all.size());
    const QString value = QString::fromUtf8(input.mid(1));
    for (QString (*route)(const CtParameterCatalogue::Parameter &, const QString &) :
         {&typedFailure, &listedFailure, &importedFailure}) {
        const QString failure = route(parameter, value);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return QString();
}

} // namespace SettingLineCheck

#endif // SETTINGLINECHECK_H
