#include <QDir>
#include <QSettings>
#include <QtTest>

#include "ProgramRun.h"

// The real program where a user meets it: installed under a prefix with cmake --install, or
// copied with its skin into a folder of its own, read-only or not. Each start paints the
// window with its skin found, and the settings land where that layout keeps them: beside a
// writable copy, in the user's configuration folder otherwise. The program runs as an
// ordinary user with a home of its own, so a folder without write permission is one for it
// even when the tests run as root.
class TestInstalledCopy : public QObject
{
    Q_OBJECT
private slots:
    void userFilesFollowTheLayout_data();
    void userFilesFollowTheLayout();
    void desktopEntryStartsThisInstall_data();
    void desktopEntryStartsThisInstall();
};

namespace {
enum Layout
{
    InstalledTree,
    ReadOnlyCopy,
    WritableCopy
};

const char *const UserSettings = "home/.config/rx3xx-configtool/settings.ini";
const char *const CopySettings = "program/settings/settings.ini";
const int ShadowMargin = 23;

// The value of the key in the desktop entry's main group, empty where it has none.
QString entryValue(const QStringList &entryLines, const QString &key)
{
    const QStringList found = entryLines.filter(QRegularExpression("^" + key + "="));
    return found.isEmpty() ? QString() : found.first().mid(key.size() + 1);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// The window's top-left corner, where the frame's corner tile of the skin is painted as it is.
QImage skinCorner()
{
    return QImage(QString(CONFIGTOOL_SOURCE_DIR) + "/skin/Base/bg_top_left.png")
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void TestInstalledCopy::userFilesFollowTheLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("unusedSettingsFile");

    QTest::newRow("installed tree")
        << int(InstalledTree) << UserSettings << "prefix/bin/settings/settings.ini";
    QTest::newRow("read-only copy") << int(ReadOnlyCopy) << UserSettings << CopySettings;
    QTest::newRow("writable copy") << int(WritableCopy) << CopySettings << UserSettings;
}

void TestInstalledCopy::userFilesFollowTheLayout()
{
    QFETCH(int, layout);
    QFETCH(QString, settingsFile);
    QFETCH(QString, unusedSettingsFile);
    if (!ProgramRun::canRunAsOrdinaryUser()) {
        QSKIP(ProgramRun::NoOrdinaryUser);
    }

    ProgramRun program;
    QVERIFY(program.isValid());
    const QString executable =
        layout == InstalledTree ? program.installProgram("prefix") : program.copyProgram("program");
    QVERIFY(!executable.isEmpty());
    const QString programFolder = QFileInfo(executable).absolutePath();
    if (layout == ReadOnlyCopy) {
        QVERIFY(ProgramRun::makeReadOnly(programFolder));
    }
    const QStringList programFiles = entriesOf(programFolder);

    const ProgramRun::Result result = program.run(
        executable, {"--language", "en", "--screenshot", program.homePath() + "/start.png"});

    QVERIFY2(result.finished && result.exitCode == 0, result.standardError.constData());
    const QImage picture = program.picture("start.png");
    QCOMPARE(picture.size(), QSize(1039, 664));
    QCOMPARE(picture.copy(0, 0, ShadowMargin, ShadowMargin)
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
             skinCorner());

    const QString root = program.rootPath() + "/";
    QSettings settings(root + settingsFile, QSettings::IniFormat);
    QVERIFY2(QFile::exists(root + settingsFile), qPrintable(settingsFile));
    QCOMPARE(settings.value("Interface/Language").toString(), QString("en"));
    QVERIFY(!QFile::exists(root + unusedSettingsFile));
    if (layout != WritableCopy) {
        QCOMPARE(entriesOf(programFolder), programFiles);
    }
}

void TestInstalledCopy::desktopEntryStartsThisInstall_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("quoted");

    QTest::newRow("home prefix") << "prefix" << false;
    QTest::newRow("prefix with a space") << "my programs" << true;
}

// A menu entry of an install outside /usr starts that install's program, by its absolute path
// (quoted where the path needs it): its bin/ need not be on PATH, nor another copy win. The
// entry, its icons and the metainfo carry one application id.
void TestInstalledCopy::desktopEntryStartsThisInstall()
{
    QFETCH(QString, folder);
    QFETCH(bool, quoted);
    if (!ProgramRun::canRunAsOrdinaryUser()) {
        QSKIP(ProgramRun::NoOrdinaryUser);
    }

    ProgramRun program;
    const QString executable = program.installProgram(folder);
    QVERIFY(!executable.isEmpty());
    const QString prefix = program.rootPath() + "/" + folder;
    const QStringList entries =
        QDir(prefix + "/share/applications").entryList({"*.desktop"}, QDir::Files);
    QCOMPARE(entries.size(), 1);
    const QString id = QFileInfo(entries.first()).completeBaseName();
    QFile entry(prefix + "/share/applications/" + entries.first());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');

    const QString exec = entryValue(lines, "Exec");
    QCOMPARE(exec, (quoted ? "\"" + executable + "\"" : executable) + " %f");
    const ProgramRun::Result result = program.run(executable, {"--version"});
    QVERIFY2(result.finished && result.exitCode == 0, result.standardError.constData());
    QVERIFY(result.standardOutput.startsWith("rx3xx-configtool "));

    QCOMPARE(entryValue(lines, "Icon"), id);
    QVERIFY(QFile::exists(prefix + "/share/icons/hicolor/48x48/apps/" + id + ".png"));
    QFile metainfo(prefix + "/share/metainfo/" + id + ".metainfo.xml");
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray metainfoText = metainfo.readAll();
    QVERIFY(metainfoText.contains("<id>" + id.toUtf8() + "</id>"));
    QVERIFY(metainfoText.contains("<launchable type=\"desktop-id\">" + id.toUtf8() + ".desktop<"));
}

QTEST_MAIN(TestInstalledCopy)
#include "tst_installedcopy.moc"
