/*
 * Checks the object that holds the link choices and the device type, both in memory and in the
 * settings file on disk. A prepared file is written first, and the first test confirms that the
 * values were loaded from it. The later tests change the same shared instance through its setters
 * and look at the composed check, the stored keys and the size signal. Qt Test runs the slots in
 * the order they are declared, and the loading test has to stay first because the others overwrite
 * what it expects.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include "CtDeviceModel.h"
#include "CtParametersManager.h"
#include "KeptFolder.h"

namespace {

using Setter = void (CtParametersManager::*)(const QString &);

// The "SerialPort" group's value of a key, read from the file on disk.
QString storedValue(const QString &key)
{
    return iniValueOnDisk(KeptFolder::settingsFolder() + "settings.ini", "SerialPort", key);
}

// The first call comes after initTestCase has written the file, so the loading test sees the
// prepared values. A call from a member initialiser or an earlier point could load something else.
CtParametersManager *manager()
{
    return CtParametersManager::getInstance();
}

} // namespace

class TestParametersManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startLoadsTheStoredChoices();
    void checkIsComposedFromTheLinkChoices_data();
    void checkIsComposedFromTheLinkChoices();
    void settersWriteThrough_data();
    void settersWriteThrough();
    void deviceTypeChangesAreAnnounced_data();
    void deviceTypeChangesAreAnnounced();

private:
    // As a member it exists before initTestCase runs and lasts until the test object is destroyed,
    // so it spans all the tests that write to the folder.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

// Stands for a file edited by hand before the program starts.
void TestParametersManager::initTestCase()
{
    // Opening a file for writing does not create its folder, so the path has to exist first;
    // mkpath also succeeds when it is already there.
    QVERIFY(QDir().mkpath(m_settingsFolder.path()));
    QFile file(m_settingsFolder.path() + "settings.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The local QFile is closed when the function returns, which puts the text on disk before the
    // next slot reads it.
    file.write("[SerialPort]\nName=ttyUSB7\nBaudRate=4800\nParity=Even\nDataBits=7\nStopBits=2\n");
}

void TestParametersManager::startLoadsTheStoredChoices()
{
    QSignalSpy adjusted(manager(), &CtParametersManager::sigAdjustSize);

    QCOMPARE(manager()->getPortName(), QString("ttyUSB7"));
    QCOMPARE(manager()->getBaudRate(), QString("4800"));
    QCOMPARE(manager()->getCheck(), QString("7E2"));
    QCOMPARE(manager()->getDeviceTypeIndex(), int(CtDeviceModel::UnknownDeviceType));
    // Gives a queued signal the chance to arrive, so that the count of 0 below also rules out a
    // late announcement.
    QCoreApplication::processEvents();
    QCOMPARE(adjusted.count(), 0);
}

void TestParametersManager::checkIsComposedFromTheLinkChoices_data()
{
    QTest::addColumn<QString>("dataBits");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stopBits");
    QTest::addColumn<QString>("check");

    QTest::newRow("8N1") << "8"
                         << "None"
                         << "1"
                         << "8N1";
    QTest::newRow("7E2") << "7"
                         << "Even"
                         << "2"
                         << "7E2";
    QTest::newRow("7O1") << "7"
                         << "Odd"
                         << "1"
                         << "7O1";
    // The check is built from left to right and stops at the first part that has no translation:
    // "8" is kept, the empty parity ends it, and the valid stop bit "1" is not added.
    QTest::newRow("empty parity") << "8"
                                  << ""
                                  << "1"
                                  << "8";
    // The stored parity names are matched by exact case, unlike the parity letter that
    // CtLineCheck::decode takes in lower case.
    QTest::newRow("parity in lower case") << "8"
                                          << "none"
                                          << "1"
                                          << "8";
    QTest::newRow("unknown stop bits") << "8"
                                       << "Odd"
                                       << "1.5"
                                       << "8O";
    // The first part already fails, so the valid parity and stop bits after it yield nothing.
    QTest::newRow("unknown data bits") << "9"
                                       << "None"
                                       << "1"
                                       << "";
    QTest::newRow("nothing stored") << ""
                                    << ""
                                    << ""
                                    << "";
}

void TestParametersManager::checkIsComposedFromTheLinkChoices()
{
    QFETCH(QString, dataBits);
    QFETCH(QString, parity);
    QFETCH(QString, stopBits);
    QFETCH(QString, check);

    // The instance keeps the choices of the row before, so all three are set each time, empty
    // values included.
    manager()->setDataBits(dataBits);
    manager()->setParity(parity);
    manager()->setStopBits(stopBits);

    QCOMPARE(manager()->getCheck(), check);
}

void TestParametersManager::settersWriteThrough_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("port name") << "Name"
                               << "ttyS3";
    QTest::newRow("baud rate") << "BaudRate"
                               << "9600";
    QTest::newRow("parity") << "Parity"
                            << "Odd";
    QTest::newRow("data bits") << "DataBits"
                               << "8";
    QTest::newRow("stop bits") << "StopBits"
                               << "1";
}

void TestParametersManager::settersWriteThrough()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // A key without an entry would make value() return a null member pointer, which must not be
    // called; a new data row therefore needs its setter added here.
    const QMap<QString, Setter> setters{{"Name", &CtParametersManager::setPortName},
                                        {"BaudRate", &CtParametersManager::setBaudRate},
                                        {"Parity", &CtParametersManager::setParity},
                                        {"DataBits", &CtParametersManager::setDataBits},
                                        {"StopBits", &CtParametersManager::setStopBits}};

    (manager()->*setters.value(key))(value);

    // Retries for a while, because the setter may return before the value has reached the file.
    QTRY_COMPARE(storedValue(key), value);
    // Only these two are read back directly; the other three choices show in the composed check,
    // which has its own test.
    if (key == "Name") {
        QCOMPARE(manager()->getPortName(), value);
    } else if (key == "BaudRate") {
        QCOMPARE(manager()->getBaudRate(), value);
    }
}

void TestParametersManager::deviceTypeChangesAreAnnounced_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("announcements");
    QTest::addColumn<int>("index");

    // Setting the type it already has is not a change, so two calls give one announcement.
    QTest::newRow("RX-300 twice") << QStringList{"RX-300", "RX-300"} << 1 << 2;
    QTest::newRow("RX-300 twice, then RX-300-V")
        << QStringList{"RX-300", "RX-300", "RX-300-V"} << 2 << 0;
    QTest::newRow("RX-330-V") << QStringList{"RX-330-V"} << 1 << 1;
    // Names are matched exactly for the index, but the announcement depends only on the text
    // having changed: an unknown name gives -1 and is still announced.
    QTest::newRow("other letter case") << QStringList{"rx-300"} << 1 << -1;
    QTest::newRow("surrounding blank") << QStringList{" RX-300"} << 1 << -1;
    QTest::newRow("back to empty") << QStringList{"RX-300", ""} << 2 << -1;
}

void TestParametersManager::deviceTypeChangesAreAnnounced()
{
    QFETCH(QStringList, types);
    QFETCH(int, announcements);
    QFETCH(int, index);
    // Sets a type that no row uses, so the first type of the row is always a change. Without it
    // the second row would start with the "RX-300" left by the first and count 1 announcement
    // instead of 2. The spy is created afterwards so that this call is not counted.
    manager()->setDeviceType(QString("before ") + QTest::currentDataTag());
    QSignalSpy adjusted(manager(), &CtParametersManager::sigAdjustSize);

    for (const QString &type : types) {
        manager()->setDeviceType(type);
    }

    QCOMPARE(adjusted.count(), announcements);
    QCOMPARE(manager()->getDeviceTypeIndex(), index);
}

QTEST_GUILESS_MAIN(TestParametersManager)
#include "tst_parametersmanager.moc"
