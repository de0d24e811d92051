// A unit that never answers the listing request: the read waits out its silence bound of
// 101 polls of 300 ms, hands on no listing, reports failure and leaves the link usable.
// On its own so that its half minute runs in parallel with the other tests.
#include <QtTest>

#include "LinkFaultHarness.h"

class TestSilentRead : public QObject
{
    Q_OBJECT
private slots:
    void silentRead();
};

void TestSilentRead::silentRead()
{
    const int boundMs = 101 * 300;
    LinkFaultHarness link;
    QVERIFY(link.openUnit({"--silent", "AT+SHOW"}));
    QElapsedTimer clock;
    clock.start();
    link.request(&CtSerialPortThread::onReadParameters);
    QVERIFY(link.waitFor("read:0", boundMs + 5000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= boundMs * 9 / 10, qPrintable(QString::number(elapsed)));
    QCOMPARE(link.events, QStringList{"read:0"});
    QVERIFY(link.transcript.endsWith(QStringLiteral("Timeout\n")));

    link.events.clear();
    link.request(&CtSerialPortThread::onLogin);
    QTRY_COMPARE(link.events, QStringList{"login:1"});
}

QTEST_GUILESS_MAIN(TestSilentRead)
#include "tst_silentread.moc"
