/*
 * Drives the command line program as separate processes against simulated units and checks what
 * reaches PostgreSQL. initTestCase starts one server for the whole class, and the tests create
 * databases on it by name. startUnit supplies a simulated unit, runCli runs the program to its end
 * with the database as its record, and history reads the events back through the program's own
 * JSON output. The password test relies on the server but not on a database of its own, while the
 * others create theirs before reading from it.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <memory>
#include <vector>

#include "CliProcess.h"
#include "PostgresServer.h"
#include "SimulatorProcess.h"

// The station's record in one PostgreSQL database that several stations share, against a real
// server started for the test: the events of two stations' runs at once on a fresh database,
// no password in the database or on the command line, a server that is down at first (the
// units' work goes on, the events arrive once it answers) and 32 units at once.
class TestRecordPostgresql : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoStationsAtOnceOnAFreshDatabase();
    void passwordNeverTravelsInTheUrl();
    void serverDownAtFirstGetsTheEventsLater();
    void thirtyTwoUnitsRecordEveryEvent();

private:
    CliProcess::Result runCli(const QString &database, const QStringList &arguments);
    QJsonArray history(const QString &database, const QString &imei = QString());
    std::unique_ptr<SimulatorProcess> startUnit(const QString &imei);

    // Set by initTestCase and shared by all tests; stays null when the class is skipped.
    std::unique_ptr<PostgresServer> m_server;
};

namespace {
const QString secret = QStringLiteral("pg-Secret-51z");

// Pads the number to seven digits behind a fixed eight, so 1 gives 867654320000001 and 100 gives
// 867654320000100, 15 digits each time.
QString imeiNumber(int n)
{
    return QStringLiteral("86765432%1").arg(n, 7, 10, QLatin1Char('0'));
}

// Returns without waiting, so two programs can overlap, which the blocking CliProcess::run can't
// offer. The caller owns the process.
QProcess *startCli(const QStringList &arguments, const QString &password)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password comes in as NAME=value; everything after the first equals sign is kept, so a
    // value that itself holds one stays whole.
    environment.insert("PGPASSWORD", password.section('=', 1));
    process->setProcessEnvironment(environment);
    process->start(RX3XX_CLI_PATH, arguments);
    return process;
}
} // namespace

void TestRecordPostgresql::initTestCase()
{
    const QString unavailable = PostgresServer::unavailableReason();
    if (!unavailable.isEmpty()) {
        // A skip here keeps the test functions from running, so none of them meets a null
        // m_server.
        QSKIP(qPrintable("no PostgreSQL server here: " + unavailable));
    }
    m_server = std::make_unique<PostgresServer>();
    QVERIFY2(m_server->create(), qPrintable(m_server->problem()));
    QVERIFY2(m_server->start(), qPrintable(m_server->problem()));
}

void TestRecordPostgresql::cleanupTestCase()
{
    m_server.reset();
}

CliProcess::Result TestRecordPostgresql::runCli(const QString &database,
                                                const QStringList &arguments)
{
    // Naming --record here keeps CliProcess::run from adding its own SQLite file. The password
    // goes by environment, apart from the URL.
    return CliProcess::run(arguments + QStringList{"--record", m_server->url(database)}, 90000,
                           {m_server->passwordVariable()});
}

// An empty imei asks for the events of all units. A failed run only logs a warning; output that is
// no JSON array becomes an empty one, so the caller's comparison is what fails.
QJsonArray TestRecordPostgresql::history(const QString &database, const QString &imei)
{
    QStringList arguments{"history", "--json"};
    if (!imei.isEmpty()) {
        arguments << imei;
    }
    const CliProcess::Result run = runCli(database, arguments);
    if (run.exitCode != 0) {
        qWarning() << run.standardError;
    }
    return QJsonDocument::fromJson(run.standardOutput.toUtf8()).array();
}

// Gives null when the simulator doesn't start, so callers check the pointer before asking for its
// port.
std::unique_ptr<SimulatorProcess> TestRecordPostgresql::startUnit(const QString &imei)
{
    auto unit = std::make_unique<SimulatorProcess>();
    return unit->start({"--imei", imei}) ? std::move(unit) : nullptr;
}

// Both stations open the fresh database at once: one makes the schema, the other waits for
// it; each one's events are there, and the password written is in no table and no file.
void TestRecordPostgresql::twoStationsAtOnceOnAFreshDatabase()
{
    QVERIFY2(m_server->createDatabase("shared"), qPrintable(m_server->problem()));
    const auto first = startUnit(imeiNumber(1));
    const auto second = startUnit(imeiNumber(2));
    QVERIFY(first && second);
    const QString url = m_server->url("shared");
    // Both programs are started before either is waited for; waiting in between would let the
    // first finish the schema alone.
    std::unique_ptr<QProcess> setting(startCli(
        {"--record", url, "-p", first->portName(), "set", "AT+APN=pg.apn", "AT+PASSWORD=" + secret},
        m_server->passwordVariable()));
    std::unique_ptr<QProcess> backup(startCli({"--record", url, "-p", second->portName(), "show"},
                                              m_server->passwordVariable()));
    QVERIFY(setting->waitForFinished(60000) && backup->waitForFinished(60000));
    QVERIFY2(setting->exitCode() == 0, setting->readAllStandardError().constData());
    QVERIFY2(backup->exitCode() == 0, backup->readAllStandardError().constData());
    QVERIFY(!setting->readAllStandardError().contains("record"));

    const QJsonArray firstEvents = history("shared", imeiNumber(1));
    QCOMPARE(firstEvents.size(), 1);
    const QJsonObject write = firstEvents.first().toObject();
    QCOMPARE(write.value("kind").toString(), QString("write"));
    const QJsonArray changes = write.value("changes").toArray();
    // The changes follow the order of the set arguments: the APN with its new value, then the
    // password, of which only the word "changed" is told.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).toObject().value("after").toString(), QString("pg.apn"));
    QCOMPARE(changes.at(1).toObject().value("secret").toString(), QString("changed"));
    QCOMPARE(history("shared", imeiNumber(2)).first().toObject().value("kind").toString(),
             QString("read"));

    QString rows;
    // The results come out in the order of the statements, so the schema version is the first line
    // of rows.
    QVERIFY(m_server->sql("shared",
                          "SELECT version FROM record_schema; SELECT * FROM events; SELECT * FROM "
                          "changes; SELECT * FROM listings",
                          &rows));
    QVERIFY(rows.startsWith("2\n"));
    QVERIFY(rows.contains("pg.apn"));
    QVERIFY(!rows.contains(secret));
    QVERIFY(!rows.contains("pppsecret"));
    // Makes the server write its changed pages to disk, so that the search through the data files
    // below covers the tables too.
    QVERIFY(m_server->sql("shared", "CHECKPOINT"));
    QDirIterator files(m_server->dataFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
    }
}

void TestRecordPostgresql::passwordNeverTravelsInTheUrl()
{
    const auto unit = startUnit(imeiNumber(3));
    QVERIFY(unit);
    // Turns station@ into station:pg-Secret-51z@ in the URL. No password variable is passed to
    // this run.
    const QString withPassword =
        QString(m_server->url("shared")).replace("station@", "station:" + secret + "@");
    const CliProcess::Result run =
        CliProcess::run({"--record", withPassword, "-p", unit->portName(), "show"});
    QCOMPARE(run.exitCode, 101);
    QVERIFY2(run.standardError.contains("PGPASSWORD"), qPrintable(run.standardError));
    // No line reached the unit, so the URL was refused before any work on it began.
    QVERIFY(unit->recordedLines().isEmpty());
}

// The database is not there yet: the unit's work is done, the trouble named once, and the
// event waits in the queue until the database answers.
void TestRecordPostgresql::serverDownAtFirstGetsTheEventsLater()
{
    const auto unit = startUnit(imeiNumber(4));
    QVERIFY(unit);
    // The server runs, but "later" is only created further down, so this run can't open its record
    // and still has to exit with 0.
    const CliProcess::Result run = runCli("later", {"-p", unit->portName(), "show"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QCOMPARE(run.standardError.count("cannot be written"), 1);
    // Cuts the file name out of the message: "are kept in /tmp/q until" gives /tmp/q. If the
    // wording changes, the check for the file fails.
    const QString queue = run.standardError.section("are kept in ", 1).section(" until", 0, 0);
    QVERIFY2(QFile::exists(queue), qPrintable(run.standardError));
    QVERIFY(unit->recordedLines().contains("AT+QUIT\r\n"));

    QVERIFY2(m_server->createDatabase("later"), qPrintable(m_server->problem()));
    // This reading run is the first to find the database, so the event it returns must have come
    // from the queue, whose file is then gone.
    const QJsonArray events = history("later", imeiNumber(4));
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().toObject().value("kind").toString(), QString("read"));
    QVERIFY(!QFile::exists(queue));
}

void TestRecordPostgresql::thirtyTwoUnitsRecordEveryEvent()
{
    QVERIFY2(m_server->createDatabase("fleet"), qPrintable(m_server->problem()));
    // Holds the simulators until the test ends; one destroyed earlier would take its port away
    // from the run.
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    QSet<QString> imeis;
    for (int i = 0; i < 32; ++i) {
        // Numbers 100 to 131 keep these units apart from 1 to 4 in the other tests.
        units.push_back(startUnit(imeiNumber(100 + i)));
        QVERIFY(units.back());
        arguments << "-p" << units.back()->portName();
        imeis.insert(imeiNumber(100 + i));
    }
    QTemporaryDir folder;
    const CliProcess::Result run =
        runCli("fleet", arguments + QStringList{"backup", folder.filePath("fleet")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QSet<QString> recorded;
    for (const QJsonValue &event : history("fleet")) {
        recorded.insert(event.toObject().value("imei").toString());
    }
    // Compared as sets, so the order in which the units finished doesn't matter; a missing or
    // foreign imei fails.
    QCOMPARE(recorded, imeis);
}

QTEST_GUILESS_MAIN(TestRecordPostgresql)
#include "tst_recordpostgresql.moc"
