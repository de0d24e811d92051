#include "ConnectionPages.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "KeptFolder.h"
#include "PxLabel.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
#include "PxMultiLanguage.h"
#include "Registry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QtTest>
#include <memory>

// The texts of the work mode, central services, wireless dialing and serial port pages and
// of the MODBUS group as the two built-in languages show them: in Chinese every label, title
// and list text is translated, apart from the texts that stay as they stand; in English a few
// texts show shorter display texts.
class TestConnectionPageTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextInChinese();
    void englishDisplayTexts_data();
    void englishDisplayTexts();

private:
    void setLanguage(int language);

    std::unique_ptr<QWidget> m_window;
    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
};

namespace {

// Protocol names, numbers and the like, shown the same in every language.
const QSet<QString> fixedTexts = {
    "PROT", "TCP",  "UDP",  "Text",  "Hex",   "AUTO",  "PAP",    "CHAP", "GSM", "WCDMA",
    "LTE",  "0",    "1",    "2",     "3",     "4",     "5",      "300",  "600", "1200",
    "2400", "4800", "9600", "19200", "38400", "57600", "115200", "8N1",  "8E1", "8O1",
    "7O1",  "7E1",  "7N1",  "8N2",   "8E2",   "8O2",   "7O2",    "7E2",  "7N2", "MODBUS"};

bool isChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) {
            return true;
        }
    }
    return false;
}

QString labelOf(const char *listingLabel)
{
    QWidget *control = Registry::parameter(listingLabel)->getControl();
    if (auto *combo = qobject_cast<PxLabelAndComboBox *>(control)) {
        return combo->label()->text();
    }
    return qobject_cast<PxLabelAndLineEdit *>(control)->label()->text();
}

} // namespace

void TestConnectionPageTexts::initTestCase()
{
    m_window.reset(new QWidget);
    ConnectionPages::create(m_window.get());
}

void TestConnectionPageTexts::cleanupTestCase()
{
    m_window.reset();
}

// The translator's language change reaches the widgets from the event loop.
void TestConnectionPageTexts::setLanguage(int language)
{
    PxMultiLanguage::getInstance()->setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TestConnectionPageTexts::everyTextInChinese()
{
    setLanguage(PxMultiLanguage::Chinese);

    QStringList texts;
    for (const QLabel *label : m_window->findChildren<PxLabel *>()) {
        texts << label->text();
    }
    for (const QGroupBox *group : m_window->findChildren<QGroupBox *>()) {
        texts << group->title();
    }
    for (const QComboBox *combo : m_window->findChildren<QComboBox *>()) {
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    }
    QStringList untranslated;
    for (const QString &text : texts) {
        if (!isChinese(text) && !fixedTexts.contains(text)) {
            untranslated << text;
        }
    }
    QCOMPARE(untranslated, QStringList());
    QVERIFY(texts.size() > 100);
}

void TestConnectionPageTexts::englishDisplayTexts_data()
{
    QTest::addColumn<QString>("listingLabel");
    QTest::addColumn<QString>("shown");

    QTest::newRow("heartbeat reply") << "Custom Keep Onlinereply Info:"
                                     << "Heartbeat Reply:";
    QTest::newRow("registration") << "Registration and heart function:"
                                  << "RegisterHeartbeat:";
    QTest::newRow("output port") << "Debugging information out port:"
                                 << "Information Port:";
    QTest::newRow("debug level") << "Debug Level :"
                                 << "Debug Level:";
    QTest::newRow("server count") << "Total Servers:"
                                  << "Servers Of Number:";
    QTest::newRow("fifth server") << "Server4's Ip:"
                                  << "5th Server:";
    QTest::newRow("reconnect") << "Wait Time Between Dial Failures:"
                               << "Reconnect Int.(s):";
    QTest::newRow("authentication") << "The PPP authentication:"
                                    << "Authentication Mode:";
    QTest::newRow("backup dns") << "Second Dns Server's Ip:"
                                << "Backup DNS:";
    QTest::newRow("serial one binding") << "A serial port binding center:"
                                        << "Mapping Center:";
    QTest::newRow("serial two binding") << "A serial 2 port binding center:"
                                        << "Mapping Center:";
    QTest::newRow("rs485 binding") << "RS485 port binding center:"
                                   << "Mapping Center:";
    QTest::newRow("rs485 baud rate") << "RS485 Baudrate:"
                                     << "Baud Rate:";
    QTest::newRow("modbus") << "Mobus address:" << QString::fromUtf8("MODBUS Device\uff1a");
}

void TestConnectionPageTexts::englishDisplayTexts()
{
    QFETCH(QString, listingLabel);
    QFETCH(QString, shown);

    setLanguage(PxMultiLanguage::English);
    QCOMPARE(labelOf(qPrintable(listingLabel)), shown);
}

QTEST_MAIN(TestConnectionPageTexts)
#include "tst_connectionpagetexts.moc"
