/*
 * Builds an event, fills it with a listing, value changes and an outcome, and converts it to JSON
 * and back. begin() stamps the event, the caller adds what happened, and finish() settles the
 * result. secretOf() decides by the catalogue which listing lines are secrets; setListing() uses
 * it to blank them and listingWithSecretsFrom() to fill them in again from a unit's current lines.
 * The texts for faces, kinds and results are stored as they stand, so changing one parts new
 * events from those already recorded.
 */
#include "CtRecordEvent.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSysInfo>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

#include "CtProtocol.h"

namespace {
// The environment's name wins; the account of the effective user id is asked only when USER is
// unset or empty. The entry belongs to the C library and a later call may overwrite it, so the
// name is copied out at once.
QString userName()
{
    const QString fromEnvironment = qEnvironmentVariable("USER");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const passwd *entry = getpwuid(geteuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The label of a listing line, without its colon; the whole line when it has none.
QString labelOf(const QString &line)
{
    return line.section(QLatin1Char(':'), 0, 0);
}

// The catalogue entry of a secret's line, or null for a line without a colon, with an unknown
// label or with a parameter that is not secret. The colon is asked for first because labelOf()
// returns a line without one whole, and a bare label could then count as a secret.
const CtParameterCatalogue::Parameter *secretOf(const QString &line)
{
    if (!line.contains(QLatin1Char(':'))) {
        return nullptr;
    }
    const CtParameterCatalogue::Parameter *parameter =
        CtParameterCatalogue::findByLabel(labelOf(line));
    return parameter != nullptr && parameter->secret ? parameter : nullptr;
}

QJsonArray changesToJson(const QVector<CtRecordEvent::Change> &changes)
{
    QJsonArray array;
    for (const CtRecordEvent::Change &change : changes) {
        QJsonObject object{{QStringLiteral("parameter"), change.parameter},
                           {QStringLiteral("before"), change.before},
                           {QStringLiteral("after"), change.after}};
        // The key is written for a secret only; fromJson() reads a missing key as an empty string,
        // so the difference survives the round trip.
        if (!change.secretState.isEmpty()) {
            object.insert(QStringLiteral("secret"), change.secretState);
        }
        array.append(object);
    }
    return array;
}
} // namespace

QString CtRecordEvent::unknownImei()
{
    return QStringLiteral("unknown");
}

QString CtRecordEvent::secretChanged()
{
    return QStringLiteral("changed");
}

QString CtRecordEvent::secretUnchanged()
{
    return QStringLiteral("unchanged");
}

CtRecordEvent CtRecordEvent::begin(const QString &face, const QString &kind, const QString &port)
{
    CtRecordEvent event;
    event.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    event.timeUtc = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    event.station = QSysInfo::machineHostName();
    event.user = userName();
    event.toolVersion = QStringLiteral(CONFIGTOOL_VERSION);
    event.face = face;
    event.port = port;
    event.imei = unknownImei();
    event.kind = kind;
    // An event starts as failed, so one that never reaches finish() is not taken for a success.
    event.result = failedResult();
    return event;
}

QString CtRecordEvent::windowFace()
{
    return QStringLiteral("window");
}

QString CtRecordEvent::commandLineFace()
{
    return QStringLiteral("cli");
}

QString CtRecordEvent::readKind()
{
    return QStringLiteral("read");
}

QString CtRecordEvent::backupKind()
{
    return QStringLiteral("backup");
}

QString CtRecordEvent::writeKind()
{
    return QStringLiteral("write");
}

QString CtRecordEvent::importKind()
{
    return QStringLiteral("import");
}

QString CtRecordEvent::deviceLogKind()
{
    return QStringLiteral("device log");
}

QString CtRecordEvent::operationKind()
{
    return QStringLiteral("operation");
}

QString CtRecordEvent::doneResult()
{
    return QStringLiteral("done");
}

QString CtRecordEvent::refusedResult()
{
    return QStringLiteral("refused");
}

QString CtRecordEvent::failedResult()
{
    return QStringLiteral("failed");
}

void CtRecordEvent::setListing(const QStringList &lines)
{
    listing.clear();
    for (const QString &line : lines) {
        // The colon stays on a secret's line because secretOf() needs it to recognise the line
        // again in listingWithSecretsFrom(). For a secret labelled "Label", the line "Label:abc"
        // is kept as "Label:".
        listing << (secretOf(line) != nullptr ? labelOf(line) + QLatin1Char(':') : line);
    }
    deviceType = deviceTypeOf(lines);
}

QString CtRecordEvent::deviceTypeOf(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (labelOf(line).trimmed() == CtProtocol::deviceTypeLabel()) {
            // Everything after the first colon counts, so the value may hold colons itself: " a:b"
            // after the label's colon gives "a:b".
            return line.section(QLatin1Char(':'), 1).trimmed();
        }
    }
    return QString();
}

void CtRecordEvent::addChange(const CtParameterCatalogue::Parameter &parameter,
                              const QString &before, const QString &after)
{
    Change change;
    change.parameter = CtParameterCatalogue::withoutClosingColon(parameter.listingLabel).trimmed();
    if (parameter.secret) {
        // The two values are only compared here; before and after stay empty in the row.
        change.secretState = before == after ? secretUnchanged() : secretChanged();
    } else {
        change.before = before;
        change.after = after;
    }
    changes << change;
}

void CtRecordEvent::setImei(const QString &value)
{
    imei = value.isEmpty() ? unknownImei() : value;
}

void CtRecordEvent::finish(const QString &failure)
{
    result = failure.isEmpty() ? doneResult() : failedResult();
    reason = failure;
}

QJsonObject CtRecordEvent::toJson() const
{
    // fromJson() looks up these same keys, and queue files on disk hold them, so a key renamed
    // here alone reads back as empty.
    return {{QStringLiteral("id"), uid},
            {QStringLiteral("time"), timeUtc},
            {QStringLiteral("station"), station},
            {QStringLiteral("user"), user},
            {QStringLiteral("version"), toolVersion},
            {QStringLiteral("face"), face},
            {QStringLiteral("port"), port},
            {QStringLiteral("deviceType"), deviceType},
            {QStringLiteral("imei"), imei},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("result"), result},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("changes"), changesToJson(changes)},
            {QStringLiteral("listing"), QJsonArray::fromStringList(listing)}};
}

