#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ConnectionStatus.h"
#include "CtCommonOperationsWidget.h"
#include "CtSignalMeterWindow.h"
#include "CtSignalPlot.h"
#include "PxMultiLanguage.h"
#include "WindowFaultHarness.h"

namespace {
// The window shows its texts in the language of the settings; the checks follow it.
QString meterText(const char *text)
{
    return QCoreApplication::translate("CtSignalMeterWindow", text);
}

// The transcript's line of a sample of this reply.
QString summaryOf(const QString &reply)
{
    const CtDeviceOperation query(CtDeviceOperation::SignalQuery);
    return CtSignalReading::fromResult(query.judge(reply)).summary();
}

// The line is drawn smooth: its middle is dark, whatever the band behind it.
bool isLine(QColor painted)
{
    return qGray(painted.rgb()) < 110;
}

bool near(QColor painted, QColor wanted)
{
    return qAbs(painted.red() - wanted.red()) < 12 && qAbs(painted.green() - wanted.green()) < 12 &&
           qAbs(painted.blue() - wanted.blue()) < 12;
}
} // namespace

// The signal meter: its plot painted offscreen from known samples, and the real meter window
// opened from the Operation page of the real main window against a simulated unit whose
// reading moves: what it shows, what it saves, how it holds the link while it polls, and how
// a lost unit stops it.
class TestSignalMeter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void plotShowsBandsReadingsAndGaps();
    void meterPollsHoldsTheLinkAndSaves();
    void lostUnitStopsTheMeter();
    void meterInEitherLanguage();

private:
    CtCommonOperationsWidget *operations() const;
    CtSignalMeterWindow *openMeter();
    // The text of the meter's label with this accessible name (in English).
    QString labelText(const CtSignalMeterWindow *meter, const char *accessibleName) const;
    int signalQueries() const;

    std::unique_ptr<WindowFaultHarness> m_harness;
};

void TestSignalMeter::initTestCase()
{
    m_harness = std::make_unique<WindowFaultHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(m_harness->window.get()));
}

void TestSignalMeter::cleanupTestCase()
{
    m_harness.reset();
}

CtCommonOperationsWidget *TestSignalMeter::operations() const
{
    return m_harness->region<CtCommonOperationsWidget>();
}

CtSignalMeterWindow *TestSignalMeter::openMeter()
{
    QTest::mouseClick(operations()->button(CtCommonOperationsWidget::SignalMeter), Qt::LeftButton);
    return operations()->signalMeter();
}

QString TestSignalMeter::labelText(const CtSignalMeterWindow *meter,
                                   const char *accessibleName) const
{
    for (const QLabel *label : meter->findChildren<QLabel *>()) {
        if (label->accessibleName() == meterText(accessibleName))
            return label->text();
    }
    return QString();
}

int TestSignalMeter::signalQueries() const
{
    return m_harness->unit->recordedLines().count("AT+CSQ\r\n");
}

// Readings half a minute apart at rssi 25, the sixth one missing: the line runs through the
// readings, leaves the missing one's stretch empty, and each band shows its colour behind.
void TestSignalMeter::plotShowsBandsReadingsAndGaps()
{
    CtSignalPlot plot;
    plot.resize(640, 256);
    plot.setJoinLimitMs(60000);
    const QDateTime start(QDate(2024, 7, 3), QTime(9, 0, 0));
    const CtDeviceOperation query(CtDeviceOperation::SignalQuery);
    for (int i = 0; i <= 10; ++i) {
        const QString reply = i == 5 ? QString("ERROR\r\n") : QString("+CSQ: 25,0\r\nOK\r\n");
        plot.addSample({start.addSecs(30 * i), CtSignalReading::fromResult(query.judge(reply))});
    }
    const QImage image = plot.grab().toImage();
    auto pixel = [&](int secondsFromStart, int rssi) {
        const QPoint point = plot.pointOf(start.addSecs(secondsFromStart), rssi).toPoint();
        return image.pixelColor(point);
    };
    const QString seed = "samples 30 s apart from 09:00:00, rssi 25, the sixth missing";
    QVERIFY2(isLine(pixel(75, 25)), qPrintable(seed));
    QVERIFY2(isLine(pixel(285, 25)), qPrintable(seed));
    // Between the fifth and the seventh reading: no line.
    QVERIFY2(near(pixel(135, 25), CtSignalPlot::bandBackground(CtSignalReading::Excellent)),
             qPrintable(seed));
    QVERIFY2(near(pixel(150, 25), CtSignalPlot::bandBackground(CtSignalReading::Excellent)),
             qPrintable(seed));
    QVERIFY2(near(pixel(165, 25), CtSignalPlot::bandBackground(CtSignalReading::Excellent)),
             qPrintable(seed));
    QVERIFY(near(pixel(75, 4), CtSignalPlot::bandBackground(CtSignalReading::Marginal)));
    QVERIFY(near(pixel(75, 12), CtSignalPlot::bandBackground(CtSignalReading::Fair)));
    QVERIFY(near(pixel(75, 17), CtSignalPlot::bandBackground(CtSignalReading::Good)));
    // The newest reading is at the right edge; the oldest ten minutes back, at the left.
    QVERIFY(qAbs(plot.pointOf(start.addSecs(300), 25).x() - plot.width()) < 12);
    QVERIFY(plot.pointOf(start.addSecs(-300), 25).x() < 50);
}

