/*
 * Switches the application's language through the shared PxMultiLanguage instance and checks the
 * texts that come out, first by direct lookups of context and source text, then on the button of a
 * live widget. The chosen language outlives a test, since the instance is shared, so each test
 * sets the language it needs before it looks anything up. Language numbers are plain ints, which
 * lets the tables include values outside the known ones.
 */
#include <QCoreApplication>
#include <QtTest>

#include "EnglishDisplayTexts.h"
#include "PxCountingDownWidget.h"
#include "PxMultiLanguage.h"
#include "PxPushButton.h"

class TestMultiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void translatesForTheChosenLanguage_data();
    void translatesForTheChosenLanguage();
    void englishFileShowsItsDisplayTexts_data();
    void englishFileShowsItsDisplayTexts();
    void widgetsRetranslateOnEverySwitch();
};

void TestMultiLanguage::translatesForTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Chinese") << int(PxMultiLanguage::Chinese) << QByteArray("PxCountingDownWidget")
                             << QByteArray("Cancel") << QString::fromUtf8("取消");
    // 5 and -1 are not the number of a known language, and both have to fall back to Chinese.
    QTest::newRow("5 is Chinese") << 5 << QByteArray("PxCountingDownWidget") << QByteArray("Cancel")
                                  << QString::fromUtf8("取消");
    QTest::newRow("-1 is Chinese") << -1 << QByteArray("PxCountingDownWidget")
                                   << QByteArray("Cancel") << QString::fromUtf8("取消");
    QTest::newRow("English shows the source text")
        << int(PxMultiLanguage::English) << QByteArray("PxCountingDownWidget")
        << QByteArray("Cancel") << QString("Cancel");
    // In Chinese the source text "Translate" is shown as "English", so the translation differs in
    // meaning from its source and must not be corrected to a literal one.
    QTest::newRow("Chinese names the language to switch to")
        << int(PxMultiLanguage::Chinese) << QByteArray("CtActionBar") << QByteArray("Translate")
        << QString("English");
    // Qt's own buttons and dialogs, from Qt's translation (qttranslations5-l10n).
    QTest::newRow("Qt's button in Chinese")
        << int(PxMultiLanguage::Chinese) << QByteArray("QPlatformTheme") << QByteArray("Cancel")
        << QString::fromUtf8("取消");
    QTest::newRow("Qt's file dialog in Chinese")
        << int(PxMultiLanguage::Chinese) << QByteArray("QFileDialog") << QByteArray("Save As")
        << QString::fromUtf8("另存为");
    QTest::newRow("Qt's button in English")
        << int(PxMultiLanguage::English) << QByteArray("QPlatformTheme") << QByteArray("Cancel")
        << QString("Cancel");
}

void TestMultiLanguage::translatesForTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, shown);

    PxMultiLanguage::getInstance()->setLanguage(language);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), shown);
}

void TestMultiLanguage::englishFileShowsItsDisplayTexts_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("shown");

    // Makes one table row for each entry of englishDisplayTexts, so a new entry is tested without
    // a change here. Context and source together name the row.
    for (const EnglishDisplayText &row : englishDisplayTexts) {
        QTest::addRow("%s %s", row.context, row.source)
            << QByteArray(row.context) << QByteArray(row.source) << QString::fromUtf8(row.shown);
    }
}

void TestMultiLanguage::englishFileShowsItsDisplayTexts()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, shown);

    // translate() returns the source text when it finds no translation. Checking the file first
    // tells a missing resource apart from a wrong text.
    QVERIFY(QFile::exists(":/Language/English.qm"));
    PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::English);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), shown);
}

// Every switch reaches the widgets through the language change event alone.
void TestMultiLanguage::widgetsRetranslateOnEverySwitch()
{
    PxCountingDownWidget overlay(400, 300);
    auto *button = overlay.findChild<PxPushButton *>();
    QVERIFY(button);
    // Neighbouring entries differ in language, so each step has to change the button's text and a
    // missed switch cannot pass unnoticed. The last one, 7, is an unknown number and goes back to
    // Chinese.
    const struct
    {
        int language;
        const char *shown;
    } switches[] = {{PxMultiLanguage::Chinese, "取消"},
                    {PxMultiLanguage::English, "Cancel"},
                    {PxMultiLanguage::Chinese, "取消"},
                    {PxMultiLanguage::English, "Cancel"},
                    {7, "取消"}};
    for (const auto &change : switches) {
        PxMultiLanguage::getInstance()->setLanguage(change.language);
        // Qt posts the language change to the top-level widgets, so the new text appears only
        // after the event loop has run. A plain comparison would come too early.
        QTRY_COMPARE(button->text(), QString::fromUtf8(change.shown));
    }
}

QTEST_MAIN(TestMultiLanguage)
#include "tst_multilanguage.moc"