CtRecordEvent CtRecordEvent::fromJson(const QJsonObject &object)
{
    CtRecordEvent event;
    event.uid = object.value(QStringLiteral("id")).toString();
    event.timeUtc = object.value(QStringLiteral("time")).toString();
    event.station = object.value(QStringLiteral("station")).toString();
    event.user = object.value(QStringLiteral("user")).toString();
    event.toolVersion = object.value(QStringLiteral("version")).toString();
    event.face = object.value(QStringLiteral("face")).toString();
    event.port = object.value(QStringLiteral("port")).toString();
    event.deviceType = object.value(QStringLiteral("deviceType")).toString();
    event.imei = object.value(QStringLiteral("imei")).toString();
    event.kind = object.value(QStringLiteral("kind")).toString();
    event.result = object.value(QStringLiteral("result")).toString();
    event.reason = object.value(QStringLiteral("reason")).toString();
    event.detail = object.value(QStringLiteral("detail")).toString();
    for (const QJsonValue &value : object.value(QStringLiteral("changes")).toArray()) {
        const QJsonObject change = value.toObject();
        // The braces fill Change in the order its members are declared, so that order and this
        // list must change together.
        event.changes << Change{change.value(QStringLiteral("parameter")).toString(),
                                change.value(QStringLiteral("before")).toString(),
                                change.value(QStringLiteral("after")).toString(),
                                change.value(QStringLiteral("secret")).toString()};
    }
    for (const QJsonValue &value : object.value(QStringLiteral("listing")).toArray()) {
        event.listing << value.toString();
    }
    return event;
}

QStringList CtRecordEvent::listingWithSecretsFrom(const QStringList &unitLines) const
{
    QStringList lines;
    for (const QString &line : listing) {
        if (!isSecretLine(line)) {
            lines << line;
            continue;
        }
        QString filled = line;
        // Labels must match exactly, and the first match wins. Without one the line goes out as
        // recorded, its label and colon with no value.
        for (const QString &unitLine : unitLines) {
            if (isSecretLine(unitLine) && labelOf(unitLine) == labelOf(line)) {
                filled = unitLine;
                break;
            }
        }
        lines << filled;
    }
    return lines;
}

bool CtRecordEvent::isSecretLine(const QString &line)
{
    return secretOf(line) != nullptr;
}
