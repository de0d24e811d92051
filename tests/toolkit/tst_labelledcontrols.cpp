/*
 * Builds rows made of a label with a combo box or a line edit, drives them through their own
 * methods and through simulated input, and compares geometry, selection and signal counts with
 * expected values. Methods whose name ends in _data fill a table, and the method of the same name
 * without that ending runs once for each of its rows. Each test makes its own widgets, so no state
 * passes from one test to the next. Where signals are counted, the row is first brought to its
 * starting state and the spies are attached afterwards, so that the counts cover just the step
 * under test.
 */
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include "ControlGeometry.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxLineEdit.h"

// QFETCH takes a column out of a QVariant, which can hold this struct only once it is declared as
// a metatype.
Q_DECLARE_METATYPE(ControlGeometry)

namespace {

// Spies on all three change signals of a combo-box row.
struct ComboBoxSpies
{
    // A spy records from the moment it is built. Construct this after the row has been filled and
    // its first index set, or those signals enter the counts as well.
    explicit ComboBoxSpies(PxLabelAndComboBox *row)
        : text(row, &PxLabelAndComboBox::sigComboBoxCurrentTextChange),
          change(row, &PxLabelAndComboBox::sigComboBoxChange),
          index(row, &PxLabelAndComboBox::sigComboBoxCurrentIndexChange)
    {
    }

    // Zero here proves that a call stayed silent on all three signals at once.
    int total() const { return text.count() + change.count() + index.count(); }
    // Starts a new count on the same row without connecting again, so one test can check several
    // steps in turn.
    void clear()
    {
        text.clear();
        change.clear();
        index.clear();
    }

    QSignalSpy text;
    QSignalSpy change;
    QSignalSpy index;
};

} // namespace

class TestLabelledControls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots and pairs each with its _data slot by
    // name. Renaming one of a pair alone cuts the test off from its table.
    void layoutFollowsGeometry_data();
    void layoutFollowsGeometry();
    void setCurrentDataSelectsByData_data();
    void setCurrentDataSelectsByData();
    void setCurrentTextNeedsExactText();
    void clearingAndFillingEmitAllSignals();
    void showValueKeepsAValueNoItemCarries_data();
    void showValueKeepsAValueNoItemCarries();
    void replaceItemsKeepsTheShownValue_data();
    void replaceItemsKeepsTheShownValue();
    void replaceItemsOnAnEmptyListSelectsTheFirst();
    void lineEditSignalsTellProgramFromUser();
    void clickIsReportedBeforeTheCursorMoves();
    void hidingRowReleasesKeyboardFocus_data();
    void hidingRowReleasesKeyboardFocus();
};

void TestLabelledControls::layoutFollowsGeometry_data()
{
    QTest::addColumn<bool>("comboBox");
    QTest::addColumn<ControlGeometry>("geometry");
    QTest::addColumn<QSize>("size");

    // The expected width is label, gap and control together, 115 + 5 + 85 = 205, and the height is
    // the larger of the two heights.
    QTest::newRow("parameter combo")
        << true << ControlGeometry{115, 26, 85, 26, 5} << QSize(205, 26);
    QTest::newRow("parameter edit")
        << false << ControlGeometry{115, 26, 90, 26, 5} << QSize(210, 26);
    QTest::newRow("panel combo") << true << ControlGeometry{125, 26, 90, 26, 5} << QSize(220, 26);
    // Label and control differ in height here: 60 + 10 + 40 = 110 wide, and the control's 30 wins
    // over the label's 20.
    QTest::newRow("taller control")
        << false << ControlGeometry{60, 20, 40, 30, 10} << QSize(110, 30);
    // The opposite case, with no gap: 60 + 0 + 40 = 100 wide, and the label's 34 sets the height.
    QTest::newRow("taller label") << true << ControlGeometry{60, 34, 40, 30, 0} << QSize(100, 34);
}

