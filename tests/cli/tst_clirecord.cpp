#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "CliProcess.h"
#include "CtRecordTarget.h"
#include "SimulatorProcess.h"

// The station's record as rx3xx-cli keeps it, against simulated units: what each command
// records, the IMEI asked for once, secrets kept out of every file, an older schema brought
// forward, a locked or missing database that stops no unit and gets its events later, and
// many units at once.
class TestCliRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eachCommandIsRecorded_data();
    void eachCommandIsRecorded();
    void importKeepsValuesBeforeAndAfterAndNoSecret();
    void noRecordAsksNothingAndWritesNothing();
    void targetsThatCannotBeUsed_data();
    void targetsThatCannotBeUsed();
    void settingsChooseTheRecord();
    void olderSchemaIsBroughtForward();
    void lockedDatabaseQueuesAndDeliversLater();
    void missingDatabaseQueuesAndDeliversLater();
    void thirtyTwoUnitsRecordEveryEvent();
    void historyFiltersAndExports();

private:
    // A unit with an IMEI of its own.
    std::unique_ptr<SimulatorProcess> startUnit(const QString &imei,
                                                const QStringList &options = QStringList());
    // The record's events of the unit (every unit for none), newest first.
    QJsonArray history(const QString &imei = QString(), const QStringList &more = QStringList());
    CliProcess::Result runCli(const QStringList &arguments);
    // Every byte of the record's files: the database and its WAL.
    QByteArray recordBytes() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_database;
};

namespace {
const QString pppSecret = QStringLiteral("Tr0ub4dor-pppSecret");
const QString smsSecret = QStringLiteral("sms-9d7Secret");

QString imeiNumber(int n)
{
    return QStringLiteral("86123456%1").arg(n, 7, 10, QLatin1Char('0'));
}

QStringList changeTexts(const QJsonArray &changes)
{
    QStringList texts;
    for (const QJsonValue &value : changes) {
        const QJsonObject change = value.toObject();
        const QString parameter = change.value("parameter").toString();
        texts << (change.contains("secret") ? parameter + ": " + change.value("secret").toString()
                                            : parameter + ": " + change.value("before").toString() +
                                                  " -> " + change.value("after").toString());
    }
    return texts;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestCliRecord::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_database = m_folder->filePath("record.sqlite");
}

std::unique_ptr<SimulatorProcess> TestCliRecord::startUnit(const QString &imei,
                                                           const QStringList &options)
{
    auto unit = std::make_unique<SimulatorProcess>();
    if (!unit->start(options + QStringList{"--imei", imei})) {
        return nullptr;
    }
    return unit;
}

CliProcess::Result TestCliRecord::runCli(const QStringList &arguments)
{
    return CliProcess::run(arguments + QStringList{"--record", m_database});
}

QJsonArray TestCliRecord::history(const QString &imei, const QStringList &more)
{
    QStringList arguments{"history", "--json"};
    if (!imei.isEmpty()) {
        arguments << imei;
    }
    const CliProcess::Result run = runCli(arguments + more);
    if (run.exitCode != 0) {
        qWarning() << run.standardError;
        return QJsonArray();
    }
    return QJsonDocument::fromJson(run.standardOutput.toUtf8()).array();
}

QByteArray TestCliRecord::recordBytes() const
{
    QByteArray bytes;
    for (const QString &name : QDir(m_folder->path()).entryList(QDir::Files)) {
        if (name.startsWith("record.sqlite")) {
            bytes += fileBytes(m_folder->filePath(name));
        }
    }
    return bytes;
}

void TestCliRecord::eachCommandIsRecorded_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("listing");
    QTest::addColumn<QStringList>("changes");
    // Where the IMEI was asked: right after the first listing, before the work, or never.
    QTest::addColumn<QString>("imeiAsked");

