/*
 * Sends mouse, key, hover and focus events to push buttons and their base control, then checks the
 * clicks counted by a spy and the colours of single pixels in a grabbed picture. Each state gets a
 * colour of its own, so one pixel tells which state was painted. The helpers in the unnamed
 * namespace do the grabbing, hovering and skin lookup for the tests. The skin tests read image
 * files from a folder beside the test executable, which has to be in place before they run.
 */
#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PxPushButton.h"

namespace {

// These colours must stay different from one another, because the tests tell the painted states
// and image halves apart by them alone.
const QColor normalColour(10, 20, 30);
const QColor hoverColour(40, 50, 60);
const QColor pressedColour(70, 80, 90);
const QColor disabledColour(100, 110, 120);
const QColor leftColour(255, 0, 0);
const QColor rightColour(0, 0, 255);

QColor pixelAt(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Grabbing paints the widget even if it was not shown, so most tests here need no window on the
// screen.
QImage render(QWidget &widget)
{
    return widget.grab().toImage();
}

// Sends the enter event directly, so the result does not depend on where the real pointer is. No
// leave event follows, and the widget stays hovered.
void hover(QWidget &widget)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&widget, &enter);
}

// Built from the folder of the executable and not from the working directory, so the tests can be
// started from anywhere.
QString skinPath(const QString &file)
{
    return QCoreApplication::applicationDirPath() + "/skin/Buttonstyle/" + file;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Tests set this back to 0 between two steps to wait for a fresh paint.
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Passes on the base class's answer, which is false, so the watched widget still receives
        // the event and paints.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestPushButton : public QObject
{
    Q_OBJECT

private slots:
    void clickIsALeftReleaseOnTheControl_data();
    void clickIsALeftReleaseOnTheControl();
    void disabledDuringThePressPaintsReleased();
    void keysPressTheFocusedControl_data();
    void keysPressTheFocusedControl();
    void focusShowsAFrame();
    void paintsTheSelectedState_data();
    void paintsTheSelectedState();
    void placesTheImage_data();
    void placesTheImage();
    void loadsTheColourStyleFromTheSkin_data();
    void loadsTheColourStyleFromTheSkin();
    void unknownStyleFallsBackToFlatColours();
    void repaintsWhenItsLookChanges();
};

void TestPushButton::clickIsALeftReleaseOnTheControl_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("press");
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    const int left = Qt::LeftButton;
    QTest::newRow("press and release inside")
        << left << true << QPoint(20, 10) << QPoint(20, 10) << 1;
    QTest::newRow("dragged off and released outside")
        << left << true << QPoint(300, -40) << QPoint(300, -40) << 0;
    // (70, 20) lies inside the 80 by 28 control again, so leaving it on the way does not cost the
    // click.
    QTest::newRow("dragged off and back before release")
        << left << true << QPoint(300, -40) << QPoint(70, 20) << 1;
    // The control covers x 0 to 79, so x 80 is the first column outside.
    QTest::newRow("release on the edge outside")
        << left << true << QPoint(80, 10) << QPoint(80, 10) << 0;
    // Without a press the moves are skipped too, and a lone release must not count as a click.
    QTest::newRow("release without press")
        << left << false << QPoint(10, 10) << QPoint(10, 10) << 0;
    QTest::newRow("right button") << int(Qt::RightButton) << true << QPoint(10, 10)
                                  << QPoint(10, 10) << 0;
    QTest::newRow("middle button")
        << int(Qt::MiddleButton) << true << QPoint(10, 10) << QPoint(10, 10) << 0;
}

