/*
 * Makes and runs a throwaway database server by calling PostgreSQL's own command line tools. The
 * order is unavailableReason(), create(), start(), then sql() or createDatabase(), and stop(),
 * which the destructor also calls. Each tool goes through runTool(), which switches user when
 * needed and leaves the reason of a failure in m_problem. The data, the log and the socket all lie
 * under the one temporary folder, so removing it removes everything.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {
const QString user = QStringLiteral("station");
const QString password = QStringLiteral("bench-pw-7741");
// The server's socket sits in the data folder, whose path must stay short (108 bytes).
const QString rootTemplate = QStringLiteral("/tmp/rx3xx-pg-XXXXXX");

bool isRoot()
{
    return geteuid() == 0;
}
} // namespace

PostgresServer::PostgresServer() : m_root(rootTemplate) {}

PostgresServer::~PostgresServer()
{
    // The server has to be down before m_root is destroyed, which happens after this body and
    // deletes the data folder.
    stop();
}

// Debian keeps the tools of each version under /usr/lib/postgresql/<version>/bin.
QString PostgresServer::binary(const QString &tool)
{
    const QString found = QStandardPaths::findExecutable(tool);
    if (!found.isEmpty()) {
        return found;
    }
    const QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The folders come sorted by name and the first that holds the tool wins: with 14 and 16
    // installed, 14 is used. Since each tool is looked up in the same order, initdb and pg_ctl
    // come from one version when both are there.
    for (const QString &version : versions) {
        const QString path = QStringLiteral("/usr/lib/postgresql/%1/bin/%2").arg(version, tool);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return QString();
}

QString PostgresServer::serverUser()
{
    // PostgreSQL refuses to run as root, so an existing unprivileged account is picked, "postgres"
    // before "nobody". Empty when the system has neither.
    for (const char *name : {"postgres", "nobody"}) {
        if (getpwnam(name) != nullptr) {
            return QString::fromLatin1(name);
        }
    }
    return QString();
}

QString PostgresServer::unavailableReason()
{
    if (binary(QStringLiteral("initdb")).isEmpty() || binary(QStringLiteral("pg_ctl")).isEmpty()) {
        return QStringLiteral("no initdb or pg_ctl (install-deps.sh installs postgresql)");
    }
    if (isRoot() && (serverUser().isEmpty() ||
                     QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())) {
        return QStringLiteral("root without runuser or a user to run the server as");
    }
    return QString();
}

QString PostgresServer::dataFolder() const
{
    // Also the socket's folder. "/tmp/rx3xx-pg-" with six random characters and "/data" makes 25
    // characters, and "/.s.PGSQL.5432" at the default port brings the socket's path to 39.
    return m_root.filePath(QStringLiteral("data"));
}

QString PostgresServer::url(const QString &database) const
{
    // The part between "@" and "/" is empty, and the host parameter, starting with "/", names a
    // socket folder instead of a machine. The password is left out: passwordVariable() gives it.
    return QStringLiteral("postgresql://%1@/%2?host=%3").arg(user, database, dataFolder());
}

QString PostgresServer::passwordVariable() const
{
    return QStringLiteral("PGPASSWORD=") + password;
}

// As root the tools run as the server's user, who may reach the temporary folder.
bool PostgresServer::runTool(const QString &tool, const QStringList &arguments, QString *output,
                             const QStringList &environment)
{
    QStringList command{binary(tool)};
    command << arguments;
    if (isRoot()) {
        command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), serverUser(),
                              QStringLiteral("--")} +
                  command;
    }
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment) {
        // Only the first "=" separates: "NAME=a=b" sets NAME to "a=b".
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(variables);
    // A folder the server's user may enter; the test's own working folder may be closed to that
    // user.
    process.setWorkingDirectory(m_root.path());
    // start() takes the list by reference, so it sees the list without the program name whichever
    // argument is evaluated first.
    process.start(command.takeFirst(), command);
    const bool finished = process.waitForFinished(60000);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Filled on failure as well, with whatever the tool had printed.
    if (output != nullptr) {
        *output = text;
    }
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // Not cleared by a later success, so problem() tells something only right after a call
        // that returned false.
        m_problem = tool + QStringLiteral(": ") + text +
                    QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

// Call it once per object, since initdb refuses a data folder that is not empty, and as root only
// when unavailableReason() is empty, since the account's entry is used without another look.
bool PostgresServer::create()
{
    if (!m_root.isValid()) {
        m_problem = QStringLiteral("no temporary folder");
        return false;
    }
    const QString passwordFile = m_root.filePath(QStringLiteral("password"));
    QFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(password.toUtf8()) < 0) {
        m_problem = file.errorString();
        return false;
    }
    // Closing writes out the buffered text, which initdb reads from the file by name.
    file.close();
    if (isRoot()) {
        const passwd *entry = getpwnam(serverUser().toLocal8Bit().constData());
        // The temporary folder is open to its owner alone, so it must belong to the server's user
        // before initdb can create the data folder in it. The password file is handed over for the
        // same reason.
        for (const QString &path : {m_root.path(), passwordFile}) {
            if (chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid) != 0) {
                m_problem = QStringLiteral("chown failed");
                return false;
            }
        }
    }
    return runTool(QStringLiteral("initdb"),
                   {QStringLiteral("-D"), dataFolder(), QStringLiteral("-U"), user,
                    QStringLiteral("--pwfile=") + passwordFile,
                    QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--no-sync"),
                    QStringLiteral("-E"), QStringLiteral("UTF8")});
}

bool PostgresServer::start()
{
    // The empty listen_addresses turns TCP off, leaving the socket that -k places in the data
    // folder. With fsync off a system crash may ruin the data, which matters little for a server
    // that goes with the test.
    const QString options = QStringLiteral("-c listen_addresses='' -k %1 -c fsync=off "
                                           "-c max_connections=120")
                                .arg(dataFolder());
    // With -w, pg_ctl returns once the server accepts connections, so sql() can follow directly.
    m_running = runTool(QStringLiteral("pg_ctl"),
                        {QStringLiteral("-D"), dataFolder(), QStringLiteral("-o"), options,
                         QStringLiteral("-l"), m_root.filePath(QStringLiteral("server.log")),
                         QStringLiteral("-w"), QStringLiteral("start")});
    return m_running;
}

void PostgresServer::stop()
{
    // Makes a second call do nothing, such as the destructor's after a test has stopped the server
    // itself. The fast mode ends open connections instead of waiting for clients to leave.
    if (m_running) {
        runTool(QStringLiteral("pg_ctl"),
                {QStringLiteral("-D"), dataFolder(), QStringLiteral("-m"), QStringLiteral("fast"),
                 QStringLiteral("-w"), QStringLiteral("stop")});
        m_running = false;
    }
}

bool PostgresServer::sql(const QString &database, const QString &statement, QString *output)
{
    // ON_ERROR_STOP turns an SQL error into a failing exit code, which runTool() checks. -At
    // prints bare rows without header or padding.
    return runTool(QStringLiteral("psql"),
                   {QStringLiteral("-h"), dataFolder(), QStringLiteral("-U"), user,
                    QStringLiteral("-d"), database, QStringLiteral("-v"),
                    QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-At"), QStringLiteral("-c"),
                    statement},
                   output, {passwordVariable()});
}

bool PostgresServer::createDatabase(const QString &name)
{
    // Sent through the database "postgres", which initdb creates, as a new one needs an existing
    // one to connect to. The name stands unquoted, so give a plain lower-case identifier.
    return sql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name));
}