    QTest::newRow("show") << QStringList() << QStringList{"show"} << "read"
                          << "done" << true << QStringList() << "after listing";
    QTest::newRow("backup") << QStringList() << QStringList{"backup", "%1/unit.cfg"} << "backup"
                            << "done" << true << QStringList() << "after listing";
    QTest::newRow("set, a secret among the values")
        << QStringList() << QStringList{"set", "AT+APN=cmiot", "AT+PASSWORD=" + pppSecret}
        << "write"
        << "done" << false
        << QStringList{"Access Point Name: cmnet -> cmiot", "PPP Authentication Password: changed"}
        << "after listing";
    QTest::newRow("set, a line refused")
        << QStringList{"--refuse", "AT+APN="} << QStringList{"set", "AT+APN=cmiot", "Debug Level=2"}
        << "write"
        << "refused" << false << QStringList{"Debug Level: 0 -> 2"} << "after listing";
    QTest::newRow("device log") << QStringList() << QStringList{"log", "%1/unit.log"}
                                << "device log"
                                << "done" << false << QStringList() << "before work";
    QTest::newRow("operation") << QStringList() << QStringList{"op", "signal"} << "operation"
                               << "done" << false << QStringList() << "before work";
    QTest::newRow("silent unit") << QStringList{"--silent", "+++"} << QStringList{"show"} << "read"
                                 << "failed" << false << QStringList() << "never";
    QTest::newRow("IMEI refused") << QStringList{"--refuse", "AT+DIMEI?"} << QStringList{"show"}
                                  << "read"
                                  << "done" << true << QStringList() << "after listing";
}

void TestCliRecord::eachCommandIsRecorded()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, arguments);
    QFETCH(QString, kind);
    QFETCH(QString, result);
    QFETCH(bool, listing);
    QFETCH(QStringList, changes);
    QFETCH(QString, imeiAsked);

    static int row = 0;
    const QString imei = imeiNumber(++row);
    const auto unit = startUnit(imei, unitOptions);
    QVERIFY(unit);
    arguments.replaceInStrings("%1", m_folder->path());
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const CliProcess::Result run = runCli(QStringList{"-p", unit->portName()} + arguments);
    QVERIFY2(run.finished, qPrintable(run.standardError));
    QVERIFY2(!run.standardError.contains("record"), qPrintable(run.standardError));

    const QStringList received = unit->recordedLines();
    const int firstListing = received.indexOf("AT+SHOW\r\n");
    const int imeiQuery = received.indexOf("AT+DIMEI?\r\n");
    QCOMPARE(received.count("AT+DIMEI?\r\n"), imeiAsked == "never" ? 0 : 1);
    if (imeiAsked == "after listing") {
        QCOMPARE(imeiQuery, firstListing + 1);
    } else if (imeiAsked == "before work") {
        QCOMPARE(imeiQuery, 1);
    }

    const bool identified =
        imeiAsked != "never" && !unitOptions.contains(QStringLiteral("AT+DIMEI?"));
    const QString recordedImei = identified ? imei : QString("unknown");
    const QJsonArray events = history(recordedImei);
    QCOMPARE(events.size(), 1);
    const QJsonObject event = events.first().toObject();
    QCOMPARE(event.value("kind").toString(), kind);
    QCOMPARE(event.value("result").toString(), result);
    QCOMPARE(event.value("imei").toString(), recordedImei);
    QCOMPARE(event.value("face").toString(), QString("cli"));
    QCOMPARE(event.value("port").toString(), unit->portName());
    QCOMPARE(event.value("station").toString(), QSysInfo::machineHostName());
    QCOMPARE(event.value("version").toString(), QString(CONFIGTOOL_VERSION));
    const QDateTime time = QDateTime::fromString(event.value("time").toString(), Qt::ISODateWithMs);
    QCOMPARE(time.timeSpec(), Qt::UTC);
    QVERIFY(time >= before && time <= QDateTime::currentDateTimeUtc());
    QCOMPARE(changeTexts(event.value("changes").toArray()), changes);
    QCOMPARE(!event.value("listing").toArray().isEmpty(), listing);
    if (listing) {
        QCOMPARE(event.value("deviceType").toString(), QString("RX-300"));
        QVERIFY(event.value("listing").toArray().contains("Access Point Name:cmnet"));
    }
    if (result == "refused") {
        QVERIFY2(event.value("reason").toString().contains("AT+APN=cmiot"),
                 qPrintable(event.value("reason").toString()));
    }
    if (result == "failed") {
        QVERIFY2(event.value("reason").toString().contains("silent"),
                 qPrintable(event.value("reason").toString()));
    }
    if (kind == "operation") {
        QVERIFY(event.value("detail").toString().contains("+CSQ: 24,99"));
    }
}

