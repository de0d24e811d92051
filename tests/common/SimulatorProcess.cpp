/*
 * Starts the simulator as a child process, learns its port from the first line it prints, and
 * talks to it through its standard input and two files. start() settles the paths of the state and
 * record files, which the readers and writeState() then use. Values for the unit have to be
 * written before start(), as the simulator takes them up when it starts. stop() ends the child and
 * is called before each new start and on destruction.
 */
#include "SimulatorProcess.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

const QString stateOption = QStringLiteral("--state");
const QString recordOption = QStringLiteral("--record");

// The value of "--name value" or "--name=value" among the arguments, or an empty text.
QString optionValue(const QStringList &arguments, const QString &name)
{
    // The first match wins. From "--state=/tmp/a" the name and the "=" are cut, 8 characters,
    // which leaves "/tmp/a".
    for (int index = 0; index < arguments.size(); ++index) {
        if (arguments.at(index) == name && index + 1 < arguments.size())
            return arguments.at(index + 1);
        if (arguments.at(index).startsWith(name + QLatin1Char('=')))
            return arguments.at(index).mid(name.size() + 1);
    }
    return QString();
}

// A file that cannot be opened reads as empty, so recordedLines() and state() then give empty
// results rather than an error.
QByteArray readAllOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The simulator's own cut of received bytes: "+++", a run of "s" key presses, or a line with
// its "\n"; a trailing incomplete piece is kept as it is.
int pieceLength(const QByteArray &bytes, int from)
{
    // The bytes "+++ssAT\n" are cut into "+++", "ss" and "AT\n". With from inside the bytes the
    // length is at least 1, which recordedLines() relies on to reach the end.
    if (bytes.mid(from, 3) == "+++")
        return 3;
    if (bytes.at(from) == 's') {
        int end = from;
        while (end < bytes.size() && bytes.at(end) == 's')
            ++end;
        return end - from;
    }
    const int lineEnd = bytes.indexOf('\n', from);
    return lineEnd < 0 ? bytes.size() - from : lineEnd + 1 - from;
}

} // namespace

SimulatorProcess::SimulatorProcess(QObject *parent) : QObject(parent)
{
    // Errors go straight to the test's own error output, while standard output stays readable here
    // for the PORT line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SimulatorProcess::~SimulatorProcess()
{
    // Runs before the members are destroyed, so the simulator ends while its temporary directory
    // still exists.
    stop();
}

bool SimulatorProcess::start(const QStringList &arguments, int timeoutMs)
{
    stop();
    // A start that fails leaves the port name empty instead of that of the simulator before.
    m_port.clear();
    // Options for every simulator of a run, such as a slow unit's, put first so that a test's
    // own options win where they differ.
    QStringList allArguments =
        QString::fromLocal8Bit(qgetenv("RX3XX_SIM_OPTIONS")).split(' ', Qt::SkipEmptyParts);
    allArguments << arguments;
    m_stateFile = optionValue(arguments, stateOption);
    if (m_stateFile.isEmpty()) {
        // The same path that statePath() gives before any start, so a state file written by then
        // is the one the simulator gets.
        m_stateFile = m_directory.filePath(QStringLiteral("state.txt"));
        allArguments << stateOption << m_stateFile;
    }
    m_recordFile = optionValue(arguments, recordOption);
    if (m_recordFile.isEmpty()) {
        m_recordFile = m_directory.filePath(QStringLiteral("record.txt"));
        allArguments << recordOption << m_recordFile;
    }
    m_process.start(QStringLiteral(RX3XX_SIM_PATH), allArguments);
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Output may arrive in pieces, so each wait gets only what is left of the time. The clock
    // begins after the process has started: both phases together may take up to twice timeoutMs.
    while (!m_process.canReadLine()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !m_process.waitForReadyRead(int(left)))
            return false;
    }
    const QString firstLine = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    if (!firstLine.startsWith(QStringLiteral("PORT ")))
        return false;
    // "PORT " is 5 characters: "PORT /dev/pts/3" gives "/dev/pts/3".
    m_port = firstLine.mid(5);
    return true;
}

void SimulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Terminated, the simulator removes its --link; killed, it could not.
    m_process.terminate();
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool SimulatorProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

qint64 SimulatorProcess::processId() const
{
    return m_process.processId();
}

void SimulatorProcess::sendUnsolicited(const QString &line)
{
    m_process.write("say " + line.toUtf8() + "\n");
}

QString SimulatorProcess::portName() const
{
    return m_port;
}

QString SimulatorProcess::statePath() const
{
    return m_stateFile.isEmpty() ? m_directory.filePath(QStringLiteral("state.txt")) : m_stateFile;
}

QString SimulatorProcess::recordPath() const
{
    return m_recordFile.isEmpty() ? m_directory.filePath(QStringLiteral("record.txt"))
                                  : m_recordFile;
}

QStringList SimulatorProcess::recordedLines() const
{
    const QByteArray bytes = readAllOf(recordPath());
    QStringList lines;
    for (int from = 0; from < bytes.size();) {
        const int length = pieceLength(bytes, from);
        lines << QString::fromUtf8(bytes.mid(from, length));
        from += length;
    }
    return lines;
}

QMap<QString, QString> SimulatorProcess::state() const
{
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(readAllOf(statePath())).split(QLatin1Char('\n'))) {
        // Only the first colon separates, so "Name:OK:1" gives the value "OK:1". Lines without a
        // colon, such as the empty text after the last line end, are passed over.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            values.insert(line.left(colon), line.mid(colon + 1));
    }
    return values;
}

bool SimulatorProcess::writeState(const QMap<QString, QString> &values) const
{
    QFile file(statePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        file.write((value.key() + QLatin1Char(':') + value.value() + QLatin1Char('\n')).toUtf8());
    // Writes are buffered; flush() hands them to the system and reports when that fails.
    return file.flush();
}
