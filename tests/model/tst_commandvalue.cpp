/*
 * Checks the two calls on CtCommandValue that judge a value and word its refusal. Qt Test runs a
 * slot ending in _data first and then its namesake once per row, which fetches the row's columns
 * by name. The sendable rows sit on both sides of the limits between accepted and refused
 * characters, and the refusal rows compare the full text with and without a translator installed.
 * The rows share no state, because the translator is local to one run.
 */
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include "CtCommandValue.h"

// The one-line rule of a command value: which values may go into a setting line, and what the
// log pane says of one that may not, in both languages.
class TestCommandValue : public QObject
{
    Q_OBJECT

private slots:
    void valueIsSendableWithoutControlCharacters_data();
    void valueIsSendableWithoutControlCharacters();
    void refusalNamesTheParameter_data();
    void refusalNamesTheParameter();
};

void TestCommandValue::valueIsSendableWithoutControlCharacters_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("sendable");

    QTest::newRow("plain") << "cmnet" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blanks, colons and commas") << " ID:7, a " << true;
    QTest::newRow("Chinese text") << QString::fromUtf8("中国移动") << true;
    QTest::newRow("tilde, the last printable") << "a~b" << true;
    // U+00A0 comes right after U+009F, the last refused C1 code, so this row holds the upper edge
    // of that range.
    QTest::newRow("no-break space") << QString("a") + QChar(0xa0) + "b" << true;
    QTest::newRow("CR LF and a command") << "cmiot\r\nAT+FACTORY" << false;
    QTest::newRow("CR") << "cmiot\rAT+RESET" << false;
    QTest::newRow("LF") << "cmiot\nAT+RESET" << false;
    QTest::newRow("CR LF at the end") << "cmiot\r\n" << false;
    QTest::newRow("LF at the start") << "\ncmiot" << false;
    QTest::newRow("TAB") << "cm\tiot" << false;
    // The NUL is appended as a QChar, because a plain string literal would be read as ending at
    // it.
    QTest::newRow("NUL") << QString("cm") + QChar(0) + "iot" << false;
    QTest::newRow("U+001F") << QString("cm") + QChar(0x1f) + "iot" << false;
    QTest::newRow("U+007F") << QString("cm") + QChar(0x7f) + "iot" << false;
    QTest::newRow("U+0080, the first C1") << QString("cm") + QChar(0x80) + "iot" << false;
    QTest::newRow("NEL") << QString("cmiot") + QChar(0x85) + "AT+RESET" << false;
    QTest::newRow("U+009F, the last C1") << QString("cm") + QChar(0x9f) + "iot" << false;
    QTest::newRow("line separator") << QString("cmiot") + QChar(0x2028) + "AT+RESET" << false;
    QTest::newRow("paragraph separator") << QString("cm") + QChar(0x2029) << false;
    QTest::newRow("figure space beside them") << QString("a") + QChar(0x2007) + "b" << true;
}

void TestCommandValue::valueIsSendableWithoutControlCharacters()
{
    QFETCH(QString, value);
    QFETCH(bool, sendable);

    QCOMPARE(CtCommandValue::isSendable(value), sendable);
}

void TestCommandValue::refusalNamesTheParameter_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("expected");

    QTest::newRow("source text")
        << ""
        << "APN Access Point: not written, the value holds a line break or another "
           "control character";
    QTest::newRow("Chinese") << ":/Language/Chinese.qm"
                             << QString::fromUtf8(
                                    "APN Access Point：未写入，该值含有换行符或其他控制字符");
}

void TestCommandValue::refusalNamesTheParameter()
{
    QFETCH(QString, translation);
    QFETCH(QString, expected);

    QTranslator translator;
    // The source text row has an empty path and installs nothing, so the message stays as it is
    // written in the code.
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }

    QCOMPARE(CtCommandValue::refusalText("APN Access Point"), expected);
    // Takes the translator off again, so a row that follows starts from the source text.
    QCoreApplication::removeTranslator(&translator);
}

// The macro's main() creates a QCoreApplication without a GUI, which installing a translator
// relies on.
QTEST_GUILESS_MAIN(TestCommandValue)
#include "tst_commandvalue.moc"
