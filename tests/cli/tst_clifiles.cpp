#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "CliProcess.h"
#include "SimulatorProcess.h"

// rx3xx-cli on parameter files alone, no unit: show FILE in the form of a unit's show, diff of
// two files with its exit status, and edit, which writes the file whole or not at all with
// every line it did not change as it stood.
class TestCliFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showFileIsTheUnitsForm();
    void showFileJsonNamesTheFile();
    void diffOfTwoFiles_data();
    void diffOfTwoFiles();
    void editChangesOnlyItsLines();
    void editInPlaceKeepsTheMode();
    void refusedEditWritesNothing_data();
    void refusedEditWritesNothing();
    void forceWritesAValueNoItemCarries();
    void refusalWithoutDeviceTypeSaysSo();
    void fileCommandsTakeNoPort_data();
    void fileCommandsTakeNoPort();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

    QTemporaryDir m_files;
    SimulatorProcess m_unit;
    // The simulated unit's listing, saved by rx3xx-cli backup.
    QString m_backup;
    QByteArray m_backupBytes;
};

namespace {
const QByteArray Listing = "Device Type:RX-300\r\n"
                           "Protocol model:PROT\r\n"
                           "Modem's ID number:00000001\r\n"
                           "PPP Authentication Password:pppsecret\r\n"
                           "Server's Ip:203.0.113.10\r\n"
                           "DIO1 workmode:0\r\n"
                           "OK\r\n"
                           "\r\n";

QByteArray edited(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(from, to);
}
} // namespace

QString TestCliFiles::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_files.path()).filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size()
               ? path
               : QString();
}

QByteArray TestCliFiles::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void TestCliFiles::initTestCase()
{
    QVERIFY(m_files.isValid());
    QVERIFY(m_unit.start({"--type", "RX-300-V"}));
    m_backup = m_files.filePath("unit.cfg");
    const CliProcess::Result run = CliProcess::run({"-p", m_unit.portName(), "backup", m_backup});
    QCOMPARE(run.exitCode, 0);
    m_backupBytes = readFile(m_backup);
    QVERIFY(m_backupBytes.contains("Device Type:RX-300-V\r\n"));
}

// A backup shows as the unit it came from.
void TestCliFiles::showFileIsTheUnitsForm()
{
    const CliProcess::Result unit = CliProcess::run({"-p", m_unit.portName(), "show"});
    const CliProcess::Result file = CliProcess::run({"show", m_backup});
    QCOMPARE(unit.exitCode, 0);
    QCOMPARE(file.exitCode, 0);
    QVERIFY(file.standardOutput.startsWith("Device Type: RX-300-V\n"));
    QCOMPARE(file.standardOutput, unit.standardOutput);
    QVERIFY(file.standardOutput.contains("********"));
    QVERIFY(!file.standardOutput.contains("pppsecret"));
    QVERIFY2(file.standardError.isEmpty(), qPrintable(file.standardError));
}

void TestCliFiles::showFileJsonNamesTheFile()
{
    const CliProcess::Result unit = CliProcess::run({"-p", m_unit.portName(), "show", "--json"});
    const CliProcess::Result file = CliProcess::run({"show", m_backup, "--json"});
    QCOMPARE(file.exitCode, 0);
    const QJsonObject unitObject = QJsonDocument::fromJson(unit.standardOutput.toUtf8()).object();
    const QJsonObject fileObject = QJsonDocument::fromJson(file.standardOutput.toUtf8()).object();
    QCOMPARE(fileObject.value("source").toString(), QString("file"));
    QVERIFY(fileObject.contains("port"));
    QVERIFY(fileObject.value("port").isNull());
    QCOMPARE(fileObject.value("file").toString(), QDir::toNativeSeparators(m_backup));
    QCOMPARE(fileObject.value("deviceType"), unitObject.value("deviceType"));
    QCOMPARE(fileObject.value("parameters").toArray(), unitObject.value("parameters").toArray());
}

void TestCliFiles::diffOfTwoFiles_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("equal") << Listing << Listing << QStringList() << 0 << "";
    QTest::newRow("equal but for the line ends")
        << Listing << edited(Listing, "\r\n", "\n") << QStringList() << 0 << "";
    QTest::newRow("one change") << Listing << edited(Listing, "203.0.113.10", "198.51.100.1")
                                << QStringList() << 1
                                << "Server's Ip: 203.0.113.10 -> 198.51.100.1\n";
    QTest::newRow("a secret masked")
        << Listing << edited(Listing, ":pppsecret", ":other") << QStringList() << 1
        << "PPP Authentication Password: ******** -> ********\n";
    QTest::newRow("a secret shown")
        << Listing << edited(Listing, ":pppsecret", ":other") << QStringList{"--show-secrets"} << 1
        << "PPP Authentication Password: pppsecret -> other\n";
    QTest::newRow("another model")
        << Listing << edited(Listing, ":RX-300\r", ":RX-330-V\r") << QStringList() << 1
        << "Device Type: RX-300 -> RX-330-V\nDIO1 workmode: 0 -> (not in the file)\n";
}

void TestCliFiles::diffOfTwoFiles()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(QStringList, switches);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const CliProcess::Result run = CliProcess::run(
        QStringList{"diff", writeFile("a.cfg", left), writeFile("b.cfg", right)} + switches);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.standardOutput, output);
    QVERIFY2(run.standardError.isEmpty(), qPrintable(run.standardError));
}