// The click of a push button: the left button goes down and comes up on the control; a press
// dragged off and released elsewhere is taken back. While held, it shows pressed only over the
// control.
void TestPushButton::clickIsALeftReleaseOnTheControl()
{
    QFETCH(int, button);
    QFETCH(bool, press);
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    PxControlInterface control;
    control.resize(80, 28);
    QSignalSpy clicked(&control, &PxControlInterface::sigClicked);
    const Qt::MouseButton mouseButton = Qt::MouseButton(button);
    if (press) {
        QTest::mousePress(&control, mouseButton, Qt::NoModifier, QPoint(10, 10));
        // Only the left button makes the control look pressed, and the others must leave it
        // untouched from the start.
        QCOMPARE(control.isPressed(), mouseButton == Qt::LeftButton);
        for (const QPoint &to : {movedTo, releaseAt}) {
            // In a move event the button that caused it is none, while the held button is listed
            // in the state argument. The control can tell a drag from a plain move only by the
            // latter.
            QMouseEvent move(QEvent::MouseMove, to, control.mapToGlobal(to), Qt::NoButton,
                             mouseButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&control, &move);
            // Checked after each move: when dragged off and back, the state goes to false at (300,
            // -40) and to true again at (70, 20).
            QCOMPARE(control.isPressed(),
                     mouseButton == Qt::LeftButton && control.rect().contains(to));
        }
        // Neither the press nor the drag may click by itself, since the release decides.
        QCOMPARE(clicked.count(), 0);
    }
    QTest::mouseRelease(&control, mouseButton, Qt::NoModifier, releaseAt);
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(!control.isPressed());
}

// No release reaches a disabled control: the press is forgotten, so that the control shows
// released and the release after it is enabled again clicks nothing.
void TestPushButton::disabledDuringThePressPaintsReleased()
{
    PxPushButton button;
    button.resize(80, 28);
    button.setNormalBackgroundColor(normalColour);
    button.setPressedBackgroundColor(pressedColour);
    button.setDisabledBackgroundColor(disabledColour);
    QSignalSpy clicked(&button, &PxControlInterface::sigClicked);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The button has neither text nor image, so its centre shows the plain background of the
    // current state.
    QCOMPARE(pixelAt(render(button), 40, 14), pressedColour);

    button.setEnabled(false);
    QCOMPARE(pixelAt(render(button), 40, 14), disabledColour);
    button.setEnabled(true);
    // Enabling the button must not bring back the press from before it was disabled.
    QVERIFY(!button.isPressed());
    QCOMPARE(pixelAt(render(button), 40, 14), normalColour);
    // The physical button may still be held during all this, so its late release has to pass
    // without a click.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);
}

void TestPushButton::keysPressTheFocusedControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << int(Qt::Key_Space) << true << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << true << 1;
    QTest::newRow("another key") << int(Qt::Key_A) << true << 0;
    QTest::newRow("Space on a disabled control") << int(Qt::Key_Space) << false << 0;
}

// Space clicks on its release, showing pressed while held; Enter and Return click at once.
void TestPushButton::keysPressTheFocusedControl()
{
    QFETCH(int, key);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    PxControlInterface control;
    control.resize(80, 28);
    // Strong focus lets the control take the focus by Tab as well as by a click, which key input
    // depends on.
    QCOMPARE(control.focusPolicy(), Qt::StrongFocus);
    control.setEnabled(enabled);
    QSignalSpy clicked(&control, &PxControlInterface::sigClicked);
    QTest::keyPress(&control, Qt::Key(key));
    if (key == Qt::Key_Space) {
        QCOMPARE(control.isPressed(), enabled);
        // The last argument marks the event as an auto-repeat, as sent while a key is held down.
        // It must not click or count as another press.
        QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(" "), true);
        QCoreApplication::sendEvent(&control, &repeated);
        QCOMPARE(clicked.count(), 0);
    }
    // For Space the click comes here. For Enter and Return it came with the press, and the release
    // must not add a second one.
    QTest::keyRelease(&control, Qt::Key(key));
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(!control.isPressed());
}

// Reached with Tab, the button shows the style's focus frame inside its border.
void TestPushButton::focusShowsAFrame()
{
    QWidget window;
    window.resize(200, 60);
    auto *button = new PxPushButton(&window);
    button->resize(80, 28);
    button->setNormalBackgroundColor(normalColour);
    // The pointer may rest over the button, which then shows its hover look.
    button->setHoverBackgroundColor(normalColour);
    auto *other = new PxPushButton(&window);
    // Placed at x 100, clear of the first button, which ends at x 79.
    other->move(100, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Starts the focus on the other button, so that Tab has to travel round the chain and arrive
    // at the one under test.
    other->setFocus();
    const QImage unfocused = render(*button);
    // The style frames the focus once the keyboard has moved it.
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(button->hasFocus());
    const QImage focused = render(*button);
    QVERIFY(focused != unfocused);
    // The frame stands inside the border; the corners keep the button's own look.
    QCOMPARE(pixelAt(focused, 0, 0), normalColour);
    // (79, 27) is the last pixel of an 80 by 28 button, the corner opposite to (0, 0).
    QCOMPARE(pixelAt(focused, 79, 27), normalColour);
}

void TestPushButton::paintsTheSelectedState_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("normal") << false << false << false << normalColour;
    QTest::newRow("hover") << true << false << false << hoverColour;
    // The states have a fixed rank: disabled comes before pressed, and pressed before hover. These
    // rows set several at once to prove it.
    QTest::newRow("pressed wins over hover") << true << true << false << pressedColour;
    QTest::newRow("disabled wins over all") << true << true << true << disabledColour;
    QTest::newRow("disabled without mouse") << false << false << true << disabledColour;
}

