#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The desktop's knowledge of the parameter files: the MIME type the package installs, told by
// the file's "Device Type:" line, and the desktop entry and metainfo that name it, so that a
// double-click on a parameter file opens it in the window. Checked with the desktop's own tools
// in a prefix of the test's own.
class TestParameterFileType : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mimeFileIsWellFormed();
    void fileIsToldByItsContent_data();
    void fileIsToldByItsContent();
    void desktopEntryOpensTheType();
    void desktopEntryValidates();
    void metainfoNamesTheType();

private:
    static QString sourceFile(const QString &path);
    static QString mimeType();
    static bool run(const QString &program, const QStringList &arguments, QString *output);
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString installedDesktopEntry();

    QTemporaryDir m_prefix;
};

QString TestParameterFileType::sourceFile(const QString &path)
{
    return QString(CONFIGTOOL_SOURCE_DIR) + "/" + path;
}

// The type the MIME file defines, read from it.
QString TestParameterFileType::mimeType()
{
    QFile file(sourceFile("resources/desktop/rx3xx-configtool-mime.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("mime-type")) {
            return xml.attributes().value("type").toString();
        }
    }
    return QString();
}

bool TestParameterFileType::run(const QString &program, const QStringList &arguments,
                                QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString TestParameterFileType::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_prefix.path()).filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

// The desktop entry is written when the build is installed: here as the package installs it,
// under /usr in a staging folder of the test. Its path there; empty when the install failed.
QString TestParameterFileType::installedDesktopEntry()
{
    const QString staging = QDir(m_prefix.path()).filePath("staging");
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", staging);
    install.setProcessEnvironment(environment);
    install.start(CMAKE_COMMAND, {"--install", CONFIGTOOL_BINARY_DIR, "--prefix", "/usr"});
    if (!install.waitForFinished(60000) || install.exitCode() != 0) {
        qWarning("cmake --install failed: %s", install.readAllStandardError().constData());
        return QString();
    }
    const QDir applications(staging + "/usr/share/applications");
    const QStringList entries = applications.entryList({"*.desktop"}, QDir::Files);
    return entries.size() == 1 ? applications.filePath(entries.first()) : QString();
}

// The type is installed into the test's prefix as the package installs it, and only there is
// the desktop told to look; the database is built by the desktop's own tool, which refuses a
// file it cannot read.
void TestParameterFileType::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QVERIFY(!mimeType().isEmpty());
    const QString packages = QDir(m_prefix.path()).filePath("share/mime/packages");
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(sourceFile("resources/desktop/rx3xx-configtool-mime.xml"),
                        packages + "/rx3xx-configtool.xml"));
    const QString tool = QStandardPaths::findExecutable("update-mime-database");
    if (tool.isEmpty()) {
        QSKIP("update-mime-database (shared-mime-info) is not installed");
    }
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_prefix.filePath("share")) + ":/usr/share");
    QString output;
    QVERIFY2(run(tool, {m_prefix.filePath("share/mime")}, &output), qPrintable(output));
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
    QVERIFY(QFile::exists(m_prefix.filePath("share/mime/mime.cache")));
}

void TestParameterFileType::mimeFileIsWellFormed()
{
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty()) {
        QSKIP("xmllint is not installed");
    }
    QString output;
    QVERIFY2(run(xmllint, {"--noout", sourceFile("resources/desktop/rx3xx-configtool-mime.xml")},
                 &output),
             qPrintable(output));
}

// A listing the tool wrote is the tool's, whatever its name; another program's ".cfg" is not.
void TestParameterFileType::fileIsToldByItsContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isParameterFile");

    const QByteArray listing = "Device Type:RX-300\r\nProtocol model:PROT\r\n"
                               "Server's Ip:203.0.113.10\r\nOK\r\n\r\n";
    QTest::newRow("backup of a unit") << "reference.cfg" << listing << true;
    QTest::newRow("listing without a suffix") << "reference" << listing << true;
    QTest::newRow("listing with a line before")
        << "echoed.cfg" << QByteArray("AT+SHOW\r\n") + listing << true;
    QTest::newRow("another program's cfg")
        << "grub.cfg" << QByteArray("set timeout=5\nmenuentry 'Debian' {\n}\n") << false;
    QTest::newRow("key=value cfg") << "tool.cfg" << QByteArray("[main]\nDevice=sda\n") << false;
}

void TestParameterFileType::fileIsToldByItsContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isParameterFile);

    const QString path = writeFile(name, bytes);
    QVERIFY(!path.isEmpty());
    const QString found = QMimeDatabase().mimeTypeForFile(path).name();
    QVERIFY2((found == mimeType()) == isParameterFile, qPrintable(found));
}

// Exec takes the file (%f) and MimeType names the type, so a double-click opens the file.
void TestParameterFileType::desktopEntryOpensTheType()
{
    QFile file(installedDesktopEntry());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QVERIFY(lines.contains("Exec=rx3xx-configtool %f"));
    const QStringList mimeLines = lines.filter(QRegularExpression("^MimeType="));
    QCOMPARE(mimeLines.size(), 1);
    QVERIFY(mimeLines.first().mid(9).split(';', Qt::SkipEmptyParts).contains(mimeType()));
}

void TestParameterFileType::desktopEntryValidates()
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) {
        QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
    }
    const QString entry = installedDesktopEntry();
    QVERIFY(!entry.isEmpty());
    QString output;
    QVERIFY2(run(validator, {entry}, &output), qPrintable(output));
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
}

// The metainfo as the build configures it for installation.
void TestParameterFileType::metainfoNamesTheType()
{
    QFile file(QString(CONFIGTOOL_BINARY_DIR) + "/resources/example.rx3xx.configtool.metainfo.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList mediaTypes;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("mediatype")) {
            mediaTypes << xml.readElementText();
        }
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(mediaTypes, QStringList{mimeType()});
}

QTEST_GUILESS_MAIN(TestParameterFileType)
#include "tst_parameterfiletype.moc"