// An import keeps each value it changed as it was and as it is; the passwords it wrote, and
// those the listing of a later backup holds, are in none of the record's files.
void TestCliRecord::importKeepsValuesBeforeAndAfterAndNoSecret()
{
    const QString imei = imeiNumber(100);
    const auto unit = startUnit(imei);
    QVERIFY(unit);
    const QString file = m_folder->filePath("unit.cfg");
    QCOMPARE(CliProcess::run({"--no-record", "-p", unit->portName(), "backup", file}).exitCode, 0);
    QString text = QString::fromUtf8(fileBytes(file));
    text.replace("Access Point Name:cmnet", "Access Point Name:provisioned")
        .replace("PPP Authentication Password:pppsecret",
                 "PPP Authentication Password:" + pppSecret)
        .replace("DTU SMS configure password:1234", "DTU SMS configure password:" + smsSecret);
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write(text.toUtf8());
    edited.close();

    const CliProcess::Result import = runCli({"-p", unit->portName(), "import", file});
    QVERIFY2(import.exitCode == 0, qPrintable(import.standardError));
    QCOMPARE(unit->state().value("PPP Authentication Password"), pppSecret);
    QCOMPARE(runCli({"-p", unit->portName(), "backup", m_folder->filePath("after.cfg")}).exitCode,
             0);

    const QJsonArray events = history(imei);
    QCOMPARE(events.size(), 2);
    const QJsonObject importEvent = events.at(1).toObject();
    QCOMPARE(importEvent.value("kind").toString(), QString("import"));
    QCOMPARE(changeTexts(importEvent.value("changes").toArray()),
             (QStringList{"Access Point Name: cmnet -> provisioned",
                          "PPP Authentication Password: changed",
                          "DTU SMS configure password: changed"}));
    const QJsonArray listing = events.at(0).toObject().value("listing").toArray();
    QVERIFY(listing.contains("Access Point Name:provisioned"));
    QVERIFY(listing.contains("PPP Authentication Password:"));

    const QByteArray bytes = recordBytes();
    QVERIFY(bytes.contains("provisioned"));
    QVERIFY(!bytes.contains(pppSecret.toUtf8()));
    QVERIFY(!bytes.contains(smsSecret.toUtf8()));
    QVERIFY(!bytes.contains("pppsecret"));
    QCOMPARE(QFileInfo(m_database).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFileDevice::Permissions());
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "journal");
    database.setDatabaseName(m_database);
    QVERIFY(database.open());
    QSqlQuery journal(database);
    QVERIFY(journal.exec("PRAGMA journal_mode") && journal.next());
    QCOMPARE(journal.value(0).toString(), QString("wal"));
    journal.clear();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase("journal");
}