void TestLabelledControls::layoutFollowsGeometry()
{
    QFETCH(bool, comboBox);
    QFETCH(ControlGeometry, geometry);
    QFETCH(QSize, size);

    // Holds either kind of row through the common base class and deletes it when the test returns,
    // also when a failed comparison leaves early.
    QScopedPointer<PxBaseWidget> row;
    PxLabel *label = nullptr;
    QWidget *control = nullptr;
    if (comboBox) {
        auto *combo = new PxLabelAndComboBox(geometry);
        label = combo->label();
        control = combo->comboBox();
        row.reset(combo);
    } else {
        auto *edit = new PxLabelAndLineEdit(geometry);
        label = edit->label();
        control = edit->lineEdit();
        row.reset(edit);
    }

    QCOMPARE(row->size(), size);
    QCOMPARE(label->geometry(), QRect(0, 0, geometry.labelWidth, geometry.labelHeight));
    // Both children start at y 0, even when their heights differ. In the "taller control" row the
    // control begins at x 60 + 10 = 70.
    QCOMPARE(control->geometry(), QRect(geometry.labelWidth + geometry.gap, 0,
                                        geometry.controlWidth, geometry.controlHeight));
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The cast gives both entries the same pointer type. Without it the braces would mix PxLabel
    // and QWidget pointers and the loop would not compile.
    for (const QWidget *child : {static_cast<QWidget *>(label), control}) {
        QCOMPARE(child->font().family(), QString("Microsoft yahei"));
        // pixelSize() gives -1 for a font that was set in points, so this also checks that the
        // size was given in pixels.
        QCOMPARE(child->font().pixelSize(), 12);
    }
}

void TestLabelledControls::setCurrentDataSelectsByData_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("data");
    QTest::addColumn<int>("initialIndex");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expectedIndex");

    const QStringList modes{"TCP", "UDP", "TCPS"};
    const QVariantList modeData{"0", "1", "2"};
    QTest::newRow("text data") << modes << modeData << 0 << "2" << 2;
    // None of the items carries "7", so whatever was selected before has to stay, here index 1 and
    // in the next row no selection at all.
    QTest::newRow("no match keeps selection") << modes << modeData << 1 << "7" << 1;
    QTest::newRow("no match keeps no selection") << modes << modeData << -1 << "7" << -1;
    // Starts on index 1 so that a comparison blind to letter case would show: it would take "on"
    // for "ON" and move to index 0.
    QTest::newRow("letter case counts")
        << QStringList{"on", "off"} << QVariantList{"ON", "OFF"} << 1 << "on" << 1;
    // The items carry ints while the value is a string. "1" has to find the int 1 and move the
    // selection from 0 to 1.
    QTest::newRow("text matches number")
        << QStringList{"none", "one"} << QVariantList{0, 1} << 0 << "1" << 1;
    // Matching goes by the text of the number, not by parsing the value: " 1" would parse as 1,
    // yet the selection stays on index 0.
    QTest::newRow("blank is no number")
        << QStringList{"none", "one"} << QVariantList{0, 1} << 0 << " 1" << 0;
    QTest::newRow("shared text, first value")
        << QStringList{"A", "A"} << QVariantList{"1", "2"} << -1 << "1" << 0;
    // With the text "A" on both items, the selection lands on the first of them. Asking for "2"
    // therefore ends on index 0, whose data is "1".
    QTest::newRow("shared text, second value")
        << QStringList{"A", "A"} << QVariantList{"1", "2"} << -1 << "2" << 0;
}

void TestLabelledControls::setCurrentDataSelectsByData()
{
    QFETCH(QStringList, texts);
    QFETCH(QVariantList, data);
    QFETCH(int, initialIndex);
    QFETCH(QString, value);
    QFETCH(int, expectedIndex);

    PxLabelAndComboBox row(ControlGeometry{115, 26, 85, 26, 5});
    row.addItems(texts, data);
    row.setCurrentIndex(initialIndex);
    // Built after the starting index is set, so that filling and preselecting are not counted.
    ComboBoxSpies spies(&row);

    row.setCurrentData(value);

    QCOMPARE(row.currentIndex(), expectedIndex);
    if (expectedIndex == initialIndex) {
        // A call that leaves the index as it was must emit nothing, whether the value was missing
        // or already selected.
        QCOMPARE(spies.total(), 0);
    } else {
        QCOMPARE(spies.index.count(), 1);
        QCOMPARE(spies.index.first().first().toInt(), expectedIndex);
        // Compares with the original variant, so the data has to come back as it was added and not
        // as the text used for the search.
        QCOMPARE(row.currentData(), data.at(expectedIndex));
    }
}

