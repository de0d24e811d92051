#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParametersManager.h"
#include "CtSerialPortThread.h"
#include "KeptFolder.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "Registry.h"
#include "SimulatorProcess.h"
#include "UnitValues.h"

#include <QComboBox>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Opening the open port closes it, so one request serves both ways.
bool togglePort(const QString &portName)
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    QSignalSpy result(worker, &CtSerialPortThread::sigOpenSerialPortResult);
    SerialPortParameters params;
    params.portName = portName;
    params.baudRate = 115200;
    worker->onOpenSerialPort(params);
    return result.count() == 1 && result.first().first().toBool();
}

QString readListing()
{
    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    QSignalSpy listing(worker, &CtSerialPortThread::sigGetParamters);
    QMetaObject::invokeMethod(worker, &CtSerialPortThread::onReadParameters, Qt::QueuedConnection);
    if (!listing.wait(35000))
        return QString();
    return listing.first().first().toString();
}

// Changes what a control shows; false when it offers nothing else to show.
bool alter(PxBaseWidget *control)
{
    if (auto *combo = qobject_cast<PxLabelAndComboBox *>(control)) {
        if (combo->comboBox()->count() < 2)
            return false;
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->comboBox()->count());
        return true;
    }
    auto *edit = qobject_cast<PxLabelAndLineEdit *>(control);
    edit->setText(edit->text() + "7");
    return true;
}
} // namespace

// The pages against a simulated unit of each model, whose parameter table is written apart from
// the catalogue: every label of its listing reaches a control, each shows its value unchanged,
// and no control the listing left out would be written for that model.
class TestPagesListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listingFillsEveryControl_data();
    void listingFillsEveryControl();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    CtConfigurationWidget *m_tabs = nullptr;
};

void TestPagesListing::initTestCase()
{
    m_tabs = new CtConfigurationWidget(593, 548, nullptr);
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tabs, &languageChange);
}

void TestPagesListing::cleanupTestCase()
{
    delete m_tabs;
}

void TestPagesListing::listingFillsEveryControl_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("RX-300-V") << "RX-300-V";
    QTest::newRow("RX-330-V") << "RX-330-V";
    QTest::newRow("RX-300") << "RX-300";
}

void TestPagesListing::listingFillsEveryControl()
{
    QFETCH(QString, model);

    SimulatorProcess unit;
    QVERIFY(unit.start({"--type", model}));
    QVERIFY(togglePort(unit.portName()));
    const QString listing = readListing();
    QVERIFY(togglePort(unit.portName()));

    CtControlsManager *registry = CtControlsManager::getInstance();
    QSet<CtControlInformation *> filled;
    QStringList unknownLabels;
    QString deviceType;
    for (const QString &line : listing.split("\r\n")) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString label = line.left(colon);
        const QString value = line.mid(colon + 1).trimmed();
        if (label == "Device Type") {
            deviceType = value;
            CtParametersManager::getInstance()->setDeviceType(value);
        } else if (CtControlInformation *information = registry->findControlByLabel(label)) {
            UnitValues::take(information, value);
            filled.insert(information);
        } else {
            unknownLabels.append(label);
        }
    }
    QCOMPARE(deviceType, model);
    QVERIFY2(unknownLabels.isEmpty(), qPrintable(unknownLabels.join(" | ")));
    QVERIFY(!filled.isEmpty());

    // Every control the listing reached shows the value read: nothing to write.
    QCOMPARE(registry->collectChanges().lines, QStringList());
    QStringList unmatched;
    for (CtControlInformation *information : qAsConst(filled))
        if (UnitValues::current(information) != information->getOldValue())
            unmatched.append(information->getParameter().listingLabel + information->getOldValue());
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join(" | ")));

    // Any other control that would be written for this model was left without a value.
    QSet<PxBaseWidget *> reached;
    for (CtControlInformation *information : qAsConst(filled))
        reached.insert(information->getControl());
    QStringList leftOut;
    QList<PxBaseWidget *> controls;
    for (auto *combo : m_tabs->findChildren<PxLabelAndComboBox *>())
        controls.append(combo);
    for (auto *edit : m_tabs->findChildren<PxLabelAndLineEdit *>())
        controls.append(edit);
    for (PxBaseWidget *control : qAsConst(controls)) {
        if (reached.contains(control) || !alter(control))
            continue;
        leftOut.append(registry->collectChanges().lines);
    }
    QVERIFY2(leftOut.isEmpty(), qPrintable(leftOut.join(" | ")));
}

QTEST_MAIN(TestPagesListing)
#include "tst_pageslisting.moc"
