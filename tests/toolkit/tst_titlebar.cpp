#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include "PxLabel.h"
#include "PxPushButton.h"
#include "PxTitleBar.h"

namespace {

const QColor glyphGrey(124, 124, 125);

QByteArray signalOf(const QByteArray &name)
{
    return QByteArray::number(QSIGNAL_CODE) + name + "()";
}

PxPushButton *buttonAt(PxTitleBar &bar, int x)
{
    return qobject_cast<PxPushButton *>(bar.childAt(x, 13));
}

void hover(QWidget *widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

// QTest's own mouse moves only set the cursor, which the offscreen platform
// does not turn into events.
void sendMove(QWidget *widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void buttonsSitAtTheRightEdge_data();
    void buttonsSitAtTheRightEdge();
    void labelsFollowTheHeight();
    void disabledMaximiseButtonStaysDisabled();
    void dragReportsOffsetButBarStaysPut_data();
    void dragReportsOffsetButBarStaysPut();
    void buttonImagesMatchTheirStates_data();
    void buttonImagesMatchTheirStates();
};

void TestTitleBar::buttonsSitAtTheRightEdge_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("buttonX");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("close") << 993 << 953 << QByteArray("sigCloseButtonClicked");
    QTest::newRow("maximise") << 993 << 913 << QByteArray("sigMaximumButtonClicked");
    QTest::newRow("minimise") << 993 << 873 << QByteArray("sigMinimumButtonClicked");
    QTest::newRow("close after narrowing") << 400 << 360 << QByteArray("sigCloseButtonClicked");
    QTest::newRow("minimise after narrowing")
        << 400 << 280 << QByteArray("sigMinimumButtonClicked");
}

void TestTitleBar::buttonsSitAtTheRightEdge()
{
    QFETCH(int, barWidth);
    QFETCH(int, buttonX);
    QFETCH(QByteArray, signal);

    PxTitleBar bar;
    bar.resize(993, 30);
    bar.show();
    bar.resize(barWidth, 30);
    PxPushButton *button = buttonAt(bar, buttonX + 20);
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(buttonX, 0, 40, 26));

    const QList<QByteArray> signalNames = {"sigCloseButtonClicked", "sigMaximumButtonClicked",
                                           "sigMinimumButtonClicked"};
    QList<QSharedPointer<QSignalSpy>> spies;
    for (const QByteArray &name : signalNames) {
        spies << QSharedPointer<QSignalSpy>::create(&bar, signalOf(name).constData());
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 13));
    for (int i = 0; i < signalNames.size(); ++i) {
        QCOMPARE(spies[i]->count(), signalNames[i] == signal ? 1 : 0);
    }
}

void TestTitleBar::labelsFollowTheHeight()
{
    PxTitleBar bar;
    bar.resize(993, 30);
    bar.show();
    bar.setTitle("RX-3XX");
    const QList<PxLabel *> labels = bar.findChildren<PxLabel *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels[0]->geometry(), QRect(0, 0, 30, 30));
    QCOMPARE(labels[1]->geometry(), QRect(30, 0, 963, 30));
    QCOMPARE(labels[1]->text(), QString("RX-3XX"));
    QCOMPARE(labels[1]->font().family(), bar.toolkitFont().family());
    QCOMPARE(labels[1]->font().pixelSize(), bar.toolkitFont().pixelSize());
    QCOMPARE(bar.palette().window().color(), QColor(184, 219, 253));
    QVERIFY(bar.autoFillBackground());
}

void TestTitleBar::disabledMaximiseButtonStaysDisabled()
{
    PxTitleBar bar;
    bar.resize(993, 30);
    bar.show();
    PxPushButton *maximise = buttonAt(bar, 933);
    QVERIFY(maximise);
    const QImage enabled = maximise->grab().toImage();
    bar.setMaximumButtonEnabled(false);
    const QImage disabled = maximise->grab().toImage();
    QVERIFY(disabled != enabled);

    QSignalSpy clicked(&bar, &PxTitleBar::sigMaximumButtonClicked);
    hover(maximise);
    QTest::mousePress(maximise, Qt::LeftButton, Qt::NoModifier, QPoint(20, 13));
    QCOMPARE(maximise->grab().toImage(), disabled);
    QTest::mouseRelease(maximise, Qt::LeftButton, Qt::NoModifier, QPoint(20, 13));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(maximise->grab().toImage(), disabled);
}