void TestLabelledControls::setCurrentTextNeedsExactText()
{
    PxLabelAndComboBox row(ControlGeometry{115, 26, 85, 26, 5});
    row.addItems({"Enable", "Disable"});
    row.setCurrentIndex(0);

    // Differs from "Disable" in one letter's case alone, so the selection has to stay on index 0.
    row.setCurrentText("disable");
    QCOMPARE(row.currentIndex(), 0);
    row.setCurrentText("Disable");
    QCOMPARE(row.currentIndex(), 1);
    // Items added without a data list carry an invalid variant, not an empty string.
    QVERIFY(!row.currentData().isValid());
}

void TestLabelledControls::clearingAndFillingEmitAllSignals()
{
    PxLabelAndComboBox row(ControlGeometry{115, 26, 85, 26, 5});
    row.addItems({"1200", "9600"}, {1200, 9600});
    row.setCurrentIndex(1);
    ComboBoxSpies spies(&row);

    // Emptying a row that had a selection reports index -1 and an empty text, once on each signal.
    row.clear();
    QCOMPARE(spies.index.count(), 1);
    QCOMPARE(spies.index.first().first().toInt(), -1);
    QCOMPARE(spies.text.count(), 1);
    QCOMPARE(spies.text.first().first().toString(), QString());
    QCOMPARE(spies.change.count(), 1);

    spies.clear();
    // A combo box selects its first item when it goes from empty to filled. Two items are added,
    // but the selection changes once, from -1 to 0, so each signal comes once.
    row.addItems({"None", "Odd"}, {"None", "Odd"});
    QCOMPARE(row.currentIndex(), 0);
    QCOMPARE(spies.index.count(), 1);
    QCOMPARE(spies.index.first().first().toInt(), 0);
    QCOMPARE(spies.text.count(), 1);
    QCOMPARE(spies.text.first().first().toString(), QString("None"));
    QCOMPARE(spies.change.count(), 1);

    spies.clear();
    row.setCurrentData("Odd");
    QCOMPARE(spies.text.count(), 1);
    QCOMPARE(spies.text.first().first().toString(), QString("Odd"));
    QCOMPARE(spies.change.count(), 1);
}

void TestLabelledControls::showValueKeepsAValueNoItemCarries_data()
{
    QTest::addColumn<QVariantList>("data");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCount");

    const QVariantList texts{"0", "1", "2"};
    const QVariantList numbers{0, 1, 2};
    QTest::newRow("carried value") << texts << QStringList{"1"} << 1 << "one" << 3;
    // The three items hold indexes 0 to 2. A value that none of them carries is appended as an
    // extra item at index 3, shown as its own text, which makes the count 4.
    QTest::newRow("value no item carries") << texts << QStringList{"3"} << 3 << "3" << 4;
    QTest::newRow("number matches its text") << numbers << QStringList{"2"} << 2 << "two" << 3;
    // The int 1 reads "1" as text and not "01", so "01" gets an extra item even though both stand
    // for the same number.
    QTest::newRow("leading zero is another value")
        << numbers << QStringList{"01"} << 3 << "01" << 4;
    // At most one extra item exists at a time: "5" takes the place of "3", so the count stays at 4
    // instead of growing to 5.
    QTest::newRow("second odd value replaces the first")
        << texts << QStringList{"3", "5"} << 3 << "5" << 4;
    QTest::newRow("same odd value twice") << texts << QStringList{"3", "3"} << 3 << "3" << 4;
    // Returning to a value the list carries drops the extra item again: the count goes from 4 back
    // to 3 and index 2 is selected.
    QTest::newRow("carried value removes the extra item")
        << texts << QStringList{"3", "2"} << 2 << "two" << 3;
    // An empty value does not become an item. It clears the selection and removes the extra item
    // left by "3".
    QTest::newRow("empty value removes it and selects nothing")
        << texts << QStringList{"3", ""} << -1 << "" << 3;
}

