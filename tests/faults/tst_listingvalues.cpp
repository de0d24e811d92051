// Listing values that look like verdicts or hold colons, also a value that ends in "OK" with a
// pause of the unit after its line, and values with NUL bytes and invalid UTF-8: the read
// succeeds, such a value arrives whole, and every other line of the listing is the one a clean
// unit gives.
#include <QtTest>

#include "LinkFaultHarness.h"

namespace {
const QString lineEnd = QStringLiteral("\r\n");

// The listing line of this label, without its line end.
QString lineOf(const QStringList &lines, const QString &label)
{
    const QStringList found =
        lines.filter(QRegularExpression("^" + QRegularExpression::escape(label) + ":"));
    return found.size() == 1 ? found.first() : QString();
}
} // namespace

class TestListingValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void verdictLikeValue_data();
    void verdictLikeValue();
    void corruptValue_data();
    void corruptValue();

private:
    // The clean unit's listing lines with this label's value replaced.
    QStringList cleanLinesWith(const QString &label, const QString &value) const;

    QStringList m_cleanLines;
};

void TestListingValues::initTestCase()
{
    m_cleanLines = LinkFaultHarness::cleanListing().split(lineEnd);
    QVERIFY(m_cleanLines.size() > 50);
}

void TestListingValues::verdictLikeValue_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("options");

    const QStringList oneByteAtATime{"--chunk", "1", "--chunk-delay", "1"};
    QTest::newRow("ok") << "Custom Keep Online Info"
                        << "ok" << QStringList();
    QTest::newRow("OK, one byte at a time") << "Custom Keep Online Info"
                                            << "OK" << oneByteAtATime;
    QTest::newRow("ERROR") << "Custom Register Info"
                           << "ERROR" << QStringList();
    QTest::newRow("+CME ERROR: 10") << "Custom Register reply Info"
                                    << "+CME ERROR: 10" << QStringList();
    QTest::newRow("colons") << "Access Point Name"
                            << ":apn:1::" << QStringList();
    // The pause outlasts two 300 ms polls: one poll after the line finds nothing new.
    QTest::newRow("CMNET.OK, pause after its line")
        << "Access Point Name"
        << "CMNET.OK" << QStringList{"--pause-after", "Access Point Name:1000"};
    QTest::newRow("OK, pause after its line")
        << "Custom Keep Online Info"
        << "OK" << QStringList{"--pause-after", "Custom Keep Online Info:1000"};
}

void TestListingValues::verdictLikeValue()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QStringList, options);

    LinkFaultHarness link;
    QVERIFY(link.openUnit(options, {{label, value}}));
    link.request(&CtSerialPortThread::onReadParameters);
    QVERIFY(link.waitFor("read:1", 15000));
    QCOMPARE(link.events, (QStringList{"params", "read:1"}));
    QCOMPARE(link.listing.split(lineEnd), cleanLinesWith(label, value));
    QVERIFY(!link.transcript.contains("Timeout"));
}

void TestListingValues::corruptValue_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("masked");

    QTest::newRow("at once") << "Access Point Name" << QStringList() << false;
    QTest::newRow("one byte at a time")
        << "Access Point Name" << QStringList{"--chunk", "1", "--chunk-delay", "1"} << false;
    QTest::newRow("password value") << "PPP Authentication Password" << QStringList() << true;
}

// The unit puts four bytes that are no text (0xff, NUL, 0x80, a cut two-byte lead) into the
// middle of the value: each invalid byte becomes one replacement character, the NUL stays,
// and no character of the value around them is lost.
void TestListingValues::corruptValue()
{
    QFETCH(QString, label);
    QFETCH(QStringList, options);
    QFETCH(bool, masked);

    LinkFaultHarness link;
    QVERIFY(link.openUnit(options + QStringList{"--corrupt-value", label}));
    link.request(&CtSerialPortThread::onReadParameters);
    QVERIFY(link.waitFor("read:1", 15000));
    QCOMPARE(link.events, (QStringList{"params", "read:1"}));

    const QString clean = lineOf(m_cleanLines, label).mid(label.size() + 1);
    const QString head = clean.left(clean.size() / 2);
    const QString tail = clean.mid(head.size());
    const QChar replacement(QChar::ReplacementCharacter);
    const QString corrupted = head + replacement + QChar(0) + replacement + replacement + tail;
    QCOMPARE(link.listing.split(lineEnd), cleanLinesWith(label, corrupted));
    if (masked) {
        QVERIFY(!link.transcript.contains(head));
        QVERIFY(!link.transcript.contains(tail));
    } else {
        QVERIFY(link.transcript.contains(label + ':' + corrupted + lineEnd));
    }
}

QStringList TestListingValues::cleanLinesWith(const QString &label, const QString &value) const
{
    QStringList lines = m_cleanLines;
    const int changed = lines.indexOf(lineOf(m_cleanLines, label));
    if (changed > 0) {
        lines[changed] = label + ':' + value;
    }
    return lines;
}

QTEST_GUILESS_MAIN(TestListingValues)
#include "tst_listingvalues.moc"