void TestPushButton::paintsTheSelectedState()
{
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(bool, disabled);
    QFETCH(QColor, expected);

    PxPushButton button;
    button.resize(80, 28);
    button.setNormalBackgroundColor(normalColour);
    button.setHoverBackgroundColor(hoverColour);
    button.setPressedBackgroundColor(pressedColour);
    button.setDisabledBackgroundColor(disabledColour);
    if (hovered) {
        hover(button);
    }
    if (pressed) {
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // A disabled widget receives no mouse events, so the mouse acts first.
    button.setEnabled(!disabled);

    const QImage image = render(button);
    QCOMPARE(pixelAt(image, 2, 2), expected);
    // The two points lie two pixels in from opposite corners, 79 - 77 = 2 and 27 - 25 = 2, so the
    // colour has to fill the button and not just one part.
    QCOMPARE(pixelAt(image, 77, 25), expected);
}

void TestPushButton::placesTheImage_data()
{
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("drawn");

    QTest::newRow("same size, stretched") << QSize(80, 28) << QSize(80, 28) << QRect(0, 0, 80, 28);
    // Larger than the button in both directions, so the image is shrunk to fill it exactly.
    QTest::newRow("larger, scaled down") << QSize(80, 28) << QSize(160, 56) << QRect(0, 0, 80, 28);
    // An image that is larger in one direction only keeps its size and is centred: x is (40 - 36)
    // / 2 = 2 and y is (26 - 28) / 2 = -1, so one row is cut off at the top.
    QTest::newRow("narrower but taller, centred")
        << QSize(40, 26) << QSize(36, 28) << QRect(2, -1, 36, 28);
    // Here the width sticks out: x is (40 - 50) / 2 = -5 and y is (26 - 20) / 2 = 3.
    QTest::newRow("wider but lower, centred")
        << QSize(40, 26) << QSize(50, 20) << QRect(-5, 3, 50, 20);
    // Odd differences drop the half: (41 - 36) / 2 gives 2 and (27 - 20) / 2 gives 3.
    QTest::newRow("smaller, centred with truncation")
        << QSize(41, 27) << QSize(36, 20) << QRect(2, 3, 36, 20);
}

// The image is red on its left half and blue on its right half, so a stretched
// image and one drawn at its own size look different.
void TestPushButton::placesTheImage()
{
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, imageSize);
    QFETCH(QRect, drawn);

    QTemporaryDir directory;
    QImage source(imageSize, QImage::Format_RGB32);
    source.fill(rightColour);
    for (int y = 0; y < imageSize.height(); ++y) {
        for (int x = 0; x < imageSize.width() / 2; ++x) {
            source.setPixelColor(x, y, leftColour);
        }
    }
    // The button takes its image by path, so the picture has to exist as a file. The temporary
    // directory removes it at the end of the test.
    const QString path = directory.filePath("image.png");
    QVERIFY(source.save(path));

    PxPushButton button;
    button.resize(buttonSize);
    button.setNormalBackgroundColor(normalColour);
    button.setNormalImage(path);
    const QImage image = render(button);

    // The image may reach beyond the button, where there is nothing to sample. QRect(-5, 3, 50,
    // 20) on a 40 by 26 button leaves QRect(0, 3, 40, 20).
    const QRect visible = drawn.intersected(button.rect());
    const int y = visible.center().y();
    // Samples the middle of each half, measured on the whole image and not on its visible part.
    // For x -5 and width 50 these are x 7, which is red, and x 32, which is blue.
    QCOMPARE(pixelAt(image, drawn.x() + drawn.width() / 4, y), leftColour);
    QCOMPARE(pixelAt(image, drawn.x() + drawn.width() * 3 / 4, y), rightColour);
    // The column just left of the image must not be red, or the image was drawn too wide or too
    // far left.
    if (visible.left() > 0) {
        QVERIFY(pixelAt(image, visible.left() - 1, y) != leftColour);
    }
    if (visible.bottom() < buttonSize.height() - 1) {
        // The middle column still falls in the red half: with the 50 pixel wide image, x 19 is
        // image column 24, the last red one. Red below the image would thus mean that it was drawn
        // too tall or too low.
        QVERIFY(pixelAt(image, visible.center().x(), visible.bottom() + 1) != leftColour);
    }
    // With an image, the state's background colour is not painted.
    if (!visible.contains(0, 0)) {
        QVERIFY(pixelAt(image, 0, 0) != normalColour);
    }
}

