/*
 * Checks the toolkit's base widgets from the outside: dragging, language changes, parameter rows,
 * factory presets, the title strip and the shadow frame. Mouse input is sent straight to a widget
 * as events, and painting is judged by grabbing a widget into an image and reading its pixels.
 * Each slot ending in _data fills the table that Qt Test feeds row by row to the slot it is named
 * after. The frame test compares against images loaded from skin/Base beside the executable, so
 * they must be there when it runs.
 */
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "CtBaseGroupBoxWidget.h"
#include "CtBaseShadowWidget.h"
#include "CtBaseTitleWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParameterCatalogue.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxPushButton.h"

namespace {

// Takes a global position so that a drag can be described independently of the widget, which may
// itself move between events. A move reports the left button as held even when it is sent after a
// release.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global)
{
    // For a mouse event, buttons() gives the state after the event: a press already includes the
    // left button, a release no longer does.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // The local position is worked out anew for each event. Once a widget has followed the pointer
    // by (30, -10), the same grip point maps to the same local position again.
    QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, held,
                      Qt::NoModifier);
    // sendEvent delivers synchronously, so the stack event outlives its handling and callers can
    // check results straight away.
    QCoreApplication::sendEvent(widget, &event);
}

class CountingWidget : public PxBaseWidget
{
public:
    explicit CountingWidget(QWidget *parent = nullptr) : PxBaseWidget(100, 50, parent) {}
    void retranslateTexts() override { ++retranslations; }
    int retranslations = 0;
};

// Makes the inherited content widget reachable and fixes the outer size at 1039 x 664, which
// leaves 993 x 618 inside a border of 23 pixels.
class ExposedFrame : public CtBaseShadowWidget
{
public:
    ExposedFrame() : CtBaseShadowWidget(1039, 664) {}
    QWidget *content() const { return m_contentWidget; }
};

// Premultiplying rounds translucent colours, so the painted image and the reference both pass
// through this conversion before they are compared exactly.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An image that fails to load stays null through the conversion; the caller's size check then
// reports it.
QImage skinImage(const QString &name)
{
    return premultiplied(QImage(QCoreApplication::applicationDirPath() + "/skin/Base/" + name));
}

// The colour in the middle of a button, away from its text.
QColor backgroundOf(PxPushButton *button)
{
    // Samples (3, 3), near the top-left corner. grab() renders the widget even if it was never
    // shown.
    return button->grab().toImage().pixelColor(3, 3);
}

// The darkest pixel of a button: the colour of its fully covered text strokes.
QColor darkestOf(PxPushButton *button)
{
    // Works only while the text is darker than the background, for example 102 on 204. Smoothed
    // stroke edges are blends of the two and so never beat a fully covered pixel.
    const QImage image = button->grab().toImage();
    QColor darkest(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.lightness() < darkest.lightness()) {
                darkest = colour;
            }
        }
    }
    return darkest;
}

} // namespace

// Lets the test table carry lists of points inside a QVariant. The macro specialises a Qt
// template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<QPoint>)

class TestBaseWidgets : public QObject
{
    Q_OBJECT

private slots:
    void dragOffsetIsMeasuredFromThePress_data();
    void dragOffsetIsMeasuredFromThePress();
    void languageChangeRetranslatesEveryWidgetOnce();
    void parameterRowRegistersAtOnce_data();
    void parameterRowRegistersAtOnce();
    void unregisteredFactoriesUseFixedSizes();
    void pushButtonPresets_data();
    void pushButtonPresets();
    void groupBoxFollowsTheWidgetSize();
    void titleStripSpansTheTop_data();
    void titleStripSpansTheTop();
    void shadowFrameSurroundsTheContent();
};

void TestBaseWidgets::dragOffsetIsMeasuredFromThePress_data()
{
    QTest::addColumn<bool>("moveEnabled");
    QTest::addColumn<QList<QPoint>>("offsets");

    // Offsets are totals from the press point, not steps: after {5, 5} and {100, -40} the widget
    // is expected (100, -40) from its start, not (105, -35).
    QTest::newRow("one move") << true << QList<QPoint>{{30, -10}};
    QTest::newRow("intermediate moves")
        << true << QList<QPoint>{{5, 5}, {100, -40}, {-7, 3}, {30, -10}};
    // Coming back to the start still counts as a move, so two signals are expected although the
    // widget ends where it began.
    QTest::newRow("back to the press point") << true << QList<QPoint>{{20, 20}, {0, 0}};
    QTest::newRow("move disabled") << false << QList<QPoint>{{30, -10}};
}