// The meter polls at the interval chosen and shows each reading; every other action waits
// while it polls and nothing else reaches the unit; Space pauses and frees the actions; Save
// CSV writes every sample; Esc closes the meter and the polling stops.
void TestSignalMeter::meterPollsHoldsTheLinkAndSaves()
{
    QVERIFY(m_harness->openAndLogIn({"--csq", "17,31,error,5,99"}));
    QVERIFY(m_harness->readParameters());
    const int seenBefore = m_harness->unit->recordedLines().size();

    CtSignalMeterWindow *meter = openMeter();
    QVERIFY(meter);
    QVERIFY(meter->isVisible());
    QVERIFY(!meter->isModal());
    QCOMPARE(meter->intervalMs(), 1000);
    auto *interval = meter->findChild<QComboBox *>();
    interval->setCurrentIndex(interval->findData(500));
    QTRY_VERIFY_WITH_TIMEOUT(meter->samples().size() >= 5, 8000);

    // Held: every action waits, saying why; the meter's own button stays.
    const QString reason = CtSignalMeterWindow::linkHeldReason();
    QCOMPARE(m_harness->enabledButtons(), QString("0000000"));
    QCOMPARE(m_harness->action(Read)->toolTip(), reason);
    for (int i = 0; i < CtCommonOperationsWidget::SignalMeter; ++i) {
        QVERIFY(!operations()->button(CtCommonOperationsWidget::Operation(i))->isEnabled());
        QCOMPARE(operations()->button(CtCommonOperationsWidget::Operation(i))->toolTip(), reason);
    }
    QVERIFY(operations()->button(CtCommonOperationsWidget::SignalMeter)->isEnabled());
    m_harness->press(Read);
    QTest::mouseClick(operations()->button(CtCommonOperationsWidget::TestVersion), Qt::LeftButton);
    QCOMPARE(openMeter(), meter);

    QTest::keyClick(meter, Qt::Key_Space);
    QVERIFY(!meter->isPolling());
    // A sample under way when the pause came may still arrive.
    QTest::qWait(300);
    const QVector<CtSignalSample> samples = meter->samples();
    QCOMPARE(samples.at(0).reading.rssi(), 17);
    QCOMPARE(samples.at(1).reading.rssi(), 31);
    QCOMPARE(samples.at(2).reading.status(), CtSignalReading::Refused);
    QCOMPARE(samples.at(3).reading.rssi(), 5);
    QVERIFY(!samples.at(4).reading.hasRssi());
    int readings = 0;
    int sum = 0;
    for (const CtSignalSample &sample : samples) {
        if (sample.reading.hasRssi()) {
            ++readings;
            sum += sample.reading.dbm();
        }
    }
    QCOMPARE(labelText(meter, "Lowest, mean and highest strength"),
             meterText("Lowest %1, mean %2, highest %3 dBm")
                 .arg(-103)
                 .arg(double(sum) / readings, 0, 'f', 1)
                 .arg(-51));
    const CtSignalReading &last = samples.last().reading;
    QCOMPARE(labelText(meter, "Current signal strength"),
             last.hasRssi() ? meterText("%1 dBm").arg(last.dbm()) : meterText("- dBm"));

    QTRY_COMPARE(m_harness->enabledButtons(), QString("0111111"));
    QCOMPARE(m_harness->action(Read)->toolTip(), QString());
    QVERIFY(operations()->button(CtCommonOperationsWidget::TestVersion)->isEnabled());
    const int queriesWhenPaused = signalQueries();
    QTest::qWait(1200);
    QCOMPARE(signalQueries(), queriesWhenPaused);
    // Nothing but the signal query reached the unit while the meter held the link.
    const QStringList sent = m_harness->unit->recordedLines().mid(seenBefore);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.count("AT+CSQ\r\n"), sent.size());

    // The log pane: the first exchange in full, then one line a sample.
    const QString log = m_harness->logText();
    QVERIFY2(log.contains(summaryOf("+CSQ: 17,99\r\nOK\r\n")), qPrintable(log.right(800)));
    QVERIFY(log.contains(summaryOf("+CSQ: 31,99\r\nOK\r\n")));
    QVERIFY(log.contains(summaryOf("ERROR\r\n")));
    QVERIFY(log.contains(summaryOf("+CSQ: 5,99\r\nOK\r\n")));
    QVERIFY(log.contains(summaryOf("+CSQ: 99,99\r\nOK\r\n")));
    QCOMPARE(log.count("+CSQ: 17,99"), 1);
    QCOMPARE(log.count("+CSQ:"), 1);

    QTemporaryDir folder;
    const QString csv = folder.filePath("signal.csv");
    m_harness->answerer.answerNext("QFileDialog", DialogAnswerer::chooseFile(csv));
    auto *save = meter->findChildren<QPushButton *>().at(1);
    QCOMPARE(save->accessibleName(), meterText("Save the samples as CSV"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(m_harness->answerer.pendingAnswers(), 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), meter->samples().size() + 1);
    QCOMPARE(lines.at(0), QString("time,rssi,ber,dbm"));
    const QString time = "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}([+-]\\d\\d:\\d\\d)";
    const QStringList values = {",17,,-79", ",31,,-51", ",,,", ",5,,-103", ",,,"};
    for (int i = 0; i < values.size(); ++i) {
        QVERIFY2(
            QRegularExpression("^" + time + values.at(i) + "$").match(lines.at(i + 1)).hasMatch(),
            qPrintable(lines.at(i + 1)));
    }

    // Back in the meter after the file dialog, the user resumes with Space.
    QApplication::setActiveWindow(meter);
    QTRY_VERIFY(meter->isActiveWindow());
    QTest::keyClick(meter, Qt::Key_Space);
    QVERIFY(meter->isPolling());
    QTRY_COMPARE(m_harness->enabledButtons(), QString("0000000"));
    QTest::keyClick(meter, Qt::Key_Escape);
    QTRY_VERIFY(!operations()->signalMeter());
    QTRY_COMPARE(m_harness->enabledButtons(), QString("0111111"));
    const int queriesWhenClosed = signalQueries();
    QTest::qWait(1200);
    QCOMPARE(signalQueries(), queriesWhenClosed);
}

