/*
 * Tests the countdown overlay on a 993 x 618 parent that is never shown. A fresh parent, overlay
 * and signal log are built before each test run and removed after it, so no state passes between
 * tests or data rows. The countdown tests wait for real seconds, while the spinner test fires the
 * rotation timer by hand and compares grabbed images.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "PxCountingDownWidget.h"
#include "PxLabel.h"
#include "PxPushButton.h"

namespace {

// Records the overlay's two signals in the order they arrive.
class SignalLog : public QObject
{
public:
    // Both signals go into one list because two separate spies could not tell which came first.
    explicit SignalLog(PxCountingDownWidget *overlay)
    {
        connect(overlay, &PxCountingDownWidget::sigCancel, this, [this] { names << "cancel"; });
        connect(overlay, &PxCountingDownWidget::sigTimeout, this, [this] { names << "timeout"; });
    }
    QStringList names;
};

// Looks at timers at any depth below the overlay; one still active is enough to fail.
bool timersStopped(const QObject &overlay)
{
    for (const QTimer *timer : overlay.findChildren<QTimer *>()) {
        if (timer->isActive()) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestCountingDown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsDownThenReportsCancelBeforeTimeout_data();
    void countsDownThenReportsCancelBeforeTimeout();
    void cancelButtonReportsOnlyCancel();
    void stopCountingReportsNothing_data();
    void stopCountingReportsNothing();
    void placesSpinnerTextAndButton();
    void spinnerTurnsOnceEvery36Ticks();

private:
    // Owns the overlay, and through it the label and button; the log has no parent and is deleted
    // separately.
    QWidget *m_parent = nullptr;
    PxCountingDownWidget *m_overlay = nullptr;
    PxLabel *m_label = nullptr;
    PxPushButton *m_button = nullptr;
    SignalLog *m_log = nullptr;
};

void TestCountingDown::init()
{
    m_parent = new QWidget;
    m_parent->resize(993, 618);
    m_overlay = new PxCountingDownWidget(993, 618, m_parent);
    m_label = m_overlay->findChild<PxLabel *>();
    m_button = m_overlay->findChild<PxPushButton *>();
    QVERIFY(m_label && m_button);
    m_log = new SignalLog(m_overlay);
    QVERIFY(m_overlay->isHidden());
}

void TestCountingDown::cleanup()
{
    // The log goes first, which drops its connections before the overlay is destroyed.
    delete m_log;
    delete m_parent;
}

void TestCountingDown::countsDownThenReportsCancelBeforeTimeout_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("texts");

    // The first text appears after one second and already shows 2; the third second ends the
    // count, so "Waiting 0" is never expected.
    QTest::newRow("three seconds") << 3 << QStringList{"Waiting 2", "Waiting 1"};
    QTest::newRow("nothing left to count ends at the first second") << 0 << QStringList();
}

void TestCountingDown::countsDownThenReportsCancelBeforeTimeout()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, texts);

    QElapsedTimer clock;
    clock.start();
    m_overlay->startCounting(seconds, "Waiting ");
    // isHidden() reports the overlay's own state; isVisible() would be false throughout because
    // the parent is not shown.
    QVERIFY(!m_overlay->isHidden());
    QCOMPARE(m_label->text(), QString());
    for (int i = 0; i < texts.size(); ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(m_label->text(), texts[i], 1500);
        // The lower bound is 900 ms per step instead of 1000, as timers may fire slightly early:
        // 900 for the first text, 1800 for the second, 2700 for the end of a three-second count.
        QVERIFY2(clock.elapsed() >= 900 * (i + 1), "the count goes down once a second");
        QCOMPARE(m_log->names, QStringList());
    }
    // The extra parentheses keep the macro from splitting the list at its comma.
    QTRY_COMPARE_WITH_TIMEOUT(m_log->names, (QStringList{"cancel", "timeout"}), 1500);
    QVERIFY(clock.elapsed() >= 900 * (texts.size() + 1));
    QVERIFY(m_overlay->isHidden());
    QVERIFY(timersStopped(*m_overlay));
}

void TestCountingDown::cancelButtonReportsOnlyCancel()
{
    m_overlay->show();
    // Thirty seconds is far longer than the test takes, so the countdown cannot run out and add a
    // timeout.
    m_overlay->startCounting(30, "Waiting ");
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 18));
    QCOMPARE(m_log->names, QStringList{"cancel"});
    QVERIFY(m_overlay->isHidden());
    QVERIFY(timersStopped(*m_overlay));
}

void TestCountingDown::stopCountingReportsNothing_data()
{
    QTest::addColumn<bool>("counting");

    QTest::newRow("while counting") << true;
    // Stopping an overlay that was never started must be harmless and equally silent.
    QTest::newRow("hidden and stopped") << false;
}

void TestCountingDown::stopCountingReportsNothing()
{
    QFETCH(bool, counting);

    if (counting) {
        m_overlay->startCounting(30, "Waiting ");
    }
    m_overlay->stopCounting();
    QVERIFY(m_overlay->isHidden());
    QVERIFY(timersStopped(*m_overlay));
    QCOMPARE(m_log->names, QStringList());
}

void TestCountingDown::placesSpinnerTextAndButton()
{
    // The parts form a column with gaps of 10: the spinner ends at 213 + 96 = 309, the text runs
    // from 319 to 349 and the button starts at 359.
    QCOMPARE(m_label->geometry(), QRect(0, 319, 993, 30));
    QCOMPARE(m_label->font().pixelSize(), 16);
    QVERIFY(m_label->font().bold());
    QCOMPARE(m_button->geometry(), QRect(453, 359, 86, 36));
    QVERIFY(!m_button->font().bold());
    QCOMPARE(m_button->text(), QString("Cancel"));

    const QImage spinner(":/Resource/Image/wait.png");
    // Confirms that the resource loaded and has the size on which the sample points below depend.
    QCOMPARE(spinner.size(), QSize(96, 96));
    // Darkened everywhere; the spinner at (448, 213) has its brightest bar
    // straight above its hollow centre before it turns.
    const QImage image = m_overlay->grab().toImage();
    const QColor darkened(image.pixel(5, 5));
    QVERIFY(darkened.lightness() < m_parent->palette().window().color().lightness());
    QCOMPARE(QColor(image.pixel(448 + 48, 213 + 15)), QColor(Qt::white));
    // The hollow centre must show the same darkened background as the corner, so nothing is
    // painted behind the spinner.
    QCOMPARE(QColor(image.pixel(448 + 48, 213 + 48)), darkened);
}

void TestCountingDown::spinnerTurnsOnceEvery36Ticks()
{
    QTimer *rotation = nullptr;
    for (QTimer *timer : m_overlay->findChildren<QTimer *>()) {
        // The rotation timer is recognised by its 80 ms interval, which can be read while it is
        // stopped; changing that interval means changing this test.
        if (timer->interval() == 80) {
            rotation = timer;
        }
    }
    QVERIFY(rotation);
    const auto tick = [rotation](int times) {
        for (int i = 0; i < times; ++i) {
            // Emits the timer's signal by name, turning the spinner at once. The countdown is not
            // started here, so no real ticks interfere.
            QMetaObject::invokeMethod(rotation, "timeout");
        }
    };
    const QImage upright = m_overlay->grab().toImage();
    tick(9);
    const QImage quarterTurn = m_overlay->grab().toImage();
    QVERIFY(quarterTurn != upright);
    // Makes 35 ticks in all, one short of a full turn, so the image must still differ; the next
    // tick has to restore it exactly.
    tick(26);
    QVERIFY(m_overlay->grab().toImage() != upright);
    tick(1);
    QCOMPARE(m_overlay->grab().toImage(), upright);
    // A second quarter turn must match the first pixel for pixel, which shows that no rounding
    // error builds up over a full turn.
    tick(9);
    QCOMPARE(m_overlay->grab().toImage(), quarterTurn);
}

QTEST_MAIN(TestCountingDown)
#include "tst_countingdown.moc"