void TestBaseWidgets::dragOffsetIsMeasuredFromThePress()
{
    QFETCH(bool, moveEnabled);
    QFETCH(QList<QPoint>, offsets);

    // Declared before the child widget, so it is destroyed after it; in the other order the
    // container would try to delete a stack object.
    QWidget container;
    container.resize(400, 300);
    PxBaseWidget widget(100, 50, &container);
    widget.move(50, 60);
    widget.setMoveEnabled(moveEnabled);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QSignalSpy pressed(&widget, &PxBaseWidget::sigPressed);
    QSignalSpy moved(&widget, &PxBaseWidget::sigMove);

    // Fixed in global coordinates before the drag, because the widget's own coordinates shift as
    // it moves.
    const QPoint pressPoint = widget.mapToGlobal(QPoint(10, 10));
    sendMouse(&widget, QEvent::MouseButtonPress, pressPoint);
    for (const QPoint &offset : offsets) {
        sendMouse(&widget, QEvent::MouseMove, pressPoint + offset);
    }
    sendMouse(&widget, QEvent::MouseButtonRelease, pressPoint + offsets.last());
    // This late move claims the left button is held, yet must neither emit a signal nor move the
    // widget: the release has to end the drag.
    sendMouse(&widget, QEvent::MouseMove, pressPoint + QPoint(90, 90));

    // With moving disabled even the press goes unreported, not just the drag.
    if (!moveEnabled) {
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(widget.pos(), QPoint(50, 60));
        return;
    }
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(moved.count(), offsets.size());
    for (int i = 0; i < offsets.size(); ++i) {
        QCOMPARE(moved.at(i).first().toPoint(), offsets.at(i));
    }
    // The last offset alone decides the position: (50, 60) plus (30, -10) gives (80, 50).
    QCOMPARE(widget.pos(), QPoint(50, 60) + offsets.last());
}

void TestBaseWidgets::languageChangeRetranslatesEveryWidgetOnce()
{
    CountingWidget window;
    auto *child = new CountingWidget(&window);
    // A plain QWidget in the middle shows that the change also gets through parents that are not
    // toolkit widgets.
    auto *plain = new QWidget(&window);
    auto *grandChild = new CountingWidget(plain);
    auto *hiddenChild = new CountingWidget(&window);
    hiddenChild->hide();
    // A second top-level window that is never shown; it must be retranslated like the visible one.
    CountingWidget neverShown;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<CountingWidget *> widgets{&window, child, grandChild, hiddenChild, &neverShown};

    for (int change = 1; change <= 2; ++change) {
        QEvent languageChange(QEvent::LanguageChange);
        // The application passes the change on to top-level widgets through posted events, hence
        // the waiting comparison below.
        QCoreApplication::sendEvent(qApp, &languageChange);
        for (CountingWidget *widget : widgets) {
            QTRY_COMPARE(widget->retranslations, change);
        }
        // The wait above ends as soon as the count fits, so remaining events are processed and the
        // counts compared again to catch a second retranslation.
        QCoreApplication::processEvents();
        for (CountingWidget *widget : widgets) {
            QCOMPARE(widget->retranslations, change);
        }
    }
}

void TestBaseWidgets::parameterRowRegistersAtOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("inGroupBox");
    QTest::addColumn<QSize>("size");

    QTest::newRow("combo row on the widget") << "returnToMain" << false << QSize(205, 26);
    QTest::newRow("combo row in the group box") << "dio1WorkMode" << true << QSize(205, 26);
    QTest::newRow("edit row on the widget") << "dio1SmsNumber" << false << QSize(210, 26);
    QTest::newRow("edit row in the group box") << "redialInterval" << true << QSize(210, 26);
}

