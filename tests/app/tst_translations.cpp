/*
 * Compares the texts of the program with its translations in two independent ways. One test copies
 * the Chinese .ts file into a temporary folder, lets lupdate bring the copy up to date with the
 * source folders and then collects the entries left without a translation. The other loads the .qm
 * files from the resources and looks up single texts, one data row each. The two tests share no
 * state, so either can run alone.
 */
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "EnglishDisplayTexts.h"

// The tool's texts against its two translation files: every text in the sources has its
// Chinese entry (checked by scanning the sources with Qt's own lupdate into a temporary
// copy), and the built-in files show the display texts they are meant to show.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everySourceTextHasChineseEntry();
    void displayedTexts_data();
    void displayedTexts();

private:
    // A file that cannot be read or parsed is returned as an entry of the list too, so an empty
    // list means that the file was read to its end and lacks nothing.
    QStringList unfinishedEntries(const QString &tsPath) const;
};

namespace {
// Texts that show their source text in Chinese too.
const QSet<QString> WithoutChineseEntry = {"MainWidget|RX-3XX ConfigureTool-"};
} // namespace

QStringList TestTranslations::unfinishedEntries(const QString &tsPath) const
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {"cannot read " + tsPath};
    }
    QStringList unfinished;
    QXmlStreamReader xml(&file);
    // Both hold the latest value read. In a .ts file the context's name stands before its messages
    // and a source before its translation, so the pair is complete when a translation element
    // starts.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            // The attributes are read first, because readElementText() moves the reader on to the
            // end tag, which has none.
            const bool empty = xml.readElementText().isEmpty();
            const QString key = context + "|" + source;
            // An empty translation counts even without the "unfinished" mark. Vanished and
            // obsolete entries belong to texts that the sources no longer hold, so they need no
            // translation.
            if ((type == "unfinished" || empty) && type != "vanished" && type != "obsolete" &&
                !WithoutChineseEntry.contains(key)) {
                unfinished << key;
            }
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for a broken file;
    // without this check the entries behind the error would go unnoticed.
    if (xml.hasError()) {
        unfinished << "malformed " + tsPath + ": " + xml.errorString();
    }
    return unfinished;
}

void TestTranslations::everySourceTextHasChineseEntry()
{
    const QString sourceDir = CONFIGTOOL_SOURCE_DIR;
    QTemporaryDir workDir;
    QVERIFY(workDir.isValid());
    const QString scanned = workDir.filePath("Chinese.ts");
    QVERIFY(QFile::copy(sourceDir + "/resources/translations/Chinese.ts", scanned));
    // QFile::copy() takes over the permissions, so the copy of a read-only source tree could not
    // be updated by lupdate.
    QFile::setPermissions(scanned, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QProcess lupdate;
    QStringList arguments = {"-silent", "-locations", "none", "-no-obsolete"};
    // The folders come from the build as one string separated by single blanks, so a folder name
    // must not contain a blank.
    for (const QString &folder : QString(CONFIGTOOL_TEXT_FOLDERS).split(' ')) {
        arguments << sourceDir + "/" + folder;
    }
    arguments << "-ts" << scanned;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtBinaries = QLibraryInfo::path(QLibraryInfo::BinariesPath);
#else
    const QString qtBinaries = QLibraryInfo::location(QLibraryInfo::BinariesPath);
#endif
    lupdate.start(qtBinaries + "/lupdate", arguments);
    // waitForFinished() also returns false when the process could not be started, so a missing
    // lupdate ends here as well.
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    // A scan that found nothing would drop every entry and leave nothing unfinished.
    QFile result(scanned);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QVERIFY2(result.readAll().contains("<name>CtActionBar</name>"), "lupdate found no texts");
    const QStringList unfinished = unfinishedEntries(scanned);
    QVERIFY2(unfinished.isEmpty(),
             qPrintable("texts without Chinese entry:\n" + unfinished.join("\n")));
}

void TestTranslations::displayedTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("displayed");

    const QString chinese = ":/Language/Chinese.qm";
    QTest::newRow("zh Translate") << chinese << "CtActionBar"
                                  << "Translate"
                                  << "English";
    QTest::newRow("zh title") << chinese << "MainWidget"
                              << "RX-3XX ConfigureTool-"
                              << "RX-3XX ConfigureTool-";
    QTest::newRow("zh reset") << chinese << "MainWidget"
                              << "Timeout, reset" << QString::fromUtf8("超时，已停止");

    const QString english = ":/Language/English.qm";
    // One row per entry of the shared table, named by context and source so that a failure points
    // at its text.
    for (const EnglishDisplayText &text : englishDisplayTexts) {
        QTest::addRow("en %s %s", text.context, text.source)
            << english << text.context << text.source << QString::fromUtf8(text.shown);
    }
}

void TestTranslations::displayedTexts()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, displayed);
    QTranslator translator;
    QVERIFY(translator.load(file));
    const QString translated =
        translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
    // translate() returns an empty string for a text without an entry; the source text is then
    // what is shown, as in the row "zh title".
    QCOMPARE(translated.isEmpty() ? source : translated, displayed);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