void TestLabelledControls::showValueKeepsAValueNoItemCarries()
{
    QFETCH(QVariantList, data);
    QFETCH(QStringList, values);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCount);

    PxLabelAndComboBox row(ControlGeometry{115, 26, 85, 26, 5});
    row.addItems({"zero", "one", "two"}, data);
    // Shows the values one after another on the same row, and the state after the last one is what
    // counts.
    for (const QString &value : values) {
        row.showValue(value);
    }

    QCOMPARE(row.currentIndex(), expectedIndex);
    QCOMPARE(row.currentText(), expectedText);
    QCOMPARE(row.comboBox()->count(), expectedCount);
    QCOMPARE(row.currentData().toString(), expectedIndex < 0 ? QString() : values.last());
    // More than the three original items means that an extra one is there, and extraValue() must
    // then name it.
    QCOMPARE(row.extraValue(), expectedCount > 3 ? values.last() : QString());
}

void TestLabelledControls::replaceItemsKeepsTheShownValue_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedExtra");
    QTest::addColumn<int>("indexSignals");
    QTest::addColumn<int>("textSignals");

    // Before: "Close" 0, "Open" 1, "Both" 2; after: the translations of "Close" and "Open".
    const int none = -2;
    // The value "1" stays at index 1 while its text goes from "Open" to "Dakai", so the text is
    // reported and the index is not.
    QTest::newRow("translated item") << "1" << none << 1 << "Dakai"
                                     << "" << 0 << 1;
    // An empty selection survives the replacement silently. The first new item must not be
    // selected in its place.
    QTest::newRow("nothing selected") << "" << none << -1 << ""
                                      << "" << 0 << 0;
    // The extra item moves from index 3 to index 2, because two items now stand before it instead
    // of three. The index is reported once, and the text signal is expected too although the text
    // is still "7".
    QTest::newRow("extra item, fewer items before it") << "7" << none << 2 << "7"
                                                       << "7" << 1 << 1;
    // The extra item is kept even when it is not the selected one: index 0 stays selected, and "7"
    // remains as the third item.
    QTest::newRow("extra item while the user chose another") << "7" << 0 << 0 << "Guanbi"
                                                             << "7" << 0 << 1;
    // "Both" has no counterpart in the new list, so its value "2" becomes the extra item. That
    // lands on index 2 again, hence a text signal without an index signal.
    QTest::newRow("value the new list lacks") << "2" << none << 2 << "2"
                                              << "2" << 0 << 1;
}

void TestLabelledControls::replaceItemsKeepsTheShownValue()
{
    QFETCH(QString, shown);
    QFETCH(int, chosenIndex);
    QFETCH(int, expectedIndex);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedExtra);
    QFETCH(int, indexSignals);
    QFETCH(int, textSignals);

    PxLabelAndComboBox row(ControlGeometry{115, 26, 85, 26, 5});
    row.addItems({"Close", "Open", "Both"}, {"0", "1", "2"});
    row.showValue(shown);
    // The marker -2 skips this step and leaves the selection as showValue() made it.
    if (chosenIndex >= 0) {
        row.setCurrentIndex(chosenIndex);
    }
    ComboBoxSpies spies(&row);

    row.replaceItems({"Guanbi", "Dakai"}, {"0", "1"});

    QCOMPARE(row.currentIndex(), expectedIndex);
    QCOMPARE(row.currentText(), expectedText);
    QCOMPARE(row.extraValue(), expectedExtra.isEmpty() ? QString() : expectedExtra);
    // Two new items, and a third when an extra value is kept.
    QCOMPARE(row.comboBox()->count(), expectedExtra.isEmpty() ? 2 : 3);
    QCOMPARE(spies.index.count(), indexSignals);
    QCOMPARE(spies.text.count(), textSignals);
    QCOMPARE(spies.change.count(), textSignals);
    if (indexSignals > 0) {
        QCOMPARE(spies.index.last().first().toInt(), expectedIndex);
    }
}

