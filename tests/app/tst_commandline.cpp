/*
 * Checks how the program's command line is read and acted on, at two levels. Some tests build a
 * CtCommandLine in the test process, look at its outcome, exit status and error, and let it act on
 * a PanelWindow. The others start the real executable through ProgramRun and judge it by exit
 * code, output streams and saved pictures. Most tests take their rows from the matching function
 * ending in _data, where an empty port or baud means that the panel must keep the choice it showed
 * before.
 */
#include <QComboBox>
#include <QDir>
#include <QSettings>
#include <QtTest>

#include "CtCommandLine.h"
#include "CtSerialPortConfigurationWidget.h"
#include "KeptFolder.h"
#include "ProgramRun.h"
#include "PxLabelAndComboBox.h"
#include "PxMultiLanguage.h"

namespace {
// A window with the serial port panel alone: where a command line preselects the port and the
// baud rate.
class PanelWindow
{
public:
    // The window is declared before the panel, so it is already constructed when its address is
    // passed here. Keep the two members in that order.
    PanelWindow() : m_panel(new CtSerialPortConfigurationWidget(400, 120, &m_window)) {}

    QWidget *window() { return &m_window; }
    CtSerialPortConfigurationWidget *panel() const { return m_panel; }
    QComboBox *portChoice() const { return choice("portChoice"); }
    QComboBox *baudChoice() const { return choice("baudRateChoice"); }

private:
    // Looks the child up by object name and uses the result directly, so the name must be that of
    // a PxLabelAndComboBox somewhere below the panel. If an object name changes in the panel,
    // change it in the two callers as well.
    QComboBox *choice(const char *name) const
    {
        return m_panel->findChild<PxLabelAndComboBox *>(name)->comboBox();
    }

    QWidget m_window;
    CtSerialPortConfigurationWidget *m_panel;
};

// The language code that the command line stores as the language last chosen, read from the
// settings file as it stands on disk; empty when it stores none.
QString storedLanguage(const CtCommandLine &commandLine)
{
    // Built before the language is stored and destroyed only after the returned value has been
    // computed, so its lifetime covers both the write and the read.
    const KeptFolder settings(KeptFolder::settingsFolder());
    commandLine.storeLanguage();
    return iniValueOnDisk(settings.path() + "settings.ini", "Interface", "Language");
}
} // namespace

// The program's command line: each case read in-process, the answers that need no window
// from the real program, the preselection in the serial port panel, and the start-up
// language across starts of a portable copy of the program.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot by its name, once, after the last test function.
    void cleanupTestCase();

    // Qt Test pairs the slots by name: parse_data() fills the table, then parse() runs once for
    // each row. Renaming one of a pair means renaming the other.
    void parse_data();
    void parse();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void portAndBaudPreselectThePanel_data();
    void portAndBaudPreselectThePanel();
    void languageLastChosenIsKept();
    void tracesAreOffUnlessTurnedOn_data();
    void tracesAreOffUnlessTurnedOn();

private:
    static QString settingsFolder();
};

// Relies on an application object for applicationDirPath(); QTEST_MAIN creates it before any slot
// runs.
QString TestCommandLine::settingsFolder()
{
    return QCoreApplication::applicationDirPath() + "/settings";
}

void TestCommandLine::cleanupTestCase()
{
    QDir(settingsFolder()).removeRecursively();
}

