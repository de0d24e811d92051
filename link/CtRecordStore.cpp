#include "CtRecordStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <iterator>

namespace {
// Each store has a connection of its own: Qt SQL connections belong to one thread.
QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("rx3xx-record-%1").arg(counter.fetchAndAddRelaxed(1));
}

// How long a SQLite write waits for another writer (another station process) before the
// event goes to the queue instead.
const int sqliteBusyMs = 1500;

// One list of statements per version step: steps[n] takes a database of version n to n + 1.
// A step only adds: a database written by an older build keeps every event.
const QStringList &createStatements()
{
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE record_schema (version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO record_schema (version) VALUES (1)"),
        QStringLiteral("CREATE TABLE events (event_uid TEXT PRIMARY KEY, at_utc TEXT NOT NULL, "
                       "station TEXT NOT NULL, user_name TEXT NOT NULL, tool_version TEXT NOT "
                       "NULL, face TEXT NOT NULL, port TEXT NOT NULL, device_type TEXT NOT NULL, "
                       "imei TEXT NOT NULL, kind TEXT NOT NULL, result TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE changes (event_uid TEXT NOT NULL, position INTEGER NOT NULL, "
                       "parameter TEXT NOT NULL, before_value TEXT NOT NULL, after_value TEXT "
                       "NOT NULL, secret_state TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE listings (event_uid TEXT NOT NULL, position INTEGER NOT "
                       "NULL, line TEXT NOT NULL)"),
    };
    return statements;
}

const QStringList &versionTwoStatements()
{
    static const QStringList statements = {
        QStringLiteral("ALTER TABLE events ADD COLUMN reason TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE events ADD COLUMN detail TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("CREATE INDEX events_by_imei ON events (imei, at_utc)"),
        QStringLiteral("CREATE INDEX changes_by_event ON changes (event_uid)"),
        QStringLiteral("CREATE INDEX listings_by_event ON listings (event_uid)"),
        QStringLiteral("UPDATE record_schema SET version = 2"),
    };
    return statements;
}

// An empty text, not NULL: Qt binds a null QString as NULL.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString errorOf(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? CtRecordStore::tr("unknown database error") : text;
}
} // namespace

CtRecordStore::CtRecordStore() : m_connection(newConnectionName()) {}

CtRecordStore::~CtRecordStore()
{
    close();
}

bool CtRecordStore::open(const CtRecordTarget &target, QString *problem)
{
    close();
    m_postgresql = target.kind == CtRecordTarget::Postgresql;
    const bool opened =
        m_postgresql ? openPostgresql(target, problem) : openSqlite(target, problem);
    if (!opened || !migrate(problem)) {
        close();
        return false;
    }
    return true;
}

bool CtRecordStore::isOpen() const
{
    return QSqlDatabase::contains(m_connection) &&
           QSqlDatabase::database(m_connection, false).isOpen();
}

void CtRecordStore::close()
{
    if (!QSqlDatabase::contains(m_connection)) {
        return;
    }
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// The file is created owner-only before SQLite first opens it: it holds the units' values.
bool CtRecordStore::openSqlite(const CtRecordTarget &target, QString *problem)
{
    const QString folder = QFileInfo(target.sqliteFile).absolutePath();
    if (!QDir().mkpath(folder)) {
        *problem = tr("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QFile file(target.sqliteFile);
    if (!file.exists() && !file.open(QIODevice::WriteOnly)) {
        *problem = file.errorString();
        return false;
    }
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(target.sqliteFile);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sqliteBusyMs));
    if (!database.open()) {
        *problem = errorOf(database.lastError());
        return false;
    }
    QSqlQuery journal(database);
    if (!journal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !journal.next() ||
        journal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        *problem = tr("the WAL journal cannot be set: %1").arg(errorOf(journal.lastError()));
        return false;
    }
    return exec(QStringLiteral("PRAGMA synchronous=NORMAL"), problem);
}

bool CtRecordStore::openPostgresql(const CtRecordTarget &target, QString *problem)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *problem = tr("Qt's PostgreSQL driver (QPSQL) is not installed");
        return false;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    database.setHostName(target.host);
    if (target.port > 0) {
        database.setPort(target.port);
    }
    database.setUserName(target.user);
    database.setDatabaseName(target.database);
    database.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (!database.open()) {
        *problem = errorOf(database.lastError());
        return false;
    }
    return true;
}

int CtRecordStore::schemaVersion()
{
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    if (!database.tables().contains(QStringLiteral("record_schema"))) {
        return 0;
    }
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT version FROM record_schema")) || !query.next()) {
        return 0;
    }
    return query.value(0).toInt();
}

// Several stations may open the database at once: the steps run in one transaction that
// holds the database's write lock (SQLite) or an advisory lock (PostgreSQL), and the version
// is read again under it.
bool CtRecordStore::migrate(QString *problem)
{
    if (!begin(problem)) {
        return false;
    }
    if (m_postgresql && !exec(QStringLiteral("SELECT pg_advisory_xact_lock(3300327)"), problem)) {
        exec(QStringLiteral("ROLLBACK"), problem);
        return false;
    }
    const int version = schemaVersion();
    QStringList steps;
    if (version < 1) {
        steps << createStatements();
    }
    if (version < 2) {
        steps << versionTwoStatements();
    }
    if (version > SchemaVersion) {
        exec(QStringLiteral("ROLLBACK"), problem);
        *problem = tr("the record's schema is version %1, newer than this tool's %2")
                       .arg(version)
                       .arg(SchemaVersion);
        return false;
    }
    for (const QString &statement : qAsConst(steps)) {
        if (!exec(statement, problem)) {
            QString ignored;
            exec(QStringLiteral("ROLLBACK"), &ignored);
            return false;
        }
    }
    return exec(QStringLiteral("COMMIT"), problem);
}