void TestPushButton::loadsTheColourStyleFromTheSkin_data()
{
    QTest::addColumn<QString>("colour");

    QTest::newRow("blue") << "blue";
    QTest::newRow("orange") << "orange";
    QTest::newRow("green") << "green";
}

void TestPushButton::loadsTheColourStyleFromTheSkin()
{
    QFETCH(QString, colour);

    // The order normal, hover, pressed, disabled is relied on below, where skinCentres is read by
    // index.
    const QStringList files = {"btn_normal_" + colour + ".png", "btn_hover_" + colour + ".png",
                               "btn_pressed_" + colour + ".png", "btn_disabled.png"};
    QList<QColor> skinCentres;
    for (const QString &file : files) {
        const QImage skin(skinPath(file));
        // The skin has exactly the button's size, so pixel (40, 20) is the same spot in both. A
        // file that cannot be loaded has no size and fails here too.
        QCOMPARE(skin.size(), QSize(80, 28));
        skinCentres << QColor(skin.pixel(40, 20));
    }
    // Compares each pair once. If two states shared a colour, the checks below could pass with the
    // wrong image shown.
    for (int i = 0; i < skinCentres.size(); ++i) {
        for (int j = i + 1; j < skinCentres.size(); ++j) {
            QVERIFY2(skinCentres[i] != skinCentres[j],
                     "every state of a style must look different");
        }
    }

    PxPushButton button;
    button.resize(80, 28);
    button.setButtonStyle(colour);
    QCOMPARE(pixelAt(render(button), 40, 20), skinCentres[0]);
    // The states pile up from here on: the button stays hovered while it is pressed, and stays
    // both when it is disabled, so each step also checks which state wins.
    hover(button);
    QCOMPARE(pixelAt(render(button), 40, 20), skinCentres[1]);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pixelAt(render(button), 40, 20), skinCentres[2]);
    button.setEnabled(false);
    QCOMPARE(pixelAt(render(button), 40, 20), skinCentres[3]);
}

void TestPushButton::unknownStyleFallsBackToFlatColours()
{
    PxPushButton button;
    button.resize(80, 28);
    button.setNormalBackgroundColor(normalColour);
    button.setDisabledBackgroundColor(disabledColour);
    // No normal image exists under this name, so the button has to paint the background colour set
    // above.
    button.setButtonStyle("no-such-colour");
    QCOMPARE(pixelAt(render(button), 40, 20), normalColour);
    // The disabled skin is shared by every colour style.
    button.setEnabled(false);
    // The disabled image does load, because its name holds no colour, and it wins over the
    // disabled colour set above.
    QCOMPARE(pixelAt(render(button), 40, 20),
             QColor(QImage(skinPath("btn_disabled.png")).pixel(40, 20)));
}

// The port panel's Open button turns into Close while the pointer is elsewhere: the new text must
// be painted at once, not at the next hover.
void TestPushButton::repaintsWhenItsLookChanges()
{
    PxPushButton button;
    button.resize(80, 28);
    button.setText("Open");
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Handles the paint events left over from showing the window before the counter is attached,
    // so they are not taken for the button's answer to the new text.
    QCoreApplication::processEvents();
    PaintCounter counter;
    button.installEventFilter(&counter);

    button.setText("Close");
    // A widget asks for a repaint and gets it later from the event loop, so the test has to wait
    // for the event.
    QTRY_VERIFY(counter.paints > 0);
    // Without this the paint for the new text would already satisfy the second wait, and the
    // colour change would go untested.
    counter.paints = 0;
    button.setNormalBackgroundColor(normalColour);
    QTRY_VERIFY(counter.paints > 0);
}

QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"