void TestCliRecord::noRecordAsksNothingAndWritesNothing()
{
    const auto unit = startUnit(imeiNumber(200));
    QVERIFY(unit);
    const CliProcess::Result both =
        CliProcess::run({"--no-record", "--record", m_database, "-p", unit->portName(), "show"});
    QCOMPARE(both.exitCode, 101);
    QVERIFY(unit->recordedLines().isEmpty());
    const CliProcess::Result run = CliProcess::run({"--no-record", "-p", unit->portName(), "show"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QVERIFY(unit->recordedLines().contains("AT+SHOW\r\n"));
    QVERIFY(!unit->recordedLines().contains("AT+DIMEI?\r\n"));
    QVERIFY(!QFileInfo::exists(m_database));
    QVERIFY(!QFileInfo::exists(CliProcess::recordFile()));
}

void TestCliRecord::targetsThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a password in the URL") << "postgresql://station:hunter2@db.example/record"
                                           << "PGPASSWORD";
    QTest::newRow("no database") << "postgresql://station@db.example/"
                                 << "names no database";
    QTest::newRow("no host") << "postgresql://station@/record"
                             << "names no host";
}

// Checked with the rest of the command line: no unit is touched.
void TestCliRecord::targetsThatCannotBeUsed()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const auto unit = startUnit(imeiNumber(210));
    QVERIFY(unit);
    const CliProcess::Result run =
        CliProcess::run({"--record", target, "-p", unit->portName(), "show"});
    QCOMPARE(run.exitCode, 101);
    QVERIFY2(run.standardError.contains(reason), qPrintable(run.standardError));
    QVERIFY(!run.standardError.contains("hunter2"));
    QVERIFY(unit->recordedLines().isEmpty());
}

// A portable copy of rx3xx-cli reads the record's choice from the settings beside it: the URL
// (here a file) the record goes to, and On=false, which turns it off.
void TestCliRecord::settingsChooseTheRecord()
{
    const QString copy = m_folder->filePath("portable");
    QVERIFY(QDir().mkpath(copy + "/skin") && QDir().mkpath(copy + "/settings"));
    QVERIFY(QFile::copy(RX3XX_CLI_PATH, copy + "/rx3xx-cli"));
    const auto writeSettings = [&](const QByteArray &text) {
        QFile settings(copy + "/settings/settings.ini");
        return settings.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               settings.write(text) == text.size();
    };
    const auto runCopy = [&](const QStringList &arguments) {
        QProcess process;
        process.start(copy + "/rx3xx-cli", arguments);
        process.waitForFinished(30000);
        return process.exitCode();
    };
    const auto unit = startUnit(imeiNumber(220));
    QVERIFY(unit);

    QVERIFY(writeSettings("[Record]\nUrl=" + m_database.toUtf8() + "\n"));
    QCOMPARE(runCopy({"-p", unit->portName(), "show"}), 0);
    QCOMPARE(unit->recordedLines().count("AT+DIMEI?\r\n"), 1);
    QCOMPARE(history(imeiNumber(220)).size(), 1);

    QVERIFY(writeSettings("[Record]\nOn=false\nUrl=" + m_database.toUtf8() + "\n"));
    QCOMPARE(runCopy({"-p", unit->portName(), "show"}), 0);
    QCOMPARE(unit->recordedLines().count("AT+SHOW\r\n"), 2);
    QCOMPARE(unit->recordedLines().count("AT+DIMEI?\r\n"), 1);
    QCOMPARE(history(imeiNumber(220)).size(), 1);
    QVERIFY(!QFileInfo::exists(copy + "/record"));
}