bool CtRecordStore::exec(const QString &statement, QString *problem)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement)) {
        return true;
    }
    *problem = errorOf(query.lastError());
    return false;
}

// SQLite takes its write lock at once, so a busy database shows here rather than half-way.
bool CtRecordStore::begin(QString *problem)
{
    return exec(m_postgresql ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"),
                problem);
}

bool CtRecordStore::write(const CtRecordEvent &event, QString *problem)
{
    if (!isOpen()) {
        *problem = tr("the record is not open");
        return false;
    }
    if (!begin(problem)) {
        return false;
    }
    if (!writeRows(event, problem)) {
        QString ignored;
        exec(QStringLiteral("ROLLBACK"), &ignored);
        return false;
    }
    return exec(QStringLiteral("COMMIT"), problem);
}

bool CtRecordStore::writeRows(const CtRecordEvent &event, QString *problem)
{
    const QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "INSERT INTO events (event_uid, at_utc, station, user_name, tool_version, face, port, "
        "device_type, imei, kind, result, reason, detail) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?) ON CONFLICT (event_uid) DO NOTHING"));
    for (const QString &value :
         {event.uid, event.timeUtc, event.station, event.user, event.toolVersion, event.face,
          event.port, event.deviceType, event.imei, event.kind, event.result, event.reason,
          event.detail}) {
        query.addBindValue(text(value));
    }
    if (!query.exec()) {
        *problem = errorOf(query.lastError());
        return false;
    }
    // Delivered before: its rows are there already.
    if (query.numRowsAffected() == 0) {
        return true;
    }
    QSqlQuery change(database);
    change.prepare(QStringLiteral("INSERT INTO changes (event_uid, position, parameter, "
                                  "before_value, after_value, secret_state) VALUES (?, ?, ?, ?, "
                                  "?, ?)"));
    for (int i = 0; i < event.changes.size(); ++i) {
        const CtRecordEvent::Change &row = event.changes.at(i);
        change.addBindValue(event.uid);
        change.addBindValue(i);
        change.addBindValue(text(row.parameter));
        change.addBindValue(text(row.before));
        change.addBindValue(text(row.after));
        change.addBindValue(text(row.secretState));
        if (!change.exec()) {
            *problem = errorOf(change.lastError());
            return false;
        }
    }
    QSqlQuery line(database);
    line.prepare(
        QStringLiteral("INSERT INTO listings (event_uid, position, line) VALUES (?, ?, ?)"));
    for (int i = 0; i < event.listing.size(); ++i) {
        line.addBindValue(event.uid);
        line.addBindValue(i);
        line.addBindValue(text(event.listing.at(i)));
        if (!line.exec()) {
            *problem = errorOf(line.lastError());
            return false;
        }
    }
    return true;
}

bool CtRecordStore::events(const QString &imei, const QString &sinceUtc,
                           QVector<CtRecordEvent> *found, QString *problem)
{
    found->clear();
    if (!isOpen()) {
        *problem = tr("the record is not open");
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "SELECT event_uid, at_utc, station, user_name, tool_version, face, port, device_type, "
        "imei, kind, result, reason, detail FROM events WHERE (CAST(? AS TEXT) = '' OR imei = ?) "
        "AND at_utc "
        ">= ? ORDER BY at_utc DESC, event_uid DESC"));
    query.addBindValue(text(imei));
    query.addBindValue(text(imei));
    query.addBindValue(text(sinceUtc));
    if (!query.exec()) {
        *problem = errorOf(query.lastError());
        return false;
    }
    while (query.next()) {
        CtRecordEvent event;
        QString *const fields[] = {
            &event.uid,    &event.timeUtc, &event.station,    &event.user, &event.toolVersion,
            &event.face,   &event.port,    &event.deviceType, &event.imei, &event.kind,
            &event.result, &event.reason,  &event.detail};
        for (int i = 0; i < int(std::size(fields)); ++i) {
            *fields[i] = query.value(i).toString();
        }
        found->append(event);
    }
    for (CtRecordEvent &event : *found) {
        if (!readDetails(&event, problem)) {
            return false;
        }
    }
    return true;
}

bool CtRecordStore::readDetails(CtRecordEvent *event, QString *problem)
{
    const QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery changes(database);
    changes.prepare(QStringLiteral("SELECT parameter, before_value, after_value, secret_state "
                                   "FROM changes WHERE event_uid = ? ORDER BY position"));
    changes.addBindValue(event->uid);
    if (!changes.exec()) {
        *problem = errorOf(changes.lastError());
        return false;
    }
    while (changes.next()) {
        event->changes << CtRecordEvent::Change{
            changes.value(0).toString(), changes.value(1).toString(), changes.value(2).toString(),
            changes.value(3).toString()};
    }
    QSqlQuery lines(database);
    lines.prepare(
        QStringLiteral("SELECT line FROM listings WHERE event_uid = ? ORDER BY position"));
    lines.addBindValue(event->uid);
    if (!lines.exec()) {
        *problem = errorOf(lines.lastError());
        return false;
    }
    while (lines.next()) {
        event->listing << lines.value(0).toString();
    }
    return true;
}
