#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include "PxPaths.h"
#include "PxUtility.h"

class TestUtility : public QObject
{
    Q_OBJECT

private slots:
    void fontDefaultsToTheApplicationFamily_data();
    void fontDefaultsToTheApplicationFamily();
    void pathsEndWithOneSeparator_data();
    void pathsEndWithOneSeparator();
};

void TestUtility::fontDefaultsToTheApplicationFamily_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expectedFamily");
    QTest::addColumn<int>("expectedWeight");

    QTest::newRow("application font") << 12 << false << ""
                                      << "Microsoft yahei" << int(QFont::Normal);
    QTest::newRow("bold, own family") << 16 << true << "DejaVu Sans"
                                      << "DejaVu Sans" << int(QFont::Bold);
}

void TestUtility::fontDefaultsToTheApplicationFamily()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFETCH(QString, expectedFamily);
    QFETCH(int, expectedWeight);

    const QFont font = PxUtility::getInstance()->getFont(pixelSize, bold, family);

    QCOMPARE(font.family(), expectedFamily);
    QCOMPARE(font.pixelSize(), pixelSize);
    // Qt 6 counts weights on another scale (400, 700) than Qt 5 (50, 75).
    QCOMPARE(int(font.weight()), expectedWeight);
}

void TestUtility::pathsEndWithOneSeparator_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("directory");

    QTest::newRow("application") << 0 << QCoreApplication::applicationDirPath();
    QTest::newRow("application data")
        << 1 << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QTest::newRow("temporary") << 2
                               << QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QTest::newRow("desktop") << 3
                             << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QTest::newRow("past the table") << 4 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestUtility::pathsEndWithOneSeparator()
{
    QFETCH(int, type);
    QFETCH(QString, directory);

    const QString path = PxPaths::getInstance()->getPath(type);

    if (directory.isEmpty()) {
        QCOMPARE(path, QString());
        return;
    }
    QCOMPARE(path, QDir::toNativeSeparators(directory) + QDir::separator());
    QVERIFY(!path.endsWith(QString(2, QDir::separator())));
}

QTEST_MAIN(TestUtility)
#include "tst_utility.moc"