// A file of the first schema, as an older build left it, is brought forward when the record
// opens; its event stays readable next to the new one.
void TestCliRecord::olderSchemaIsBroughtForward()
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "older");
        database.setDatabaseName(m_database);
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const char *statement :
             {"CREATE TABLE record_schema (version INTEGER NOT NULL)",
              "INSERT INTO record_schema (version) VALUES (1)",
              "CREATE TABLE events (event_uid TEXT PRIMARY KEY, at_utc TEXT NOT NULL, station "
              "TEXT NOT NULL, user_name TEXT NOT NULL, tool_version TEXT NOT NULL, face TEXT NOT "
              "NULL, port TEXT NOT NULL, device_type TEXT NOT NULL, imei TEXT NOT NULL, kind TEXT "
              "NOT NULL, result TEXT NOT NULL)",
              "CREATE TABLE changes (event_uid TEXT NOT NULL, position INTEGER NOT NULL, "
              "parameter TEXT NOT NULL, before_value TEXT NOT NULL, after_value TEXT NOT NULL, "
              "secret_state TEXT NOT NULL)",
              "CREATE TABLE listings (event_uid TEXT NOT NULL, position INTEGER NOT NULL, line "
              "TEXT NOT NULL)",
              "INSERT INTO events VALUES ('old-1', '2026-06-01T08:00:00.000Z', 'bench-1', "
              "'tech', '1.0.0', 'window', 'COM3', 'RX-300', '861234560000300', 'write', 'done')",
              "INSERT INTO changes VALUES ('old-1', 0, 'Access Point Name', 'cmnet', 'old-apn', "
              "'')"}) {
            QVERIFY2(query.exec(statement), statement);
        }
        query.clear();
        database.close();
    }
    QSqlDatabase::removeDatabase("older");

    const auto unit = startUnit(imeiNumber(300));
    QVERIFY(unit);
    QCOMPARE(runCli({"-p", unit->portName(), "show"}).exitCode, 0);

    const QJsonArray events = history(imeiNumber(300));
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).toObject().value("kind").toString(), QString("read"));
    const QJsonObject older = events.at(1).toObject();
    QCOMPARE(older.value("station").toString(), QString("bench-1"));
    QCOMPARE(older.value("reason").toString(), QString());
    QCOMPARE(changeTexts(older.value("changes").toArray()),
             QStringList{"Access Point Name: cmnet -> old-apn"});
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "newer");
        database.setDatabaseName(m_database);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec("SELECT version FROM record_schema") && query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        QVERIFY(database.record("events").contains("detail"));
        query.clear();
        database.close();
    }
    QSqlDatabase::removeDatabase("newer");
}

// Another writer holds the database: the units' work is done all the same, the trouble is
// named once, and the events reach the database once it is free.
void TestCliRecord::lockedDatabaseQueuesAndDeliversLater()
{
    QVERIFY(history().isEmpty());
    QString queue;
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    for (int i = 0; i < 3; ++i) {
        units.push_back(startUnit(imeiNumber(400 + i)));
        QVERIFY(units.back());
        arguments << "-p" << units.back()->portName();
    }
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "holder");
        database.setDatabaseName(m_database);
        QVERIFY(database.open());
        QSqlQuery lock(database);
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));

        const CliProcess::Result run =
            runCli(arguments + QStringList{"backup", m_folder->filePath("backups")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
        QCOMPARE(QDir(m_folder->filePath("backups")).entryList(QDir::Files).size(), 3);
        QCOMPARE(run.standardError.count("cannot be written"), 1);
        queue = run.standardError.section("are kept in ", 1).section(" until", 0, 0);
        QVERIFY2(QFileInfo::exists(queue), qPrintable(run.standardError));
        QVERIFY(fileBytes(queue).contains("Access Point Name:cmnet"));
        QVERIFY(!fileBytes(queue).contains("pppsecret"));
        QVERIFY(lock.exec("ROLLBACK"));
        lock.clear();
        database.close();
    }
    QSqlDatabase::removeDatabase("holder");

    const QJsonArray events = history();
    QCOMPARE(events.size(), 3);
    QSet<QString> imeis;
    for (const QJsonValue &event : events) {
        imeis.insert(event.toObject().value("imei").toString());
    }
    QCOMPARE(imeis, (QSet<QString>{imeiNumber(400), imeiNumber(401), imeiNumber(402)}));
    QVERIFY(!QFileInfo::exists(queue));
}