void TestBaseWidgets::parameterRowRegistersAtOnce()
{
    QFETCH(QString, key);
    QFETCH(bool, inGroupBox);
    QFETCH(QSize, size);

    const CtParameterCatalogue::Parameter *parameter = CtParameterCatalogue::findByKey(key);
    QVERIFY(parameter);
    CtBaseGroupBoxWidget group(400, 300);
    // A null parent asks for the default, which has to be the pane itself.
    QWidget *parent = inGroupBox ? group.groupBox() : nullptr;
    QWidget *row = group.addParameterRow(*parameter, parent);

    QCOMPARE(row->parentWidget(), inGroupBox ? group.groupBox() : static_cast<QWidget *>(&group));
    QCOMPARE(row->size(), size);
    const bool comboBox = parameter->kind == CtParameterCatalogue::ComboBox;
    // qobject_cast gives null for another type, so an edit row must fail this cast just as a combo
    // row must pass it.
    QCOMPARE(bool(qobject_cast<PxLabelAndComboBox *>(row)), comboBox);
    CtControlsManager *registry = CtControlsManager::getInstance();
    CtControlInformation *byLabel = registry->findControlByLabel(parameter->listingLabel);
    QVERIFY(byLabel);
    // The lookup by line gets a whole line, prefix plus a value and line ending, and must find the
    // same record as the lookup by label.
    QCOMPARE(registry->findControlByLine(parameter->commandPrefix + "1\r\n"), byLabel);
    // Compares addresses: the record has to refer to the catalogue's own entry, not to an equal
    // copy.
    QCOMPARE(&byLabel->getParameter(), parameter);
    QCOMPARE(byLabel->getControl(), row);

    group.show();
    QVERIFY(row->isVisible());
    group.groupBox()->hide();
    // Hiding the group box hides only the rows inside it, which proves where the row really sits.
    QCOMPARE(row->isVisible(), !inGroupBox);
}

void TestBaseWidgets::unregisteredFactoriesUseFixedSizes()
{
    CtBaseTitleWidget pane(400, 300);
    QWidget other;

    PxLabel *label = pane.createLabel();
    QCOMPARE(label->parentWidget(), &pane);
    QCOMPARE(pane.createLabel(&other)->parentWidget(), &other);

    PxLabelAndLineEdit *edit = pane.createLabelAndLineEdit();
    QCOMPARE(edit->parentWidget(), &pane);
    QCOMPARE(edit->size(), QSize(210, 26));
    QCOMPARE(pane.createLabelAndLineEdit(&other)->parentWidget(), &other);

    PxLabelAndComboBox *combo = pane.createLabelAndComboBox();
    QCOMPARE(combo->parentWidget(), &pane);
    // Wider than the 205 pixels of a combo row made by addParameterRow.
    QCOMPARE(combo->size(), QSize(220, 26));
    QCOMPARE(combo->label()->width(), 125);
}

void TestBaseWidgets::pushButtonPresets_data()
{
    QTest::addColumn<bool>("titlePane");
    QTest::addColumn<QColor>("disabledText");

    QTest::newRow("pane preset") << false << QColor(102, 102, 102);
    QTest::newRow("title pane preset") << true << QColor(0, 0, 0);
}

void TestBaseWidgets::pushButtonPresets()
{
    QFETCH(bool, titlePane);
    QFETCH(QColor, disabledText);

    CtBaseTitleWidget pane(400, 300);
    // The qualified call selects the CtBaseWidget preset on the same kind of pane, so the two rows
    // differ only in the factory used.
    PxPushButton *button =
        titlePane ? pane.createPushButton() : pane.CtBaseWidget::createPushButton();
    QCOMPARE(button->parentWidget(), &pane);
    QCOMPARE(button->size(), QSize(80, 28));
    if (titlePane) {
        QCOMPARE(button->font().family(), pane.toolkitFont().family());
        QCOMPARE(button->font().pixelSize(), pane.toolkitFont().pixelSize());
    }

    QCOMPARE(backgroundOf(button), QColor(225, 238, 247));
    // Hovering must leave the background as it is; only the press below turns it white.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(backgroundOf(button), QColor(225, 238, 247));
    sendMouse(button, QEvent::MouseButtonPress, button->mapToGlobal(QPoint(5, 5)));
    QCOMPARE(backgroundOf(button), QColor(255, 255, 255));
    sendMouse(button, QEvent::MouseButtonRelease, button->mapToGlobal(QPoint(5, 5)));

    // Broad letters give strokes with fully covered pixels, which darkestOf needs to find the
    // exact text colour.
    button->setText("MMMM");
    QCOMPARE(darkestOf(button), QColor(0, 0, 0));
    button->setEnabled(false);
    QCOMPARE(backgroundOf(button), QColor(204, 204, 204));
    QCOMPARE(darkestOf(button), disabledText);
}

