#ifndef POSTGRESSERVER_H
#define POSTGRESSERVER_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real PostgreSQL server of the test's own: initdb into a temporary folder, then pg_ctl
// start listening only on a socket in that folder, with password login for the one user
// "station" (PGPASSWORD gives it, as a station would have it in ~/.pgpass). Run as root, the
// server runs as the user "postgres" (or "nobody"), who owns the folder. Stopped and removed
// with this object.
class PostgresServer
{
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // Why no server can be made here (no initdb, no user to run it as); empty when one can.
    static QString unavailableReason();

    // initdb; false with the reason in problem().
    bool create();
    bool start();
    void stop();
    // Runs SQL through psql against the database; its output, rows as "a|b" lines.
    bool sql(const QString &database, const QString &statement, QString *output = nullptr);
    bool createDatabase(const QString &name);

    // The URL rx3xx-cli takes for the database.
    QString url(const QString &database) const;
    // PGPASSWORD=..., for the environment of a run.
    QString passwordVariable() const;
    QString dataFolder() const;
    QString problem() const { return m_problem; }

private:
    bool runTool(const QString &tool, const QStringList &arguments, QString *output = nullptr,
                 const QStringList &environment = QStringList());
    static QString binary(const QString &tool);
    static QString serverUser();

    QTemporaryDir m_root;
    QString m_problem;
    bool m_running = false;
};

#endif // POSTGRESSERVER_H