// A row without items also has index -1, but here the first item does get selected. This differs
// from a filled row on which nothing was selected, which stays at -1.
void TestLabelledControls::replaceItemsOnAnEmptyListSelectsTheFirst()
{
    PxLabelAndComboBox row(ControlGeometry{115, 26, 85, 26, 5});
    ComboBoxSpies spies(&row);

    row.replaceItems({"Close", "Open"}, {"0", "1"});

    QCOMPARE(row.currentIndex(), 0);
    QCOMPARE(spies.index.count(), 1);
    QCOMPARE(spies.index.first().first().toInt(), 0);
}

// Each change of the text raises sigLineEditTextChange, whoever makes it, while sigLineEditEdited
// answers to typing alone. The two counters drift apart with each change made by the program.
void TestLabelledControls::lineEditSignalsTellProgramFromUser()
{
    PxLabelAndLineEdit row(ControlGeometry{115, 26, 90, 26, 5});
    QSignalSpy changed(&row, &PxLabelAndLineEdit::sigLineEditTextChange);
    QSignalSpy edited(&row, &PxLabelAndLineEdit::sigLineEditEdited);

    row.setText("cmnet");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QString("cmnet"));
    QCOMPARE(edited.count(), 0);

    // Puts the cursor behind the text without selecting it, so that the typed "2" is appended and
    // does not replace anything.
    row.lineEdit()->end(false);
    QTest::keyClicks(row.lineEdit(), "2");
    QCOMPARE(row.text(), QString("cmnet2"));
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.first().first().toString(), QString("cmnet2"));
    QCOMPARE(changed.count(), 2);

    // Clearing by the program counts as a change but not as an edit: changed goes to 3 and edited
    // stays at 1.
    row.clear();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().first().toString(), QString());
    QCOMPARE(edited.count(), 1);
}

void TestLabelledControls::clickIsReportedBeforeTheCursorMoves()
{
    PxLabelAndLineEdit row(ControlGeometry{115, 26, 90, 26, 5});
    row.setText("1234567890");
    // The cursor starts at the far end, so the position before the click, 10, differs clearly from
    // the position after it, 0.
    row.lineEdit()->setCursorPosition(10);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));

    QList<int> cursorAtClick;
    // The lambda runs while the signal is being emitted and so reads the cursor as it stands at
    // that moment, not after the click has been handled.
    connect(&row, &PxLabelAndLineEdit::sigClicked, this,
            [&]() { cursorAtClick.append(row.lineEdit()->cursorPosition()); });

    // The point is in the line edit's own coordinates: close to the left edge and at half of its
    // 26 pixels of height, which puts the cursor before the first digit.
    QTest::mouseClick(row.lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 13));

    QCOMPARE(cursorAtClick, QList<int>{10});
    QCOMPARE(row.lineEdit()->cursorPosition(), 0);
}

void TestLabelledControls::hidingRowReleasesKeyboardFocus_data()
{
    QTest::addColumn<bool>("hideWindow");
    QTest::newRow("row hidden") << false;
    QTest::newRow("window hidden") << true;
}

void TestLabelledControls::hidingRowReleasesKeyboardFocus()
{
    QFETCH(bool, hideWindow);
    QWidget window;
    window.resize(300, 100);
    auto *row = new PxLabelAndComboBox(ControlGeometry{115, 26, 85, 26, 5}, &window);
    auto *other = new QComboBox(&window);
    // Stands below the 26 pixel high row and gives the window a second widget that can take the
    // focus.
    other->move(0, 50);
    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only while its window is active, so the checks below mean
    // nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    row->comboBox()->setFocus();
    QTRY_VERIFY(row->comboBox()->hasFocus());

    if (hideWindow) {
        window.hide();
    } else {
        row->hide();
    }
    QVERIFY(!row->comboBox()->hasFocus());
    // The window remembers a focus child of its own and hands the focus back to it when it becomes
    // active again. That memory has to let go of the combo box too, not just the current focus.
    QVERIFY(window.focusWidget() != row->comboBox());
}

// Creates the QApplication that widgets need before any of them is built. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLabelledControls)
#include "tst_labelledcontrols.moc"
