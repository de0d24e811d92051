/*
 * Checks how device models added at run time behave next to the built-in ones. initTestCase() adds
 * the rows of AddedDeviceModels to the table behind CtDeviceModel; the tests then look a model up
 * by name and use its index to question the catalogue or to check what CtParameterValues read from
 * a listing. The tests share that table and remove no row, so the expected counts and indices hold
 * only while no test after the setup gets another row accepted.
 */
#include "AddedDeviceModels.h"
#include "CtDeviceModel.h"
#include "CtParameterCatalogue.h"
#include "CtParameterValues.h"

#include <QtTest>
#include <iterator>

namespace {

using AddedDeviceModels::Rows;

QStringList valuesOf(const QVector<CtParameterItem> &items)
{
    QStringList values;
    for (const CtParameterItem &item : items) {
        values << item.value;
    }
    return values;
}

// Ends the whole run through qFatal() on an unknown key, so callers can use the reference without
// a null check.
const CtParameterCatalogue::Parameter &parameter(const char *key)
{
    const CtParameterCatalogue::Parameter *found = CtParameterCatalogue::findByKey(key);
    if (found == nullptr) {
        qFatal("no parameter %s", key);
    }
    return *found;
}

} // namespace

// A model added to the device-model table after the built-in ones: the catalogue and the value
// model answer for it from its row, as they do for the built-in models.
class TestAddedDeviceModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addedModelsFollowTheBuiltInOnes();
    void rowsWithoutANewNameAreRefused_data();
    void rowsWithoutANewNameAreRefused();
    void catalogueAnswersFromTheRow_data();
    void catalogueAnswersFromTheRow();
    void unknownModelOffersEveryModelsPorts();
    void valueModelWritesWhatTheModelHas_data();
    void valueModelWritesWhatTheModelHas();

private:
    // Table size before the rows are added, and so the index of the first added model: 3, after
    // the built-in models 0 to 2.
    int m_builtIn = 0;
};

void TestAddedDeviceModel::initTestCase()
{
    m_builtIn = CtDeviceModel::count();
    for (const CtDeviceModel::Row &row : Rows) {
        QVERIFY(CtDeviceModel::addModel(row) != CtDeviceModel::UnknownDeviceType);
    }
}

void TestAddedDeviceModel::addedModelsFollowTheBuiltInOnes()
{
    QCOMPARE(m_builtIn, 3);
    QCOMPARE(CtDeviceModel::count(), m_builtIn + int(std::size(Rows)));
    for (int i = 0; i < int(std::size(Rows)); ++i) {
        // Added models take the next indices in the order of Rows, so Rows[0] is expected at 3 + 0
        // = 3.
        const int index = m_builtIn + i;
        QCOMPARE(CtDeviceModel::indexOf(Rows[i].name), index);
        QCOMPARE(CtDeviceModel::name(index), Rows[i].name);
        QVERIFY(CtDeviceModel::isKnown(index));
    }
    QCOMPARE(CtDeviceModel::indexOf("RX-300"), 2);
}

void TestAddedDeviceModel::rowsWithoutANewNameAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a built-in model's name") << "RX-300";
    QTest::newRow("an added model's name") << "RX-350";
    QTest::newRow("no name") << "";
}

// A refused row changes nothing: the model of that name keeps its own row.
void TestAddedDeviceModel::rowsWithoutANewNameAreRefused()
{
    QFETCH(QString, name);
    const int before = CtDeviceModel::count();
    const int index = CtDeviceModel::indexOf(name);
    const QStringList ports = valuesOf(CtDeviceModel::debugOutputPorts(index));

    // The offered row has one port while RX-350 has three, so a refusal that still overwrote the
    // row would show in ports below.
    const int added = CtDeviceModel::addModel({name, CtDeviceModel::Modbus, {{"RS485", "4"}}});

    QCOMPARE(added, int(CtDeviceModel::UnknownDeviceType));
    QCOMPARE(CtDeviceModel::count(), before);
    QCOMPARE(CtDeviceModel::indexOf(name), index);
    QCOMPARE(valuesOf(CtDeviceModel::debugOutputPorts(index)), ports);
}