// The error column holds a fragment that the message must contain, not the whole text, so wording
// can change around it.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baud");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("error");

    // Marks rows that choose no language; parse() recognises it by being below zero.
    const int none = -1;
    const int chinese = PxMultiLanguage::Chinese;
    const int english = PxMultiLanguage::English;
    // The enumerators go in as int because Qt Test checks the type of each value in a row against
    // the type of its column.
    const int run = CtCommandLine::Run;
    const int invalid = CtCommandLine::Invalid;
    QTest::newRow("nothing") << QStringList{} << run << ""
                             << "" << none << "";
    QTest::newRow("help") << QStringList{"--help"} << int(CtCommandLine::ShowHelp) << ""
                          << "" << none << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(CtCommandLine::ShowHelp) << ""
                        << "" << none << "";
    // The help request comes last and the refused baud rate first, yet the outcome must be
    // ShowHelp with an empty error and exit status 0.
    QTest::newRow("help wins over a bad value")
        << QStringList{"--baud", "7", "--help"} << int(CtCommandLine::ShowHelp) << ""
        << "" << none << "";
    QTest::newRow("version") << QStringList{"--version"} << int(CtCommandLine::ShowVersion) << ""
                             << "" << none << "";
    QTest::newRow("port and baud")
        << QStringList{"--port", "/dev/pts/7", "--baud", "9600"} << run << "/dev/pts/7"
        << "9600" << none << "";
    QTest::newRow("port=path") << QStringList{"--port=/dev/ttyUSB0"} << run << "/dev/ttyUSB0"
                               << "" << none << "";
    // Given 300 and then 115200, the panel must end up showing 115200.
    QTest::newRow("last of a repeated option")
        << QStringList{"--baud", "300", "--baud", "115200"} << run << ""
        << "115200" << none << "";
    QTest::newRow("Chinese") << QStringList{"--language", "zh"} << run << ""
                             << "" << chinese << "";
    QTest::newRow("English") << QStringList{"--language", "en"} << run << ""
                             << "" << english << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << invalid << ""
                                    << "" << none << "colour";
    QTest::newRow("unknown short option") << QStringList{"-x"} << invalid << ""
                                          << "" << none << "'x'";
    // The fragment is the second name, so the message has to point at the argument that is one too
    // many.
    QTest::newRow("two files") << QStringList{"settings.cfg", "other.cfg"} << invalid << ""
                               << "" << none << "other.cfg";
    QTest::newRow("port without value") << QStringList{"--port"} << invalid << ""
                                        << "" << none << "--port";
    // A value is present here but empty, unlike the row above where it is missing; each has its
    // own message.
    QTest::newRow("empty port") << QStringList{"--port", ""} << invalid << ""
                                << "" << none << "serial port";
    QTest::newRow("baud not a number") << QStringList{"--baud", "fast"} << invalid << ""
                                       << "fast" << none << "'fast'";
    // The fragment is an accepted rate, not the refused 14400, so the message has to mention what
    // can be chosen.
    QTest::newRow("baud not offered") << QStringList{"--baud", "14400"} << invalid << ""
                                      << "14400" << none << "115200";
    // The value begins with a dash but must still be taken as the value of --baud and quoted whole
    // in the message, not read as an option.
    QTest::newRow("negative baud") << QStringList{"--baud", "-9600"} << invalid << ""
                                   << "-9600" << none << "'-9600'";
    QTest::newRow("language not known") << QStringList{"--language", "fr"} << invalid << ""
                                        << "" << none << "'fr'";
    // Language codes are case-sensitive: "en" is accepted above, "EN" is refused.
    QTest::newRow("language in capitals") << QStringList{"--language", "EN"} << invalid << ""
                                          << "" << none << "'EN'";
    QTest::newRow("empty picture file") << QStringList{"--screenshot", ""} << invalid << ""
                                        << "" << none << "picture";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, port);
    QFETCH(QString, baud);
    QFETCH(int, language);
    QFETCH(QString, error);

    // The program name goes first, as in argv; the arguments under test follow it.
    const CtCommandLine commandLine(QStringList{"rx3xx-configtool"} + arguments);

    QCOMPARE(int(commandLine.getOutcome()), outcome);
    QCOMPARE(commandLine.getExitStatus(), outcome == CtCommandLine::Invalid ? 2 : 0);
    // A refused command line is judged by its message alone; the panel and the stored language are
    // compared only for the other outcomes.
    if (outcome == CtCommandLine::Invalid) {
        QVERIFY2(commandLine.getError().contains(error), qPrintable(commandLine.getError()));
        return;
    }
    QVERIFY(commandLine.getError().isEmpty());
    // Rows that ask for help or the version come through here too, and must leave the panel as it
    // was and store no language.
    PanelWindow window;
    // Read before the preselection. Read afterwards, an empty expectation would compare the panel
    // with itself and could not fail.
    const QString shownPort = window.portChoice()->currentText();
    const QString shownBaud = window.baudChoice()->currentText();
    commandLine.preselectPort(window.window());
    QCOMPARE(window.portChoice()->currentText(), port.isEmpty() ? shownPort : port);
    QCOMPARE(window.baudChoice()->currentText(), baud.isEmpty() ? shownBaud : baud);
    QCOMPARE(storedLanguage(commandLine),
             language < 0 ? QString() : PxMultiLanguage::languageCode(language));
}

