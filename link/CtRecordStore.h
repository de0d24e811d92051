#ifndef CTRECORDSTORE_H
#define CTRECORDSTORE_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include "CtRecordEvent.h"
#include "CtRecordTarget.h"

// The record's database, through Qt SQL: a SQLite file (QSQLITE: owner-only, WAL journal) or
// a PostgreSQL database (QPSQL). Its schema carries its version and is brought forward to
// the current one when the store opens, old events kept. Every value reaches the database as
// a bound parameter. A store is used on the thread that opened it only.
class CtRecordStore
{
    Q_DECLARE_TR_FUNCTIONS(CtRecordStore)

public:
    // The version of the schema this build writes.
    static constexpr int SchemaVersion = 2;

    CtRecordStore();
    ~CtRecordStore();
    CtRecordStore(const CtRecordStore &) = delete;
    CtRecordStore &operator=(const CtRecordStore &) = delete;

    // Opens the database and brings its schema forward; false with the reason.
    bool open(const CtRecordTarget &target, QString *problem);
    bool isOpen() const;
    void close();

    // Writes the event with its changes and listing, all or nothing; an event already there
    // (the same id, delivered again from the queue) is left as it is.
    bool write(const CtRecordEvent &event, QString *problem);

    // The unit's events (every unit's for an empty IMEI) at or after the time (ISO 8601
    // UTC, none for an empty one), newest first, each with its changes and listing.
    bool events(const QString &imei, const QString &sinceUtc, QVector<CtRecordEvent> *found,
                QString *problem);

    // The schema version the database holds; 0 for none.
    int schemaVersion();

private:
    bool openSqlite(const CtRecordTarget &target, QString *problem);
    bool openPostgresql(const CtRecordTarget &target, QString *problem);
    bool migrate(QString *problem);
    bool exec(const QString &statement, QString *problem);
    bool begin(QString *problem);
    bool writeRows(const CtRecordEvent &event, QString *problem);
    bool readDetails(CtRecordEvent *event, QString *problem);

    QString m_connection;
    bool m_postgresql = false;
};

#endif // CTRECORDSTORE_H
