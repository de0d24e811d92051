// Replays the fuzz seeds and every input a fuzzer once failed on through the same checks the
// fuzz targets make, so that a fault the fuzzer found stays found.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "ChunkedReplyCheck.h"

class TestFuzzRegressions : public QObject
{
    Q_OBJECT
private slots:
    void replyTranscript_data();
    void replyTranscript();
};

void TestFuzzRegressions::replyTranscript_data()
{
    QTest::addColumn<QString>("path");
    const QString root = QStringLiteral(CONFIGTOOL_SOURCE_DIR "/tests/fuzz/");
    for (const QString &folder : {QStringLiteral("corpus"), QStringLiteral("regressions")}) {
        const QDir directory(root + folder + QStringLiteral("/replytranscript"));
        for (const QString &name : directory.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
            const QString row = folder + QLatin1Char('/') + name;
            QTest::newRow(qPrintable(row)) << directory.filePath(name);
        }
    }
}

void TestFuzzRegressions::replyTranscript()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(ChunkedReplyCheck::failureOf(file.readAll()), QString());
}

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
