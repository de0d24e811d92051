/*
 * Turns the arguments into an outcome plus a set of plain values, and later hands those values to
 * the settings and the window. The constructor does all the parsing and stops at the first
 * mistake, leaving its text in m_error, so the outcome must be looked at before the values are
 * used. The Options table feeds both the parser and the help text. Applying is left to
 * storeLanguage, preselectPort and openFile, each of which the caller invokes when its target is
 * ready.
 */
#include "CtCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QWidget>

#include "CtRecordTarget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "CtSettings.h"
#include "MainWidget.h"
#include "PxMultiLanguage.h"

namespace {
const char *const ProgramName = "rx3xx-configtool";

// Every option with its value name (empty for a switch) and its description, in the order of
// the help text.
struct OptionText
{
    const char *name;
    const char *valueName;
    const char *description;
};

// A new entry is accepted by the parser and listed in the help at once, but has no effect until
// the constructor reads it. The macro only marks the descriptions for translation; getHelpText
// translates them, so the context named here must be the one its tr uses.
const OptionText Options[] = {
    {"help", "", QT_TRANSLATE_NOOP("CtCommandLine", "Shows this help and ends.")},
    {"version", "", QT_TRANSLATE_NOOP("CtCommandLine", "Shows the version and ends.")},
    {"port", "PATH",
     QT_TRANSLATE_NOOP("CtCommandLine", "Preselects the serial port PATH, listed or not.")},
    {"baud", "N", QT_TRANSLATE_NOOP("CtCommandLine", "Preselects the baud rate N.")},
    {"language", "zh|en",
     QT_TRANSLATE_NOOP("CtCommandLine", "Starts in Chinese or English, as later starts do.")},
    {"screenshot", "FILE",
     QT_TRANSLATE_NOOP("CtCommandLine", "Saves the window as it first shows to FILE (PNG), ends.")},
    {"record", "TARGET",
     QT_TRANSLATE_NOOP("CtCommandLine", "Keeps the record in a SQLite file or a PostgreSQL URL.")},
    {"no-record", "",
     QT_TRANSLATE_NOOP("CtCommandLine", "Keeps no record, asks no unit for its IMEI.")},
};

// "--help" may also be given as "-h".
QList<QCommandLineOption> parserOptions()
{
    QList<QCommandLineOption> options;
    for (const OptionText &option : Options) {
        QStringList names{QString::fromLatin1(option.name)};
        if (names.first() == QLatin1String("help")) {
            names.prepend(QStringLiteral("h"));
        }
        QCommandLineOption parserOption(names);
        // An empty value name makes the option a switch; with a name, the parser demands a value.
        parserOption.setValueName(QString::fromLatin1(option.valueName));
        options << parserOption;
    }
    return options;
}
} // namespace

CtCommandLine::CtCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions(parserOptions());
    // Unlike process, parse neither prints nor ends the program and needs no application object.
    // It skips the first argument as the program's name.
    if (!parser.parse(arguments)) {
        m_outcome = Invalid;
        m_error = parser.errorText();
        return;
    }
    const QStringList files = parser.positionalArguments();
    // One file is allowed; with two, the message names the second.
    if (files.size() > 1) {
        m_outcome = Invalid;
        m_error = tr("Unexpected argument '%1'.").arg(files.at(1));
        return;
    }
    m_fileToOpen = files.value(0);
    // Help comes before version, and both come before the values are checked, so "--help --port="
    // shows the help and not an error. An unknown option has already failed above.
    if (parser.isSet(QStringLiteral("help"))) {
        m_outcome = ShowHelp;
        return;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        m_outcome = ShowVersion;
        return;
    }
    // The record is looked at only if the other values are good, so m_error keeps the first
    // mistake.
    if (!readValues(parser.values(QStringLiteral("port")), parser.values(QStringLiteral("baud")),
                    parser.values(QStringLiteral("language")),
                    parser.values(QStringLiteral("screenshot"))) ||
        !readRecord(parser.value(QStringLiteral("record")),
                    parser.isSet(QStringLiteral("no-record")))) {
        m_outcome = Invalid;
    }
}

// A target that cannot be used ends the program before any window opens.
bool CtCommandLine::readRecord(const QString &target, bool off)
{
    if (off && !target.isEmpty()) {
        m_error = tr("--record and --no-record do not go together.");
        return false;
    }
    CtRecordTarget parsed;
    // The parsed target is dropped: this call only checks the text and fills m_error on failure.
    // What is kept is the text as given.
    if (!target.isEmpty() && !CtRecordTarget::parse(target, &parsed, &m_error)) {
        return false;
    }
    m_recordTarget = target;
    m_recordOff = off;
    return true;
}