void TestTitleBar::dragReportsOffsetButBarStaysPut_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QList<QPoint>>("moves");

    QTest::newRow("on the title") << QPoint(150, 15) << 1
                                  << QList<QPoint>{QPoint(170, 40), QPoint(180, 5)};
    QTest::newRow("on the icon") << QPoint(10, 10) << 1 << QList<QPoint>{QPoint(40, 0)};
    QTest::newRow("on a button") << QPoint(380, 10) << 0 << QList<QPoint>{QPoint(410, 0)};
}

void TestTitleBar::dragReportsOffsetButBarStaysPut()
{
    QFETCH(QPoint, pressAt);
    QFETCH(int, presses);
    QFETCH(QList<QPoint>, moves);

    QWidget window;
    window.resize(400, 300);
    auto *bar = new PxTitleBar(&window);
    bar->resize(400, 30);
    bar->move(0, 0);
    bar->setMoveEnabled(true);
    window.show();
    QSignalSpy pressed(bar, &PxTitleBar::sigPressed);
    QSignalSpy moved(bar, &PxTitleBar::sigMove);

    QWidget *target = bar->childAt(pressAt) ? bar->childAt(pressAt) : bar;
    const QPoint origin = target->mapFrom(bar, pressAt);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, origin);
    for (const QPoint &move : moves) {
        sendMove(target, target->mapFrom(bar, move));
    }
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(bar, moves.last()));

    QCOMPARE(pressed.count(), presses);
    QCOMPARE(moved.count(), presses * moves.size());
    if (presses > 0) {
        QCOMPARE(moved.last().at(0).toPoint(), moves.last() - pressAt);
    }
    QCOMPARE(bar->pos(), QPoint(0, 0));
}

void TestTitleBar::buttonImagesMatchTheirStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("glyphAlpha");

    const QColor none(0, 0, 0, 0);
    const QColor hover(235, 236, 237);
    const QColor pressed(218, 219, 220);
    for (const char *glyph : {"mini", "close"}) {
        const QString prefix = QString("btn_%1_").arg(glyph);
        QTest::newRow(qPrintable(prefix + "normal")) << prefix + "normal" << none << 255;
        QTest::newRow(qPrintable(prefix + "hover")) << prefix + "hover" << hover << 255;
        QTest::newRow(qPrintable(prefix + "pressed")) << prefix + "pressed" << pressed << 255;
    }
    QTest::newRow("btn_max_normal") << "btn_max_normal" << none << 255;
    QTest::newRow("btn_max_disabled") << "btn_max_disabled" << none << 92;
}

// The grey glyph sits on the state's background; its darkest, most opaque
// pixel carries the glyph's own colour and opacity.
void TestTitleBar::buttonImagesMatchTheirStates()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    QFETCH(int, glyphAlpha);

    const QImage image =
        QImage(":/Resource/Image/" + name + ".png").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(36, 28));
    QCOMPARE(image.pixelColor(0, 0), background);
    QCOMPARE(image.pixelColor(35, 27), background);

    QColor strongest(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (background.alpha() == 0
                    ? colour.alpha() > strongest.alpha()
                    : colour.lightness() < strongest.lightness() || strongest.alpha() == 0) {
                strongest = colour;
            }
        }
    }
    if (background.alpha() == 0) {
        QCOMPARE(strongest.alpha(), glyphAlpha);
        QCOMPARE(strongest.rgb(), glyphGrey.rgb());
    } else {
        QCOMPARE(strongest, glyphGrey);
    }
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
