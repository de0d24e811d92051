#ifndef CTRECORDEVENT_H
#define CTRECORDEVENT_H

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CtParameterCatalogue.h"

// One entry of the station's record: what was done to which unit, when, where, by whom and
// with what result, with the values it moved. Secrets never enter it: a secret's value in a
// listing is dropped and its change says only "changed" or "unchanged". An event travels as a
// value from the face that did the work to the record's writer, and as JSON through the local
// queue file and the history's output.
class CtRecordEvent
{
public:
    // The IMEI of a unit whose identity could not be read.
    static QString unknownImei();

    // What a secret's change row says instead of its values.
    static QString secretChanged();
    static QString secretUnchanged();

    struct Change
    {
        QString parameter; // the listing label, without its colon
        QString before;
        QString after;
        // secretChanged() or secretUnchanged() for a secret, whose values stay empty; empty
        // for any other parameter.
        QString secretState;
    };

    // A new event of this kind, stamped with the current time (UTC), this station's host
    // name, the user, the tool's version and a unique id; the IMEI unknown until it is set.
    static CtRecordEvent begin(const QString &face, const QString &kind, const QString &port);

    // The faces and the kinds, as they are stored.
    static QString windowFace();
    static QString commandLineFace();
    static QString readKind();
    static QString backupKind();
    static QString writeKind();
    static QString importKind();
    static QString deviceLogKind();
    static QString operationKind();
    static QString doneResult();
    static QString refusedResult();
    static QString failedResult();

    // The whole listing (the unit's reply split at its line ends), each secret's value left
    // out; the device type is taken from it.
    void setListing(const QStringList &lines);
    // The model a listing names; empty when it names none.
    static QString deviceTypeOf(const QStringList &lines);
    // One parameter's value before and after; a secret's values are not kept.
    void addChange(const CtParameterCatalogue::Parameter &parameter, const QString &before,
                   const QString &after);
    // An IMEI that is empty stays unknown.
    void setImei(const QString &imei);
    // done when no reason is given, failed with it otherwise.
    void finish(const QString &failure = QString());

    QJsonObject toJson() const;
    static CtRecordEvent fromJson(const QJsonObject &object);

    // The listing's lines as a parameter file holds them, each secret's value taken from
    // unitLines (the unit as it is now) when it lists the secret, left empty otherwise.
    QStringList listingWithSecretsFrom(const QStringList &unitLines) const;
    // Whether this listing line is a secret's, whose value the record does not hold.
    static bool isSecretLine(const QString &line);

    QString uid;
    QString timeUtc; // ISO 8601, milliseconds, "Z"
    QString station;
    QString user;
    QString toolVersion;
    QString face;
    QString port;
    QString deviceType;
    QString imei;
    QString kind;
    QString result;
    // Why it failed, or the refused lines.
    QString reason;
    // What it was about: the file, the operation's command and answer.
    QString detail;
    QVector<Change> changes;
    QStringList listing;
};

#endif // CTRECORDEVENT_H