// The last of repeated options counts, as with most programs.
bool CtCommandLine::readValues(const QStringList &portValues, const QStringList &baudValues,
                               const QStringList &languageValues,
                               const QStringList &screenshotValues)
{
    // The lists tell an option left out from one given empty: without --port the name stays empty
    // and is fine, while "--port=" yields one empty entry and is refused.
    if (!portValues.isEmpty()) {
        m_portName = portValues.last();
        if (m_portName.isEmpty()) {
            m_error = tr("The serial port must not be empty.");
            return false;
        }
    }
    if (!baudValues.isEmpty()) {
        m_baudRate = baudValues.last();
        // The rate is compared as text, so it must be spelled exactly as in the panel's list.
        if (!CtSerialPortConfigurationWidget::baudRates().contains(m_baudRate)) {
            m_error =
                tr("Baud rate '%1' is not one of %2.")
                    .arg(m_baudRate,
                         CtSerialPortConfigurationWidget::baudRates().join(QStringLiteral(", ")));
            return false;
        }
    }
    if (!languageValues.isEmpty()) {
        // A negative result means an unknown code. The same -1 as the member's default would read
        // as "not given", so the failure must be reported here.
        m_language = PxMultiLanguage::languageOfCode(languageValues.last());
        if (m_language < 0) {
            m_error = tr("Language '%1' is neither zh nor en.").arg(languageValues.last());
            return false;
        }
    }
    if (!screenshotValues.isEmpty()) {
        m_screenshotFile = screenshotValues.last();
        if (m_screenshotFile.isEmpty()) {
            m_error = tr("The picture file must not be empty.");
            return false;
        }
    }
    return true;
}

QString CtCommandLine::getHelpText() const
{
    QString text =
        tr("Usage: %1 [options] [FILE.cfg]").arg(getProgramName()) + QStringLiteral("\n") +
        tr("Configures an RX-3XX cellular data terminal unit over a serial port.") +
        QStringLiteral(" ") + tr("FILE.cfg opens a parameter file on the pages, without a unit.") +
        QStringLiteral("\n\n") + tr("Options:") + QStringLiteral("\n");
    const int column = 24;
    for (const OptionText &option : Options) {
        QString names = QStringLiteral("  --") + QLatin1String(option.name);
        if (qstrcmp(option.name, "help") == 0) {
            names = QStringLiteral("  -h, --help");
        }
        if (*option.valueName != '\0') {
            names += QLatin1Char(' ') + QLatin1String(option.valueName);
        }
        // Descriptions start at column 24: "  --port PATH" has 13 characters, is padded to 23 and
        // followed by one space. A longer name would not be cut but would push its description to
        // the right.
        text += names.leftJustified(column - 1) + QLatin1Char(' ') + tr(option.description) +
                QLatin1Char('\n');
    }
    return text;
}

QString CtCommandLine::getVersionText()
{
    // The version must be defined as a string literal at build time, since QStringLiteral takes
    // nothing else.
    return QStringLiteral("%1 %2\n").arg(getProgramName(), QStringLiteral(CONFIGTOOL_VERSION));
}

QString CtCommandLine::getProgramName()
{
    return QString::fromLatin1(ProgramName);
}

int CtCommandLine::getExitStatus() const
{
    return m_outcome == Invalid ? 2 : 0;
}

void CtCommandLine::storeLanguage() const
{
    // Zero is a valid language, so only a negative value leaves the stored choice alone.
    if (m_language >= 0) {
        CtSettings::getInstance()->setValue(CtSettings::InterfaceGroup, CtSettings::LanguageKey,
                                            PxMultiLanguage::languageCode(m_language));
    }
}

void CtCommandLine::openFile(MainWidget *window) const
{
    if (!m_fileToOpen.isEmpty()) {
        window->openParameterFile(m_fileToOpen);
    }
}

void CtCommandLine::preselectPort(QWidget *window) const
{
    // The panel is searched for at any depth below the window, so the window must be fully built.
    // A window without one is left as it is, and options not given are passed on as empty texts.
    auto *panel = window->findChild<CtSerialPortConfigurationWidget *>();
    if (panel != nullptr) {
        panel->preselect(m_portName, m_baudRate);
    }
}