// The program runs with a platform that does not exist: had it created its application (let
// alone a window) it would abort instead of answering.
void TestCommandLine::answersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString usage = "Usage: rx3xx-configtool [options]";
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    // The expected text ends in a line break, so although only the start of the output is
    // compared, a version with anything after it would not match.
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QString("rx3xx-configtool %1\n").arg(CONFIGTOOL_VERSION) << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << ""
                                    << "rx3xx-configtool: Unknown option 'colour'.";
    QTest::newRow("second file") << QStringList{"backup.cfg", "other.cfg"} << 2 << ""
                                 << "Unexpected argument 'other.cfg'.";
    QTest::newRow("baud without value") << QStringList{"--baud"} << 2 << ""
                                        << "Missing value after '--baud'.";
    // The port is given properly, so this shows that one good option does not hide a bad one.
    QTest::newRow("baud not offered")
        << QStringList{"--port", "/dev/ttyS0", "--baud", "14400"} << 2 << ""
        << "Baud rate '14400'";
    QTest::newRow("language not known") << QStringList{"--language", "de"} << 2 << ""
                                        << "Language 'de'";
}

void TestCommandLine::answersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // QSKIP leaves the function, so the row is reported as skipped and no program is started.
    if (!ProgramRun::canRunAsOrdinaryUser()) {
        QSKIP(ProgramRun::NoOrdinaryUser);
    }
    ProgramRun program;
    QVERIFY(program.isValid());
    const ProgramRun::Result result =
        program.run(RX3XX_CONFIGTOOL_PATH, arguments, "rx3xx-no-such-platform");

    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, exitCode);
    const QString standardOutput = QString::fromUtf8(result.standardOutput);
    const QString standardError = QString::fromUtf8(result.standardError);
    // Answers belong on standard output and refusals on standard error; in both cases the other
    // stream must stay empty.
    if (exitCode == 0) {
        QVERIFY2(standardOutput.startsWith(output), qPrintable(standardOutput));
        QCOMPARE(standardError, QString());
        return;
    }
    QCOMPARE(standardOutput, QString());
    QVERIFY2(standardError.contains(error), qPrintable(standardError));
    // The two line breaks require a blank line between the error and the usage text.
    QVERIFY2(standardError.contains("\n\nUsage: rx3xx-configtool [options]"),
             qPrintable(standardError));
}

void TestCommandLine::portAndBaudPreselectThePanel_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("baud");

    // An empty expectation: the choice the panel shows without the option.
    QTest::newRow("port and baud")
        << QStringList{"--port", "/dev/pts/9", "--baud", "9600"} << "/dev/pts/9"
        << "9600";
    QTest::newRow("port only") << QStringList{"--port", "/dev/ttyUSB3"} << "/dev/ttyUSB3"
                               << "";
    QTest::newRow("baud only") << QStringList{"--baud", "57600"} << ""
                               << "57600";
    QTest::newRow("neither") << QStringList{} << ""
                             << "";
}

void TestCommandLine::portAndBaudPreselectThePanel()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, port);
    QFETCH(QString, baud);

    PanelWindow window;
    const QString shownPort = window.portChoice()->currentText();
    const QString shownBaud = window.baudChoice()->currentText();

    // The command line is a temporary that is gone after this statement, so the choices compared
    // below must be held by the panel itself.
    CtCommandLine(QStringList{"rx3xx-configtool"} + arguments).preselectPort(window.window());

    QCOMPARE(window.portChoice()->currentText(), port.isEmpty() ? shownPort : port);
    QCOMPARE(window.baudChoice()->currentText(), baud.isEmpty() ? shownBaud : baud);
    // Called directly instead of waiting for a timer: the port selected before a refresh must
    // still be selected after it.
    window.panel()->onRefreshTimer();
    QCOMPARE(window.portChoice()->currentText(), port.isEmpty() ? shownPort : port);
    // Tests that the file is absent, not that it is unchanged, so nothing that ran earlier may
    // leave one in this folder.
    QVERIFY2(!QFile::exists(settingsFolder() + "/settings.ini"),
             "a preselection is stored only when the port is opened");
}