// The output file is the input with two values replaced; the input stays as it was.
void TestCliFiles::editChangesOnlyItsLines()
{
    const QString output = m_files.filePath("edited.cfg");
    QFile::remove(output);
    const CliProcess::Result run = CliProcess::run({"edit", m_backup, "Modem's ID number=00000042",
                                                    "AT+IPAD=198.51.100.1", "--output", output});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.contains("Modem's ID number: 00000001 -> 00000042"));
    const QByteArray serverLine = "\r\nServer's Ip:";
    const int server = m_backupBytes.indexOf(serverLine);
    QVERIFY(server > 0);
    const int end = m_backupBytes.indexOf("\r\n", server + serverLine.size());
    QByteArray expected = m_backupBytes;
    expected.replace(server, end - server, serverLine + "198.51.100.1");
    expected.replace("Modem's ID number:00000001\r\n", "Modem's ID number:00000042\r\n");
    QCOMPARE(readFile(output), expected);
    QCOMPARE(readFile(m_backup), m_backupBytes);
    // The user, group and other bits: 0600.
    QCOMPARE(int(QFile::permissions(output) & 0x0fff),
             int(QFileDevice::ReadUser | QFileDevice::WriteUser));
}

void TestCliFiles::editInPlaceKeepsTheMode()
{
    const QString path = writeFile("inplace.cfg", edited(Listing, "\r\n", "\n"));
    const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadUser | QFileDevice::WriteUser |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, mode));
    const CliProcess::Result run = CliProcess::run({"edit", path, "Protocol model=CUST"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(path), edited(edited(Listing, "\r\n", "\n"), ":PROT\n", ":CUST\n"));
    QCOMPARE(int(QFile::permissions(path) & 0x0fff), int(mode & 0x0fff));
}

// One value that may not be written and the file stays as it was, the good values with it.
void TestCliFiles::refusedEditWritesNothing_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("not an item of the list") << "Protocol model=BOGUS"
                                             << "\"BOGUS\" is not one of its values" << 1;
    // Mistakes of the command line alone, as for set: status 101.
    QTest::newRow("control character") << QString("Server's Ip=1.2.3.4\tx") << "Server" << 101;
    QTest::newRow("unknown key") << "No such label=1"
                                 << "unknown parameter" << 101;
    QTest::newRow("key twice") << "AT+IDNT=7"
                               << "Modem's ID number is named twice" << 101;
    QTest::newRow("not in the file") << "Access Point Name=cmnet"
                                     << "the file does not list it" << 1;
    QTest::newRow("not on the model") << "Total Servers=2"
                                      << "the file does not list it" << 1;
}

void TestCliFiles::refusedEditWritesNothing()
{
    QFETCH(QString, assignment);
    QFETCH(QString, error);
    QFETCH(int, exitCode);

    const QString path = writeFile("refused.cfg", Listing);
    const QString output = m_files.filePath("refused-out.cfg");
    QFile::remove(output);
    for (const bool inPlace : {true, false}) {
        QStringList arguments{"edit", path, "Modem's ID number=00000042", assignment};
        if (!inPlace) {
            arguments << "--output" << output;
        }
        const CliProcess::Result run = CliProcess::run(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.standardError.contains(error), qPrintable(run.standardError));
        QVERIFY(!run.standardOutput.contains("saved"));
        QCOMPARE(readFile(path), Listing);
        QVERIFY(!QFile::exists(output));
    }
}

// A file that names no device type has no model to blame for a parameter only some models
// have: the refusal says what is missing instead of "the  has no such parameter".
void TestCliFiles::refusalWithoutDeviceTypeSaysSo()
{
    const QByteArray untyped = "Access Point Name:x\r\nDIO1 reported times:5\r\nOK\r\n";
    const QString path = writeFile("untyped.cfg", untyped);
    const CliProcess::Result run = CliProcess::run({"edit", path, "AT+DIOREPTIMES=0,7"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError,
             QString("rx3xx-cli: DIO1 reported times: only some models have it, and no device "
                     "type is named\n"));
    QCOMPARE(readFile(path), untyped);
}

void TestCliFiles::forceWritesAValueNoItemCarries()
{
    const QString path = writeFile("forced.cfg", Listing);
    const CliProcess::Result run =
        CliProcess::run({"edit", path, "Protocol model=BOGUS", "--force"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(path), edited(Listing, ":PROT\r", ":BOGUS\r"));
}

// The file commands are told from the unit's by their files: a port with them is a mistake,
// reported before anything is read or sent.
void TestCliFiles::fileCommandsTakeNoPort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("show FILE") << QStringList{"show", "FILE"};
    QTest::newRow("diff A B") << QStringList{"diff", "FILE", "FILE"};
    QTest::newRow("edit") << QStringList{"edit", "FILE", "Modem's ID number=2"};
}

void TestCliFiles::fileCommandsTakeNoPort()
{
    QFETCH(QStringList, arguments);
    const QString path = writeFile("port.cfg", Listing);
    arguments.replaceInStrings("FILE", path);
    const int received = m_unit.recordedLines().size();
    const CliProcess::Result run =
        CliProcess::run(QStringList{"-p", m_unit.portName()} + arguments);
    QCOMPARE(run.exitCode, 101);
    QVERIFY2(run.standardError.contains("no --port"), qPrintable(run.standardError));
    QCOMPARE(readFile(path), Listing);
    QCOMPARE(m_unit.recordedLines().size(), received);
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_clifiles.moc"
