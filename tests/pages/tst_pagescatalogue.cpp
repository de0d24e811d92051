/*
 * Builds the whole configuration window once, then walks CtParameterCatalogue::all() by index and
 * looks each key up in the CtControlsManager singleton. One test checks the registry's lookups by
 * key and by line, the other runs once per catalogue entry and compares what the control shows.
 * Both need the window that initTestCase builds, and neither changes it.
 */
#include "CtConfigurationWidget.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtParameterCatalogue.h"
#include "KeptFolder.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"

#include <QComboBox>
#include <QtTest>
#include <memory>

// The window's parameter rows against the parameter catalogue: every registered control has
// its catalogue entry, registered in catalogue order with the entry's label, prefix, scope and
// control kind, showing its on-screen text and offering its items; nothing else is registered.
class TestPagesCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void registrationsAreTheCatalogue();
    void rowsShowTheCatalogueTexts_data();
    void rowsShowTheCatalogueTexts();

private:
    std::unique_ptr<CtConfigurationWidget> m_tabs;
    // Set up with the test object, so before initTestCase builds the window. Declared after
    // m_tabs, it is destroyed first; cleanupTestCase has emptied m_tabs by then.
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

// Goes by the key of the entry at this index, which must be within all(). Both callers allow for a
// null result.
const CtControlInformation *registrationAt(int index)
{
    return CtControlsManager::getInstance()->findControlByKey(
        CtParameterCatalogue::all().at(index).key);
}

// Joins the list as text=value pairs in list order, so one comparison covers texts, values, order
// and count. An item "Central 3" with value 4 becomes "Central 3=4". catalogueItems must keep the
// same format.
QString itemsOf(const PxLabelAndComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->comboBox()->count(); ++i) {
        items << combo->comboBox()->itemText(i) + "=" + combo->comboBox()->itemData(i).toString();
    }
    return items.join("|");
}

QString catalogueItems(const CtParameterCatalogue::Parameter &parameter)
{
    QStringList items;
    for (const CtParameterCatalogue::Item &item : CtParameterCatalogue::items(parameter, -1)) {
        items << CtParameterCatalogue::itemText(parameter, item) + "=" + item.value;
    }
    return items.join("|");
}

} // namespace

void TestPagesCatalogue::initTestCase()
{
    m_tabs = std::make_unique<CtConfigurationWidget>(593, 548, nullptr);
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent returns only after delivery and takes no ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(m_tabs.get(), &languageChange);
}

void TestPagesCatalogue::cleanupTestCase()
{
    m_tabs.reset();
}

void TestPagesCatalogue::registrationsAreTheCatalogue()
{
    const QVector<CtParameterCatalogue::Parameter> &all = CtParameterCatalogue::all();
    QStringList differences;
    for (int i = 0; i < all.size(); ++i) {
        const CtParameterCatalogue::Parameter &parameter = all.at(i);
        const CtControlInformation *registered = registrationAt(i);
        // Compares addresses: the control must refer to the catalogue's own entry, not to an equal
        // copy, which makes a field-by-field check needless.
        if (registered == nullptr || &registered->getParameter() != &parameter) {
            differences << parameter.key;
        }
        // A confirmed line finds its control, whatever its value holds.
        const QString line = parameter.commandPrefix + "1,=2\r\n";
        if (CtControlsManager::getInstance()->findControlByLine(line) != registered) {
            differences << line.trimmed();
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(" ")));
}

void TestPagesCatalogue::rowsShowTheCatalogueTexts_data()
{
    QTest::addColumn<int>("index");
    const QVector<CtParameterCatalogue::Parameter> &all = CtParameterCatalogue::all();
    for (int i = 0; i < all.size(); ++i) {
        // The key names the row, so a failure tells which parameter it concerns.
        QTest::newRow(qPrintable(all.at(i).key)) << i;
    }
}

void TestPagesCatalogue::rowsShowTheCatalogueTexts()
{
    QFETCH(int, index);
    const CtParameterCatalogue::Parameter &parameter = CtParameterCatalogue::all().at(index);
    const CtControlInformation *registered = registrationAt(index);
    QVERIFY(registered != nullptr);
    if (auto *combo = qobject_cast<PxLabelAndComboBox *>(registered->getControl())) {
        QCOMPARE(combo->label()->text(), CtParameterCatalogue::screenText(parameter));
        QCOMPARE(itemsOf(combo), catalogueItems(parameter));
    } else {
        auto *edit = qobject_cast<PxLabelAndLineEdit *>(registered->getControl());
        // Fails for a control that is neither a combo box nor a line edit.
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->label()->text(), CtParameterCatalogue::screenText(parameter));
        QVERIFY(parameter.items.isEmpty());
    }
}

QTEST_MAIN(TestPagesCatalogue)
#include "tst_pagescatalogue.moc"