// A unit that vanishes while the meter polls stops it with the reason; it cannot be resumed.
void TestSignalMeter::lostUnitStopsTheMeter()
{
    QVERIFY(m_harness->openAndLogIn({"--csq", "20", "--vanish-after", "4"}));
    CtSignalMeterWindow *meter = openMeter();
    QVERIFY(meter);
    QTRY_VERIFY_WITH_TIMEOUT(!meter->isPolling(), 15000);
    const QString lost = QCoreApplication::translate("CtSerialPortThread", "Serial port lost");
    QVERIFY2(labelText(meter, "Meter state").contains(lost),
             qPrintable(labelText(meter, "Meter state")));
    QVERIFY(!meter->samples().isEmpty());
    QTest::keyClick(meter, Qt::Key_Space);
    QVERIFY(!meter->isPolling());

    meter->close();
}

// The button and the meter follow the language, the readings and the state included; with
// CONFIGTOOL_SCREENSHOT_DIR set, the meter is saved in each language for the README.
void TestSignalMeter::meterInEitherLanguage()
{
    QVERIFY(m_harness->openAndLogIn({"--csq", "walk:5"}));
    CtSignalMeterWindow *meter = openMeter();
    QVERIFY(meter);
    auto *interval = meter->findChild<QComboBox *>();
    interval->setCurrentIndex(interval->findData(500));
    QTRY_VERIFY_WITH_TIMEOUT(meter->samples().size() >= 12, 10000);
    meter->onPause();
    QTest::qWait(300);
    const CtSignalReading last = meter->samples().last().reading;
    // The meter as painted: the bands behind the plot where no sample is yet, the reading in
    // its band's colour.
    const QImage painted = meter->grab().toImage();
    const CtSignalPlot *plot = meter->plot();
    const QDateTime tenMinutesBack = meter->samples().last().time.addSecs(-590);
    for (const int rssi : {4, 12, 17, 25}) {
        const QPoint point = plot->mapTo(meter, plot->pointOf(tenMinutesBack, rssi).toPoint());
        QVERIFY2(near(painted.pixelColor(point),
                      CtSignalPlot::bandBackground(CtSignalReading::bandOf(rssi))),
                 qPrintable(QString::number(rssi)));
    }
    QVERIFY(meter->findChildren<QLabel *>().first()->styleSheet().contains(
        CtSignalPlot::bandColour(last.band()).name()));
    const QString directory = qEnvironmentVariable("CONFIGTOOL_SCREENSHOT_DIR");
    for (const auto language : {PxMultiLanguage::Chinese, PxMultiLanguage::English}) {
        PxMultiLanguage::getInstance()->setLanguage(language);
        const bool chinese = language == PxMultiLanguage::Chinese;
        // The English button is too narrow for its whole name; the window shows it.
        QTRY_COMPARE(operations()->button(CtCommonOperationsWidget::SignalMeter)->text(),
                     QString(chinese ? "信号监测" : "Meter"));
        QCOMPARE(meter->windowTitle(), QString(chinese ? "信号监测" : "Signal meter"));
        QCOMPARE(labelText(meter, "Meter state"), QString(chinese ? "已暂停" : "Paused"));
        QCOMPARE(meter->findChildren<QPushButton *>().at(0)->text(),
                 QString(chinese ? "继续" : "Resume"));
        QCOMPARE(
            labelText(meter, "Current rssi and band"),
            meterText("rssi %1, %2").arg(last.rssi()).arg(CtSignalReading::bandText(last.band())));
        if (!directory.isEmpty()) {
            QVERIFY(meter->grab().save(directory + (chinese ? "/screenshot-meter-chinese.png"
                                                            : "/screenshot-meter-english.png")));
        }
    }
    meter->close();
}

QTEST_MAIN(TestSignalMeter)
#include "tst_signalmeter.moc"
