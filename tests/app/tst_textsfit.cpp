#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "CtActionBar.h"
#include "CtConfigurationWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxPushButton.h"
#include "PxUtility.h"
#include "SimulatorProcess.h"

// Every text of the window, on every page and in both languages, fits the room its widget gives
// it: labels, list items, button texts, group titles and the tab titles, which all stand in the
// tab bar without scroll arrows. A text drawn smaller than its widget's design font carries
// itself as a tooltip, and is drawn no smaller than four fifths of it. The window reads an
// RX-300, which has every page.
class TestTextsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFitsItsRoom_data();
    void everyTextFitsItsRoom();

private:
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    KeptFolder m_recordFolder{KeptFolder::recordFolder()};
    PxPushButton *action(int type) const;
    void showLanguage(const QString &switchingButton);
    QStringList labelProblems() const;
    QStringList listProblems() const;
    QStringList buttonAndGroupProblems() const;
    QStringList tabProblems() const;
    static QString problem(const QWidget *widget, const QString &text, int needed, int room);

    MainWidget *m_window = nullptr;
    SimulatorProcess m_unit;
};

namespace {
// The toolkit's font; texts that do not fit it may be drawn down to four fifths of it.
const int DesignPixelSize = 12;
const double SmallestPixelSize = DesignPixelSize * 0.8;

int textWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// A size set in points, as a fraction of a pixel may be, counted in pixels.
double pixelSize(const QWidget *widget)
{
    const QFont font = widget->font();
    return font.pixelSize() > 0 ? font.pixelSize()
                                : font.pointSizeF() * widget->logicalDpiY() / 72.0;
}

bool isShrunk(const QWidget *widget)
{
    return pixelSize(widget) < DesignPixelSize - 0.01;
}

bool isTooSmall(const QWidget *widget)
{
    return pixelSize(widget) < SmallestPixelSize - 0.01;
}
} // namespace

void TestTextsFit::initTestCase()
{
    // The program's own font, as its start sets it.
    QApplication::setFont(PxUtility::getInstance()->getFont(DesignPixelSize, false, QString()));
    m_window = new MainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_unit.start({"--type", "RX-300"}));
    QLineEdit *port =
        m_window->findChild<PxLabelAndComboBox *>("portChoice")->comboBox()->lineEdit();
    port->selectAll();
    QTest::keyClicks(port, m_unit.portName());
    QTest::mouseClick(
        m_window->findChild<CtSerialPortConfigurationWidget *>()->findChild<PxPushButton *>(
            "openButton"),
        Qt::LeftButton);
    QTRY_COMPARE(m_window->getStatus(), 1);
    QTest::mouseClick(action(Login), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->getStatus(), 2, 8000);
    QTest::mouseClick(action(Read), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->getStatus(), 3, 10000);
    QTRY_VERIFY(action(Translate)->isEnabled());
}

void TestTextsFit::cleanupTestCase()
{
    delete m_window;
    m_unit.stop();
}

PxPushButton *TestTextsFit::action(int type) const
{
    for (PxPushButton *button :
         m_window->findChildren<CtActionBar *>().first()->findChildren<PxPushButton *>()) {
        if (button->property("ActionType").toInt() == type) {
            return button;
        }
    }
    return nullptr;
}

// The language button names the language it switches to.
void TestTextsFit::showLanguage(const QString &switchingButton)
{
    if (action(Translate)->text() == switchingButton) {
        QTest::mouseClick(action(Translate), Qt::LeftButton);
        QTRY_VERIFY(action(Translate)->text() != switchingButton);
    }
}

void TestTextsFit::everyTextFitsItsRoom_data()
{
    // The text of the button that switches to the language: "English" while Chinese shows.
    QTest::addColumn<QString>("switchingButton");
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << QString::fromUtf8("中文") << false;
    QTest::newRow("English") << QString("English") << true;
}

void TestTextsFit::everyTextFitsItsRoom()
{
    QFETCH(QString, switchingButton);
    QFETCH(bool, english);
    showLanguage(switchingButton);
    QCoreApplication::processEvents();
    const QStringList problems =
        labelProblems() + listProblems() + buttonAndGroupProblems() + tabProblems();
    QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join("\n")));
    int shrunkLabels = 0;
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        shrunkLabels += isShrunk(label) ? 1 : 0;
    }
    // Some English labels are too long for their room: the checks above see them shrunk.
    QVERIFY(!english || shrunkLabels > 0);
}

QString TestTextsFit::problem(const QWidget *widget, const QString &text, int needed, int room)
{
    return QString("%1 \"%2\": %3 px in %4 px (%5 px font, tooltip \"%6\")")
        .arg(widget->metaObject()->className(), text)
        .arg(needed)
        .arg(room)
        .arg(widget->font().pixelSize())
        .arg(widget->toolTip());
}

// A label drawn smaller than the design font names its whole text in its tooltip.
QStringList TestTextsFit::labelProblems() const
{
    QStringList problems;
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap()) {
            continue;
        }
        const int room = label->contentsRect().width() - 2 * label->margin();
        const int needed = textWidth(label->font(), text);
        if (needed > room || isTooSmall(label) || (isShrunk(label) && label->toolTip() != text)) {
            problems << problem(label, text, needed, room);
        }
    }
    return problems;
}

// Every item of every list fits the field that shows the chosen one.
QStringList TestTextsFit::listProblems() const
{
    QStringList problems;
    for (const QComboBox *list : m_window->findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width() -
            2;
        // A shrunk list names every item too wide for the design font.
        const QFont design = PxUtility::getInstance()->getFont(DesignPixelSize, false, QString());
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->itemText(i);
            const int needed = textWidth(list->font(), text);
            const bool named = list->itemData(i, Qt::ToolTipRole).toString() == text;
            const bool wide = textWidth(design, text) > room;
            if (needed > room || isTooSmall(list) || (wide && !named)) {
                problems << problem(list, text, needed, room);
            }
        }
    }
    return problems;
}

QStringList TestTextsFit::buttonAndGroupProblems() const
{
    QStringList problems;
    for (const PxPushButton *button : m_window->findChildren<PxPushButton *>()) {
        const int needed = textWidth(button->font(), button->text());
        if (needed > button->width() - 4) {
            problems << problem(button, button->text(), needed, button->width() - 4);
        }
    }
    for (const QGroupBox *group : m_window->findChildren<QGroupBox *>()) {
        const int needed = textWidth(group->font(), group->title());
        if (needed > group->width() - 20) {
            problems << problem(group, group->title(), needed, group->width() - 20);
        }
    }
    return problems;
}

// All tabs stand in the bar: no scroll arrow shows, and each title fits its tab.
QStringList TestTextsFit::tabProblems() const
{
    QStringList problems;
    const QTabBar *bar = m_window->findChild<CtConfigurationWidget *>()->tabWidget()->tabBar();
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>()) {
        if (arrow->isVisible()) {
            problems << QString("the tab bar scrolls");
            break;
        }
    }
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const int needed = textWidth(bar->font(), bar->tabText(i));
        if (tab.right() >= bar->width() || needed > tab.width() - 4) {
            problems << problem(bar, bar->tabText(i), needed, tab.width() - 4);
        }
    }
    return problems;
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