void TestBaseWidgets::groupBoxFollowsTheWidgetSize()
{
    CtBaseGroupBoxWidget group(300, 200);
    QCOMPARE(group.groupBox()->geometry(), QRect(0, 0, 300, 200));
    group.setGroupTitle("Server");
    QCOMPARE(group.groupBox()->title(), QString("Server"));

    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    group.resize(450, 120);
    // Polled, since a shown window may settle its size only through the event loop.
    QTRY_COMPARE(group.groupBox()->geometry(), QRect(0, 0, 450, 120));
}

void TestBaseWidgets::titleStripSpansTheTop_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("400") << 400;
    QTest::newRow("993") << 993;
}

void TestBaseWidgets::titleStripSpansTheTop()
{
    QFETCH(int, width);

    CtBaseTitleWidget pane(width, 300);
    pane.setTitleText("Log");

    // The label is found by its object name, so renaming it breaks this test.
    const PxLabel *title = pane.findChild<PxLabel *>("titleLabel");
    QVERIFY(title);
    QCOMPARE(title->geometry(), QRect(0, 0, width, 26));
    QCOMPARE(title->text(), QString("Log"));
    QVERIFY(title->autoFillBackground());
    // Reads the Inactive group, and Disabled for the pane below, so setting the colour for active
    // windows alone is not enough.
    QCOMPARE(title->palette().color(QPalette::Inactive, QPalette::Window), QColor(225, 238, 247));
    QVERIFY(pane.autoFillBackground());
    QCOMPARE(pane.palette().color(QPalette::Disabled, QPalette::Window), QColor(247, 252, 255));
}

void TestBaseWidgets::shadowFrameSurroundsTheContent()
{
    ExposedFrame frame;
    QCOMPARE(frame.content()->geometry(), QRect(23, 23, 993, 618));
    QVERIFY(frame.testAttribute(Qt::WA_TranslucentBackground));

    struct Piece
    {
        const char *file;
        QRect target;
    };
    // The nine targets tile the frame without gaps: 23 + 993 + 23 = 1039 across and 23 + 618 + 23
    // = 664 down.
    const Piece pieces[] = {
        {"bg_top_left.png", {0, 0, 23, 23}},          {"bg_top_middle.png", {23, 0, 993, 23}},
        {"bg_top_right.png", {1016, 0, 23, 23}},      {"bg_left_middle.png", {0, 23, 23, 618}},
        {"bg_center.png", {23, 23, 993, 618}},        {"bg_right_middle.png", {1016, 23, 23, 618}},
        {"bg_bottom_left.png", {0, 641, 23, 23}},     {"bg_bottom_middle.png", {23, 641, 993, 23}},
        {"bg_bottom_right.png", {1016, 641, 23, 23}},
    };
    // Hidden so that the grab shows the frame's own centre piece instead of the content.
    frame.content()->hide();
    const QImage painted = premultiplied(frame.grab().toImage());
    QCOMPARE(painted.size(), QSize(1039, 664));

    // Each piece fills its target; sampled at its first, middle and last pixels
    // along both axes, mapped back onto the 23 x 23 image.
    for (const Piece &piece : pieces) {
        const QImage image = skinImage(piece.file);
        QCOMPARE(image.size(), QSize(23, 23));
        const QRect &target = piece.target;
        for (int tx : {0, target.width() / 2, target.width() - 1}) {
            for (int ty : {0, target.height() / 2, target.height() - 1}) {
                // Integer division picks the source pixel: for a width of 993, tx of 0, 496 and
                // 992 give 0, 11 and 22. The exact comparison expects a stretch without smoothing.
                const int sx = tx * image.width() / target.width();
                const int sy = ty * image.height() / target.height();
                QCOMPARE(painted.pixel(target.x() + tx, target.y() + ty), image.pixel(sx, sy));
            }
        }
    }
}

QTEST_MAIN(TestBaseWidgets)
#include "tst_basewidgets.moc"
