/*
 * Extends the device-model table with the rows of AddedDeviceModels, builds the whole
 * configuration widget once, and feeds it one listing per data row that names a model and a debug
 * output port. The pages are then looked up by type, and their tab, button, groups and port list
 * are compared with the row. The widget lives through the run, so a data row starts from the
 * layout the row before it left, which makes the order of the rows part of the test.
 */
#include "AddedDeviceModels.h"
#include "CtCommonOperationsWidget.h"
#include "CtConfigurationWidget.h"
#include "CtDeviceModel.h"
#include "CtGlobalParametersWidget.h"
#include "CtMODBUSWidget.h"
#include "CtOperationWidget.h"
#include "CtRS485Widget.h"
#include "CtSerialPortTwoWidget.h"
#include "CtSerialPortWidget.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxPushButton.h"
#include "Registry.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>
#include <iterator>
#include <memory>

namespace {

using AddedDeviceModels::Rows;

// Keeps the order of the list, so comparing the result with a QStringList checks the order of the
// items as well as their texts.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

} // namespace

// Every page that asks what the connected model has answers for a model added to the
// device-model table as it does for a built-in one, when a listing names it.
class TestAddedDeviceModelPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesFollowTheListedModel_data();
    void pagesFollowTheListedModel();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    std::unique_ptr<CtConfigurationWidget> m_tabs;
};

void TestAddedDeviceModelPages::initTestCase()
{
    // The rows go in before the pages are built. A row that addModel() answers with
    // UnknownDeviceType stops initTestCase() here, and QtTest then runs none of the page tests.
    for (const CtDeviceModel::Row &row : Rows) {
        QVERIFY(CtDeviceModel::addModel(row) != CtDeviceModel::UnknownDeviceType);
    }
    m_tabs = std::make_unique<CtConfigurationWidget>(593, 548, nullptr);
    // sendEvent() delivers at once and QWidget passes a language change on to its children, so the
    // tabs and lists are filled when the first test starts.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tabs.get(), &languageChange);
}

void TestAddedDeviceModelPages::cleanupTestCase()
{
    m_tabs.reset();
}

void TestAddedDeviceModelPages::pagesFollowTheListedModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("ioTab");
    QTest::addColumn<bool>("timeSet");
    QTest::addColumn<bool>("modbus");
    QTest::addColumn<bool>("serialPortTwo");
    // The title of the second serial port group while it is shown.
    QTest::addColumn<QString>("serialPortTwoTitle");
    QTest::addColumn<bool>("rs485");
    QTest::addColumn<QStringList>("ports");

    // In this order, each model after one that differs from it.
    QTest::newRow("RX-350") << "RX-350"
                            << "5" << true << true << false << true << "Serial Port Two" << true
                            << QStringList{"debug output", "Port1 output", "Port3 output"};
    QTest::newRow("RX-320") << "RX-320"
                            << "3" << false << false << true << true << "Serial Port Two/RS485"
                            << false << QStringList{"debug output", "Port2 output/RS485"};
    // serialPortTwo is false here, so the title in this row is carried along but not compared.
    QTest::newRow("RX-300-V, built in")
        << "RX-300-V"
        << "2" << false << false << false << false << "Serial Port Two" << false
        << QStringList{"debug output", "Port1 output"};
    // Follows a model without the I/O tab, TimeSet, the second serial port and RS485: what that
    // listing took away has to come back.
    QTest::newRow("RX-350 again") << "RX-350"
                                  << "5" << true << true << false << true << "Serial Port Two"
                                  << true
                                  << QStringList{"debug output", "Port1 output", "Port3 output"};
}

void TestAddedDeviceModelPages::pagesFollowTheListedModel()
{
    QFETCH(QString, model);
    QFETCH(QString, port);
    QFETCH(bool, ioTab);
    QFETCH(bool, timeSet);
    QFETCH(bool, modbus);
    QFETCH(bool, serialPortTwo);
    QFETCH(QString, serialPortTwoTitle);
    QFETCH(bool, rs485);
    QFETCH(QStringList, ports);

    // Model and port arrive in one listing, so port "5" has to be looked up among the items of
    // RX-350, not among those of the model shown before.
    UnitValues::values()->readListing(
        QStringList{UnitValues::deviceTypeLine(model), UnitValues::listingLine("debugLevel", "1"),
                    UnitValues::listingLine("debugOutputPort", port)});

    // The search goes through all descendants by type, so it also has to find the area while it is
    // no tab; indexOf() then gives -1 and the comparison with ioTab still holds.
    auto *ioArea = m_tabs->findChild<QScrollArea *>();
    QCOMPARE(m_tabs->tabWidget()->indexOf(ioArea) >= 0, ioTab);
    QCOMPARE(ioArea->isEnabled(), ioTab);

    // Each page is a tab, hidden while another one is current: a group is asked whether it
    // shows on its page.
    auto *operationPage = m_tabs->findChild<CtOperationWidget *>();
    PxPushButton *timeSetButton =
        operationPage->operations()->button(CtCommonOperationsWidget::TimeSet);
    QCOMPARE(timeSetButton->isVisibleTo(operationPage), timeSet);
    // A hidden button must be disabled too. For a shown one the enabled state is left open.
    if (!timeSet) {
        QVERIFY(!timeSetButton->isEnabled());
    }

    auto *globalPage = m_tabs->findChild<CtGlobalParametersWidget *>();
    auto *modbusGroup = globalPage->findChild<CtMODBUSWidget *>();
    QCOMPARE(modbusGroup->isVisibleTo(globalPage), modbus);
    QCOMPARE(modbusGroup->isEnabled(), modbus);

    auto *serialPage = m_tabs->findChild<CtSerialPortWidget *>();
    auto *two = serialPage->findChild<CtSerialPortTwoWidget *>();
    QCOMPARE(two->isVisibleTo(serialPage), serialPortTwo);
    if (serialPortTwo) {
        QCOMPARE(two->groupBox()->title(), serialPortTwoTitle);
    }
    auto *rs485Group = serialPage->findChild<CtRS485Widget *>();
    QCOMPARE(rs485Group->isVisibleTo(serialPage), rs485);
    QCOMPARE(rs485Group->isEnabled(), rs485);

    // The read port is one of the model's own items, not a value kept beside them.
    PxLabelAndComboBox *portRow = Registry::combo("Debugging information out port:");
    QVERIFY(portRow);
    QCOMPARE(itemTexts(portRow->comboBox()), ports);
    // The selection is compared by item data, not by text or position: port "3" for RX-320 must
    // select the item that carries 3, though that list has just two items.
    QCOMPARE(portRow->currentData().toString(), port);
    QVERIFY(portRow->extraValue().isNull());
}

QTEST_MAIN(TestAddedDeviceModelPages)
#include "tst_addeddevicemodelpages.moc"