// Each start of the real program saves its first picture; the same language paints the same
// picture. The copy is portable, so its settings stay beside it.
void TestCommandLine::languageLastChosenIsKept()
{
    if (!ProgramRun::canRunAsOrdinaryUser()) {
        QSKIP(ProgramRun::NoOrdinaryUser);
    }
    ProgramRun program;
    const QString executable = program.copyProgram("program");
    QVERIFY(!executable.isEmpty());
    // True only if the program finished, returned 0 and left a picture that can be loaded. Each
    // start needs its own picture name, as all five are compared at the end.
    const auto start = [&](const QStringList &arguments, const QString &picture) {
        const ProgramRun::Result result =
            program.run(executable, arguments + QStringList{"--screenshot",
                                                            program.homePath() + "/" + picture});
        return result.finished && result.exitCode == 0 && !program.picture(picture).isNull();
    };

    // The order matters: each start with a language is followed by one without, which can only
    // show that language if it was remembered. All five use the same copy, and so the same
    // settings.
    QVERIFY(start({}, "first.png"));
    QVERIFY(start({"--language", "en"}, "english.png"));
    QVERIFY(start({}, "after-english.png"));
    QVERIFY(start({"--language", "zh"}, "chinese.png"));
    QVERIFY(start({}, "after-chinese.png"));

    // This gives the equalities below their meaning: if the language changed nothing in the
    // picture, they would all hold anyway.
    QVERIFY(program.picture("english.png") != program.picture("first.png"));
    QCOMPARE(program.picture("after-english.png"), program.picture("english.png"));
    // The first start had no option, so this also fixes Chinese as the language of a copy that has
    // stored none.
    QCOMPARE(program.picture("chinese.png"), program.picture("first.png"));
    QCOMPARE(program.picture("after-chinese.png"), program.picture("first.png"));
    QSettings settings(QFileInfo(executable).absolutePath() + "/settings/settings.ini",
                       QSettings::IniFormat);
    // The last start named no language, so the "zh" of the start before it must still be there.
    QCOMPARE(settings.value("Interface/Language").toString(), QString("zh"));
}

void TestCommandLine::tracesAreOffUnlessTurnedOn_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("modelTraces");
    QTest::addColumn<bool>("toolkitTraces");

    // A model trace names each parameter registered; a toolkit one the translation loaded.
    QTest::newRow("by default") << "" << false << false;
    // The wildcard covers both areas, so both kinds of trace are expected.
    QTest::newRow("every area") << "rx3xx.*.debug=true" << true << true;
    QTest::newRow("one area") << "rx3xx.model.debug=true" << true << false;
    // Rules are applied in order and the later one wins: the first line turns both areas on, the
    // second turns the model off again, leaving the toolkit traces alone.
    QTest::newRow("turned off again")
        << "rx3xx.*.debug=true\nrx3xx.model.debug=false" << false << true;
}

void TestCommandLine::tracesAreOffUnlessTurnedOn()
{
    QFETCH(QString, rules);
    QFETCH(bool, modelTraces);
    QFETCH(bool, toolkitTraces);

    if (!ProgramRun::canRunAsOrdinaryUser()) {
        QSKIP(ProgramRun::NoOrdinaryUser);
    }
    ProgramRun program;
    const QString executable = program.copyProgram("program");
    QVERIFY(!executable.isEmpty());
    // Without rules the list stays empty, so the default row passes no variable at all instead of
    // an empty one.
    const QStringList environment =
        rules.isEmpty() ? QStringList() : QStringList{"QT_LOGGING_RULES=" + rules};
    // Qt's offscreen platform paints without a display, so the start-up picture can be saved on a
    // machine that has none.
    const ProgramRun::Result result = program.run(
        executable, {"--screenshot", program.homePath() + "/start.png"}, "offscreen", environment);

    QVERIFY2(result.finished && result.exitCode == 0, result.standardError.constData());
    const QString traces = QString::fromUtf8(result.standardError);
    // Each kind of trace is recognised by a function name in its text. If one is renamed, change
    // it here too, or the rows expecting false would pass without testing anything.
    QCOMPARE(traces.contains("addControlInformation"), modelTraces);
    QCOMPARE(traces.contains("PxMultiLanguage::setLanguage"), toolkitTraces);
}

// Supplies main() with the application object that the widgets need. The include after it brings
// in the moc output, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
