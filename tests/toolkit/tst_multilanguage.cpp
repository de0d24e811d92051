#include <QCoreApplication>
#include <QtTest>

#include "PxCountingDownWidget.h"
#include "PxMultiLanguage.h"
#include "PxPushButton.h"

class tst_multilanguage : public QObject
{
    Q_OBJECT

private slots:
    void translatesForTheChosenLanguage_data();
    void translatesForTheChosenLanguage();
    void englishFileShowsItsDisplayTexts_data();
    void englishFileShowsItsDisplayTexts();
    void widgetsRetranslateOnEverySwitch();
};

void tst_multilanguage::translatesForTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Chinese") << int(PxMultiLanguage::Chinese) << QByteArray("PxCountingDownWidget")
                             << QByteArray("Cancel") << QString::fromUtf8("取消");
    QTest::newRow("5 is Chinese") << 5 << QByteArray("PxCountingDownWidget") << QByteArray("Cancel")
                                  << QString::fromUtf8("取消");
    QTest::newRow("-1 is Chinese") << -1 << QByteArray("PxCountingDownWidget")
                                   << QByteArray("Cancel") << QString::fromUtf8("取消");
    QTest::newRow("English shows the source text")
        << int(PxMultiLanguage::English) << QByteArray("PxCountingDownWidget")
        << QByteArray("Cancel") << QString("Cancel");
    QTest::newRow("Chinese names the language to switch to")
        << int(PxMultiLanguage::Chinese) << QByteArray("CtActionBar") << QByteArray("Translate")
        << QString("English");
}

void tst_multilanguage::translatesForTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, shown);

    PxMultiLanguage::getInstance()->setLanguage(language);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), shown);
}

void tst_multilanguage::englishFileShowsItsDisplayTexts_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("shown");

    const struct
    {
        const char *context;
        const char *source;
        const char *shown;
    } rows[] = {
        {"CtActionBar", "Translate", "中文"},
        {"CtCentralServerWidget", "First Server:", "1th Server:"},
        {"CtCentralServerWidget", "Second Server:", "2th Server:"},
        {"CtCentralServerWidget", "Third Server:", "3th Server:"},
        {"CtCentralServerWidget", "Fourth Server:", "4th Server:"},
        {"CtCentralServerWidget", "Fifth Server:", "5th Server:"},
        {"CtCentralServerWidget", "Servers Of Number:", "Servers Of Number:"},
        {"CtCommonOperationsWidget", "Detection Signal", "Signal"},
        {"CtCommonOperationsWidget", "Reading Detection", "SMS Check"},
        {"CtCommonOperationsWidget", "Return To Factory", "Factory"},
        {"CtConnectionParameterSettingsWidget", "Connection Parameter Settings Widget",
         "Connection Parameter Settings"},
        {"CtConnectionParameterSettingsWidget", "Many Connection Parameter Settings Widget",
         "Many Connection Parameter Settings"},
        {"CtConnectionParameterSettingsWidget", "Number Of Reconnections:", "Connect Retr:"},
        {"CtConnectionParameterSettingsWidget", "Reconnection Interval:", "Reconnect Int.(s):"},
        {"CtConnectionProtocolWidget", "Heartbeat Response:", "Heartbeat Reply:"},
        {"CtConnectionProtocolWidget", "Registration And Heartbeat:", "RegisterHeartbeat:"},
        {"CtConnectionProtocolWidget", "Registration Package:", "Register Package:"},
        {"CtConnectionProtocolWidget", "Registration Response:", "Register Reply:"},
        {"CtDNSServerSettings", "Primary DNS Server:", "Main DNS:"},
        {"CtDNSServerSettings", "Standby DNS Server:", "Backup DNS:"},
        {"CtDataFrameSettingWidget", "Data Frame Interval:", "Bytes Interval(MS):"},
        {"CtDebugInformationWidget", "Information Output Interface:", "Information Port:"},
        {"CtDebugInformationWidget", "Port1 output", "COM1"},
        {"CtDebugInformationWidget", "Port2 output", "COM2"},
        {"CtDebugInformationWidget", "debug output", "Debug"},
        {"CtDialWidget", "Authentication Method:", "Authentication Mode:"},
        {"CtDialWidget", "Dial", "Re-dial"},
        {"CtDialWidget", "Query Registered Network:", "QueryNetMode:"},
        {"CtGlobalOtherWidget", "Central Heartbeat Interval:", "Heartbeat Int.(s):"},
        {"CtGlobalOtherWidget", "SMS Center Number:", "SMS Center:"},
        {"CtMODBUSWidget", "MODBUS Device number:", "MODBUS Device："},
        {"CtRS485Widget", "Communication Binding:", "Mapping Center:"},
        {"CtRedialSetting", "Dial", "Re-dial"},
        {"CtSMSManagementWidget", "Administrator Number:", "Manage Phone floor:"},
        {"CtSerialPortOneWidget", "Communication Binding:", "Mapping Center:"},
        {"CtSerialPortTwoWidget", "Communication Binding:", "Mapping Center:"},
        {"MainWidget", "Close Widget success", "Exit Configure Success"},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s %s", row.context, row.source)
            << QByteArray(row.context) << QByteArray(row.source) << QString::fromUtf8(row.shown);
    }
}

void tst_multilanguage::englishFileShowsItsDisplayTexts()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, shown);

    QVERIFY(QFile::exists(":/Language/English.qm"));
    PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::English);
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), shown);
}

// Every switch reaches the widgets through the language change event alone.
void tst_multilanguage::widgetsRetranslateOnEverySwitch()
{
    PxCountingDownWidget overlay(400, 300);
    auto *button = overlay.findChild<PxPushButton *>();
    QVERIFY(button);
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
        QTRY_COMPARE(button->text(), QString::fromUtf8(change.shown));
    }
}

QTEST_MAIN(tst_multilanguage)
#include "tst_multilanguage.moc"