// A database whose folder cannot be there (a file holds its place) keeps the events in the
// user's data folder; once the folder can be made they are written.
void TestCliRecord::missingDatabaseQueuesAndDeliversLater()
{
    const QString blocker = m_folder->filePath("shared");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString database = blocker + "/record.sqlite";
    CtRecordTarget target;
    QString problem;
    QVERIFY(CtRecordTarget::parse(database, &target, &problem));

    const auto unit = startUnit(imeiNumber(500));
    QVERIFY(unit);
    const CliProcess::Result run =
        CliProcess::run({"--record", database, "-p", unit->portName(), "show"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QCOMPARE(run.standardError.count("cannot be written"), 1);
    const QString queue = run.standardError.section("are kept in ", 1).section(" until", 0, 0);
    QVERIFY2(QFileInfo::exists(queue), qPrintable(run.standardError));

    QVERIFY(QFile::remove(blocker));
    QVERIFY(QDir().mkpath(blocker));
    const CliProcess::Result later =
        CliProcess::run({"history", "--json", "--record", database, imeiNumber(500)});
    QVERIFY2(later.exitCode == 0, qPrintable(later.standardError));
    QCOMPARE(QJsonDocument::fromJson(later.standardOutput.toUtf8()).array().size(), 1);
    QVERIFY(!QFileInfo::exists(queue));
}

void TestCliRecord::thirtyTwoUnitsRecordEveryEvent()
{
    std::vector<std::unique_ptr<SimulatorProcess>> units;
    QStringList arguments;
    QSet<QString> imeis;
    for (int i = 0; i < 32; ++i) {
        units.push_back(startUnit(imeiNumber(600 + i)));
        QVERIFY(units.back());
        arguments << "-p" << units.back()->portName();
        imeis.insert(imeiNumber(600 + i));
    }
    const CliProcess::Result run =
        runCli(arguments + QStringList{"backup", m_folder->filePath("fleet")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    const QJsonArray events = history();
    QCOMPARE(events.size(), 32);
    QSet<QString> recorded;
    for (const QJsonValue &value : events) {
        const QJsonObject event = value.toObject();
        recorded.insert(event.value("imei").toString());
        QCOMPARE(event.value("result").toString(), QString("done"));
        QVERIFY(event.value("listing").toArray().size() > 50);
    }
    QCOMPARE(recorded, imeis);
    for (const auto &unit : units) {
        QCOMPARE(unit->recordedLines().count("AT+DIMEI?\r\n"), 1);
    }
}

void TestCliRecord::historyFiltersAndExports()
{
    const auto first = startUnit(imeiNumber(700));
    const auto second = startUnit(imeiNumber(701));
    QVERIFY(first && second);
    QCOMPARE(runCli({"-p", first->portName(), "set", "AT+APN==HYPERLINK(1)"}).exitCode, 0);
    QCOMPARE(runCli({"-p", second->portName(), "show"}).exitCode, 0);

    QCOMPARE(history(imeiNumber(700)).size(), 1);
    QCOMPARE(history().size(), 2);
    const QString today = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
    const QString tomorrow =
        QDateTime::currentDateTimeUtc().date().addDays(1).toString(Qt::ISODate);
    QCOMPARE(history(QString(), {"--since", today}).size(), 2);
    QCOMPARE(history(QString(), {"--since", tomorrow}).size(), 0);
    QCOMPARE(runCli({"history", "--since", "yesterday"}).exitCode, 101);

    const CliProcess::Result text = runCli({"history", imeiNumber(700)});
    QVERIFY2(text.standardOutput.contains("Access Point Name: cmnet -> =HYPERLINK(1)"),
             qPrintable(text.standardOutput));

    const QString csv = m_folder->filePath("history.csv");
    QCOMPARE(runCli({"history", "--export", csv}).exitCode, 0);
    const QList<QByteArray> rows = fileBytes(csv).split('\n');
    QVERIFY(rows.first().startsWith("\"time_utc\",\"imei\""));
    QCOMPARE(rows.size(), 4); // header, two events, and the empty rest after the last line end
    QVERIFY2(fileBytes(csv).contains(",\"Access Point Name\",\"cmnet\",\"'=HYPERLINK(1)\"\r\n"),
             fileBytes(csv).constData());
}

QTEST_GUILESS_MAIN(TestCliRecord)
#include "tst_clirecord.moc"
