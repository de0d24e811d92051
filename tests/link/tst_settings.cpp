/*
 * Checks that settings reach INI files on disk and are read back from them. The first three tests
 * each give a PxSettings its own temporary directory; the later ones share the one CtSettings
 * instance and the folder behind m_settingsFolder. Those later tests depend on running in
 * declaration order, as Qt Test does by default: first the folder must still be without a file,
 * then values are stored, then one of them is read back.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CtSettings.h"
#include "KeptFolder.h"
#include "PxSettings.h"

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void createsItsDirectoryBeforeReading_data();
    void createsItsDirectoryBeforeReading();
    void valuesAreKeptPerGroupInUtf8();
    void existingFileIsReadAtOnce();
    void firstStartCreatesOnlyTheDirectory();
    void portChoicesAreStoredUnderTheirKeys_data();
    void portChoicesAreStoredUnderTheirKeys();
    void unknownIndicesReadAsInvalid();

private:
    // Built with the test object, so before any slot calls CtSettings::getInstance(). Its path()
    // has to end in a separator, since the file name is appended directly.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

void TestSettings::createsItsDirectoryBeforeReading_data()
{
    QTest::addColumn<QString>("subdirectory");
    QTest::newRow("one level") << "settings/";
    QTest::newRow("missing parents") << "a/b/settings/";
}

void TestSettings::createsItsDirectoryBeforeReading()
{
    QFETCH(QString, subdirectory);
    // Declared before settings, so the directory is removed only after settings is destroyed.
    QTemporaryDir root;
    const QString directory = root.path() + "/" + subdirectory;

    PxSettings settings(directory, "settings.ini");

    QVERIFY(QDir(directory).exists());
    QVERIFY(!settings.isExist());
    QVERIFY(!settings.getValue("SerialPort", "Name").isValid());
    QCOMPARE(settings.getValue("SerialPort", "Name", "fallback").toString(), QString("fallback"));

    // The file may appear later than setValue() returns, so the QTRY macros keep the event loop
    // running until the check holds or their timeout ends.
    settings.setValue("SerialPort", "Name", "ttyS1");
    QTRY_VERIFY(settings.isExist());
    QTRY_COMPARE(iniValueOnDisk(directory + "settings.ini", "SerialPort", "Name"),
                 QString("ttyS1"));
}

void TestSettings::valuesAreKeptPerGroupInUtf8()
{
    QTemporaryDir root;
    const QString directory = root.path() + "/";
    const QString text = QString::fromUtf8("串口 Ünï");
    PxSettings settings(directory, "values.ini");

    settings.setValue("First", "Key", text);
    settings.setValue("Second", "Key", "other");

    QCOMPARE(settings.getValue("First", "Key").toString(), text);
    QCOMPARE(settings.getValue("Second", "Key").toString(), QString("other"));
    QVERIFY(!settings.getValue("Third", "Key").isValid());
    QTRY_COMPARE(iniValueOnDisk(directory + "values.ini", "First", "Key"), text);
    // A plain compare counts on both values reaching the file in the write that the check above
    // waited for.
    QCOMPARE(iniValueOnDisk(directory + "values.ini", "Second", "Key"), QString("other"));
}

void TestSettings::existingFileIsReadAtOnce()
{
    QTemporaryDir root;
    const QString directory = root.path() + "/";
    QFile file(directory + "hand.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The escaped bytes are the UTF-8 form of the name compared below. A hex escape takes in every
    // hex digit after it, so text starting with 0-9 or a-f must not follow one directly.
    file.write("[SerialPort]\nParity=Even\nName=\xe4\xb8\xb2\xe5\x8f\xa3\n");
    file.close();

    PxSettings settings(directory, "hand.ini");

    QVERIFY(settings.isExist());
    QCOMPARE(settings.getValue("SerialPort", "Parity").toString(), QString("Even"));
    QCOMPARE(settings.getValue("SerialPort", "Name").toString(), QString::fromUtf8("串口"));
}

void TestSettings::firstStartCreatesOnlyTheDirectory()
{
    CtSettings *settings = CtSettings::getInstance();

    QVERIFY(QDir(m_settingsFolder.path()).exists());
    QVERIFY(!QFile::exists(m_settingsFolder.path() + "settings.ini"));
    // Needs the key values to be consecutive from NameKey to StopBitsKey.
    for (int key = CtSettings::NameKey; key <= CtSettings::StopBitsKey; ++key) {
        QVERIFY(!settings->getValue(CtSettings::SerialPortGroup, key).isValid());
    }
    // Gives a write left pending by the steps above a chance to run, so a file created late is
    // caught too.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(m_settingsFolder.path() + "settings.ini"));
}

void TestSettings::portChoicesAreStoredUnderTheirKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("port name") << int(CtSettings::NameKey) << "Name"
                               << "ttyUSB0";
    QTest::newRow("baud rate") << int(CtSettings::BaudRateKey) << "BaudRate"
                               << "9600";
    QTest::newRow("parity") << int(CtSettings::ParityKey) << "Parity"
                            << "None";
    QTest::newRow("data bits") << int(CtSettings::DataBitsKey) << "DataBits"
                               << "8";
    QTest::newRow("stop bits") << int(CtSettings::StopBitsKey) << "StopBits"
                               << "1";
}

void TestSettings::portChoicesAreStoredUnderTheirKeys()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, value);
    CtSettings *settings = CtSettings::getInstance();

    settings->setValue(CtSettings::SerialPortGroup, key, value);

    QCOMPARE(settings->getValue(CtSettings::SerialPortGroup, key).toString(), value);
    QTRY_COMPARE(iniValueOnDisk(m_settingsFolder.path() + "settings.ini", "SerialPort", name),
                 value);
}

void TestSettings::unknownIndicesReadAsInvalid()
{
    CtSettings *settings = CtSettings::getInstance();
    // Relies on the baud rate row of the previous test having stored a value in the shared
    // instance. An invalid result below then comes from the index and not from an empty store.
    QVERIFY(settings->getValue(CtSettings::SerialPortGroup, CtSettings::BaudRateKey).isValid());
    QVERIFY(!settings->getValue(1, CtSettings::BaudRateKey).isValid());
    QVERIFY(!settings->getValue(CtSettings::SerialPortGroup, 5).isValid());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
