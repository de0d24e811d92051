#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include "CtLogInformationConfigurationWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtSerialPortThread.h"
#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxPaths.h"
#include "PxPushButton.h"
#include "SimulatorProcess.h"

// Where the settings and the unit's logs go, and that a file which cannot be written is
// named in the log pane with the reason. The folders "settings" and "log" beside this test
// are made impossible to create (a plain file of that name stands in the way), which holds
// for every user, root included.
class TestUserFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void buildCopyKeepsUserFilesBesideItself();
    void unsavedSettingsAreNamedInTheLog();
    void unsavedDeviceLogIsNamedInTheLog();

private:
    QString logText() const;
    QString programFolder() const;
    void openPort(const QString &name);
    bool portOpen() const;

    MainWidget *m_window = nullptr;
    SimulatorProcess m_unit;
    KeptFolder m_recordFolder{KeptFolder::recordFolder()};
};

namespace {
const QStringList BlockedFolders = {"settings", "log"};
}

QString TestUserFiles::programFolder() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

QString TestUserFiles::logText() const
{
    return m_window->findChild<CtLogInformationConfigurationWidget *>()
        ->findChild<QTextEdit *>()
        ->toPlainText();
}

void TestUserFiles::initTestCase()
{
    for (const QString &name : BlockedFolders) {
        QDir(programFolder() + name).removeRecursively();
        QFile blocker(programFolder() + name);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    m_window = new MainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestUserFiles::cleanupTestCase()
{
    delete m_window;
    for (const QString &name : BlockedFolders) {
        QFile::remove(programFolder() + name);
    }
}

void TestUserFiles::buildCopyKeepsUserFilesBesideItself()
{
    PxPaths *paths = PxPaths::getInstance();
    QVERIFY(paths->keepsUserFilesBesideProgram());
    QCOMPARE(paths->getDataPath(), programFolder());
    QCOMPARE(paths->getSettingsPath(), programFolder() + "settings" + QDir::separator());
    QCOMPARE(paths->getDeviceLogPath(), programFolder() + "log" + QDir::separator());
}

// Opening a port stores five choices: the failure is reported once, naming the file and why.
void TestUserFiles::openPort(const QString &name)
{
    auto *panel = m_window->findChild<CtSerialPortConfigurationWidget *>();
    QLineEdit *edit = panel->findChild<PxLabelAndComboBox *>("portChoice")->comboBox()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::mouseClick(panel->findChild<PxPushButton *>("openButton"), Qt::LeftButton);
}

bool TestUserFiles::portOpen() const
{
    return !m_window->findChild<PxLabelAndComboBox *>("portChoice")->isEnabled();
}

// Opening a port stores five choices: the failure is reported once, naming the file and why.
void TestUserFiles::unsavedSettingsAreNamedInTheLog()
{
    QVERIFY(m_unit.start({"--log-lines", "6"}));
    openPort(m_unit.portName());

    const QString file = programFolder() + "settings" + QDir::separator() + "settings.ini";
    const QString reason =
        QCoreApplication::translate("PxSettings", "the folder %1 cannot be created")
            .arg(programFolder() + "settings");
    const QString report =
        QCoreApplication::translate("CtSettings", "Settings not saved to %1: %2").arg(file, reason);
    QTRY_VERIFY2(logText().contains(report), qPrintable(logText()));
    QCOMPARE(logText().count(report), 1);
    QTRY_VERIFY(m_window->findChild<PxPushButton *>("openButton")->isEnabled());
    QMetaObject::invokeMethod(m_window->findChild<PxPushButton *>("openButton"), "sigClicked");
    QTRY_VERIFY(!portOpen());
    m_unit.stop();
}

void TestUserFiles::unsavedDeviceLogIsNamedInTheLog()
{
    QVERIFY(m_unit.start({"--log-lines", "6"}));
    openPort(m_unit.portName());
    QTRY_VERIFY(portOpen());

    CtSerialPortThread *worker = CtSerialPortThread::getInstance();
    QMetaObject::invokeMethod(worker, &CtSerialPortThread::onReadLog, Qt::QueuedConnection);
    const QString readLogError =
        QCoreApplication::translate("CtSerialPortThread", "Read Log Error");
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(readLogError), 10000);

    // The report in the window's language, naming the folder and why, before the request.
    const QString report =
        QCoreApplication::translate("CtSerialPortThread",
                                    "Device log folder %1 cannot be written: %2")
            .arg(programFolder() + "log" + QDir::separator(),
                 QCoreApplication::translate("CtSerialPortThread", "it cannot be created"));
    QVERIFY2(logText().contains(report), qPrintable(logText()));
    QVERIFY(logText().indexOf(report) < logText().lastIndexOf(readLogError));
    QVERIFY(!m_unit.recordedLines().contains("AT+READFILELOG\r\n"));

    QTest::mouseClick(m_window->findChild<PxPushButton *>("openButton"), Qt::LeftButton);
    QTRY_VERIFY(!portOpen());
}

QTEST_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