void TestAddedDeviceModel::catalogueAnswersFromTheRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("digitalChannels");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("lastPortText");
    // A port's value is not the number in its text: 5 reads as Port3 output here, and 3 as Port2
    // output/RS485 in the next row.
    QTest::newRow("RX-350") << "RX-350" << true << QStringList{"1", "2", "5"} << "Port3 output";
    QTest::newRow("RX-320") << "RX-320" << false << QStringList{"1", "3"} << "Port2 output/RS485";
}

void TestAddedDeviceModel::catalogueAnswersFromTheRow()
{
    QFETCH(QString, name);
    QFETCH(bool, digitalChannels);
    QFETCH(QStringList, ports);
    QFETCH(QString, lastPortText);

    const int index = CtDeviceModel::indexOf(name);
    // Channels count from 1, and each one up to DigitalChannels needs a catalogue entry, as the
    // result of findByKey() is used at once.
    for (int channel = 1; channel <= CtParameterCatalogue::DigitalChannels; ++channel) {
        const QString key = CtParameterCatalogue::channelKey("dio%1WorkMode", channel);
        QCOMPARE(CtParameterCatalogue::findByKey(key)->countsFor(index), digitalChannels);
    }
    QVERIFY(parameter("adc1WorkMode").countsFor(index));
    QVERIFY(parameter("modbusAddress").countsFor(index));

    const CtParameterCatalogue::Parameter &port = parameter("debugOutputPort");
    QCOMPARE(CtParameterCatalogue::allowedValues(port, index), ports);
    const QVector<CtParameterItem> items = CtParameterCatalogue::items(port, index);
    QCOMPARE(valuesOf(items), ports);
    QCOMPARE(CtParameterCatalogue::itemText(port, items.last()), lastPortText);
}

// Before a listing names a model, the debug group offers every port of every row, the added
// ones' too, each once.
void TestAddedDeviceModel::unknownModelOffersEveryModelsPorts()
{
    const CtParameterCatalogue::Parameter &port = parameter("debugOutputPort");
    // RX-350 gives 1, 2, 5 and RX-320 gives 1, 3, so 4 has to come from another row. The
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(CtParameterCatalogue::allowedValues(port, CtDeviceModel::UnknownDeviceType),
             (QStringList{"1", "2", "3", "4", "5"}));
}

void TestAddedDeviceModel::valueModelWritesWhatTheModelHas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("portFive");
    // Setting dio2WorkMode to 3 is expected as 1,3: channel 2 goes out as 1, followed by the new
    // value.
    const QString dio = "AT+DIOWORKMODE=1,3\r\n", port = "AT+DEBUGPORT=5\r\n",
                  modbus = "AT+MBADDRESS=7\r\n";
    QTest::newRow("RX-350") << "RX-350" << QStringList{port, dio, modbus} << true;
    // Without digital channels there is no DIO line. The port line is still expected although this
    // row does not offer 5, since only isAllowed() reports that.
    QTest::newRow("RX-320") << "RX-320" << QStringList{port, modbus} << false;
}

// The listing names the model; what a write sends follows the model's row.
void TestAddedDeviceModel::valueModelWritesWhatTheModelHas()
{
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    QFETCH(bool, portFive);

    CtParameterValues values;
    // The listing starts the three values at 1, 0 and 1; the test sets them to 5, 3 and 7, so each
    // one differs from its old value.
    values.readListing("Device Type:" + name +
                       "\r\nDebugging information out port:1\r\nDIO2 workmode:0\r\n"
                       "Mobus address:1\r\nOK\r\n");
    QCOMPARE(values.deviceTypeIndex(), CtDeviceModel::indexOf(name));
    QCOMPARE(values.old("dio2WorkMode"), QString("0"));

    QVERIFY(values.setCurrent("debugOutputPort", "5"));
    QVERIFY(values.setCurrent("dio2WorkMode", "3"));
    QVERIFY(values.setCurrent("modbusAddress", "7"));
    const CtParameterValues::Changes changes = values.changes();
    QCOMPARE(changes.lines, lines);
    // For RX-320 the DIO change is left out of lines without being listed as refused.
    QVERIFY(changes.refused.isEmpty());
    // A port the model's row does not offer is not the user's to choose.
    QCOMPARE(values.isAllowed(parameter("debugOutputPort"), "5"), portFive);
}

QTEST_GUILESS_MAIN(TestAddedDeviceModel)
#include "tst_addeddevicemodel.moc"
