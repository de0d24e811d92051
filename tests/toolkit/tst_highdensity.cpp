#include <QLabel>
#include <QtTest>

#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxTitleBar.h"

// The window on a screen of twice the density, as the program starts it there: it keeps its
// size in its own pixels and paints at twice as many, with the images drawn for that density
// (their "@2x" twins) and no ordinary image blown up.
class TestHighDensity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowScalesAsAWhole();
    void skinPaintsSharp_data();
    void skinPaintsSharp();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    KeptFolder m_recordFolder{KeptFolder::recordFolder()};
    MainWidget *m_window = nullptr;
};

namespace {
QImage skinImage(const QString &name)
{
    return QImage(QString(CONFIGTOOL_SOURCE_DIR) + "/skin/" + name)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void TestHighDensity::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    m_window = new MainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestHighDensity::cleanupTestCase()
{
    delete m_window;
}

void TestHighDensity::windowScalesAsAWhole()
{
    QCOMPARE(m_window->size(), QSize(1039, 664));
    const QPixmap picture = m_window->grab();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(2078, 1328));
}

// Each piece is compared pixel for pixel with the image drawn for twice the density.
void TestHighDensity::skinPaintsSharp_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("frame, top left") << "Base/bg_top_left@2x.png" << QPoint(0, 0);
    QTest::newRow("frame, bottom right") << "Base/bg_bottom_right@2x.png" << QPoint(2032, 1282);
}

void TestHighDensity::skinPaintsSharp()
{
    QFETCH(QString, image);
    QFETCH(QPoint, at);

    QImage expected = skinImage(image);
    expected.setDevicePixelRatio(1.0);
    QVERIFY(!expected.isNull());
    const QImage picture =
        m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage piece = picture.copy(QRect(at, expected.size()));
    piece.setDevicePixelRatio(1.0);
    QCOMPARE(piece, expected);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    // As the program does; Qt 6 always scales.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication application(argc, argv);
    TestHighDensity test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
