// Replays the fuzz seeds and every input a fuzzer once failed on through the same checks the
// fuzz targets make, so that a fault the fuzzer found stays found.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "ChunkedReplyCheck.h"
#include "ImportChoiceCheck.h"
#include "ListingParseCheck.h"
#include "ListingReadCheck.h"
#include "ParameterFileCheck.h"
#include "SettingLineCheck.h"

namespace {
using Check = QString (*)(const QByteArray &);

// Each fuzz target's name (its folder under corpus/ and regressions/) and its check.
const QList<QPair<QString, Check>> targets{
    {QStringLiteral("replytranscript"), &ChunkedReplyCheck::failureOf},
    {QStringLiteral("listingparse"), &ListingParseCheck::failureOf},
    {QStringLiteral("parameterfile"), &ParameterFileCheck::failureOf},
    {QStringLiteral("settingline"), &SettingLineCheck::failureOf},
    {QStringLiteral("listingread"), &ListingReadCheck::failureOf},
    {QStringLiteral("importchoice"), &ImportChoiceCheck::failureOf},
};
} // namespace

class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    const QString root = QStringLiteral(CONFIGTOOL_SOURCE_DIR "/tests/fuzz/");
    for (int target = 0; target < targets.size(); ++target) {
        const QString &name = targets.at(target).first;
        for (const QString &folder : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
            const QDir directory(root + folder + QLatin1Char('/') + name);
            const QStringList files = directory.entryList(QDir::Files | QDir::NoDotAndDotDot);
            // Without seeds the replay would pass on nothing.
            QVERIFY2(folder != QLatin1String("corpus") || !files.isEmpty(),
                     qPrintable(directory.path()));
            for (const QString &file : files) {
                const QString row = name + QLatin1Char('/') + folder + QLatin1Char('/') + file;
                QTest::newRow(qPrintable(row)) << target << directory.filePath(file);
            }
        }
    }
}

void TestFuzzRegressions::replay()
{
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(targets.at(target).second(file.readAll()), QString());
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
