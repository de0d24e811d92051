/*
 * Prepares and runs the program under test inside a temporary root, with the home folder and
 * permissions its user needs. The constructor sets up the home; a test may then lay out a copy or
 * an installed tree, and run() wraps the executable in a command line of env, and as root of
 * runuser too. When the effective user is root, folders are handed to an ordinary user and
 * programs outside the root are copied in first. Failures come back as empty paths, false or a
 * Result, often with a warning on the test output.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace {
// Used for the user lookup, the change of owner and runuser alike, so that the folders belong to
// the very user who runs the program.
const char *const OrdinaryUser = "nobody";
const int RunTimeoutMs = 60000;

bool isRoot()
{
    return ::geteuid() == 0;
}

// Stops at the first entry that fails and leaves what was copied so far. QFile::copy does not
// overwrite, so a file already at the target makes it fail. Hidden entries are not listed and
// therefore not copied.
bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to)) {
        return false;
    }
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        // Entry paths begin with from, so cutting its length leaves the relative part with its
        // slash: from "/b/skin", the entry "/b/skin/a/x.png" gives "/a/x.png".
        const QString target = to + source.mid(from.size());
        const bool copied =
            entries.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!copied) {
            return false;
        }
    }
    return true;
}

// Readable and searchable by everyone, so that the ordinary user reaches the program.
void openToEveryone(const QString &path)
{
    // setPermissions replaces the whole set, so the present permissions are joined in; otherwise
    // the owner would lose write access.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup);
}

void openTreeToEveryone(const QString &folder)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        openToEveryone(entries.next());
    }
    openToEveryone(folder);
}

// As root, the folder becomes the ordinary user's, who runs the program.
void handToRunningUser(const QString &folder)
{
    if (!isRoot()) {
        return;
    }
    // Only the folder itself changes owner, not what is in it: the user can create files beside a
    // copied program whose own files stay root's. A failure only warns, and the run goes on.
    const passwd *user = ::getpwnam(OrdinaryUser);
    if (user == nullptr ||
        ::chown(QFile::encodeName(folder).constData(), user->pw_uid, user->pw_gid) != 0) {
        qWarning("cannot hand %s to %s", qPrintable(folder), OrdinaryUser);
    }
}
} // namespace

ProgramRun::ProgramRun()
{
    // QTemporaryDir creates its folder for the owner alone; without this the ordinary user could
    // not pass through it to the home.
    openToEveryone(m_root.path());
    QDir().mkpath(homePath());
    handToRunningUser(homePath());
}

QString ProgramRun::copyProgram(const QString &folder) const
{
    const QString target = m_root.filePath(folder);
    const QFileInfo program(QStringLiteral(RX3XX_CONFIGTOOL_PATH));
    // The skin goes first because copyTree creates the target folder on its way, which QFile::copy
    // needs but does not create.
    if (!copyTree(program.absolutePath() + QStringLiteral("/skin"), target + "/skin") ||
        !QFile::copy(program.absoluteFilePath(), target + "/" + program.fileName())) {
        return QString();
    }
    openTreeToEveryone(target);
    handToRunningUser(target);
    return target + "/" + program.fileName();
}

// Unlike copyProgram, the tree is not handed to the ordinary user: as root it stays root's and is
// only opened for reading.
QString ProgramRun::installProgram(const QString &folder) const
{
    const QString prefix = m_root.filePath(folder);
    QProcess install;
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {"--install", QStringLiteral(CONFIGTOOL_BINARY_DIR), "--prefix", prefix});
    // waitForFinished is also false when cmake does not start, so the exit code counts only after
    // a finished install.
    if (!install.waitForFinished(RunTimeoutMs) || install.exitCode() != 0) {
        qWarning("cmake --install failed: %s", install.readAllStandardError().constData());
        return QString();
    }
    openTreeToEveryone(prefix);
    return prefix + QStringLiteral("/bin/") + QFileInfo(RX3XX_CONFIGTOOL_PATH).fileName();
}

bool ProgramRun::makeReadOnly(const QString &folder)
{
    const QFileDevice::Permissions noWrite = ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther);
    bool done = true;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        done &= QFile::setPermissions(path, QFile::permissions(path) & noWrite);
    }
    // The folder's own call stands before done, so it is made read-only even when an entry failed;
    // the result still reports that failure.
    return QFile::setPermissions(folder, QFile::permissions(folder) & noWrite) && done;
}

bool ProgramRun::canRunAsOrdinaryUser()
{
    // Anyone but root is an ordinary user already, so the lookups are made for root alone.
    return !isRoot() || (::getpwnam(OrdinaryUser) != nullptr &&
                         !QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty());
}

// The environment is built from nothing, so that no folder of the test's own user (XDG
// variables, a display) leaks into the run.
ProgramRun::Result ProgramRun::run(const QString &executable, const QStringList &arguments,
                                   const QString &platform, const QStringList &environment) const
{
    QStringList command{QStringLiteral("env"),
                        QStringLiteral("-i"),
                        QStringLiteral("HOME=") + homePath(),
                        QStringLiteral("PATH=") + qEnvironmentVariable("PATH"),
                        QStringLiteral("LANG=C.UTF-8"),
                        QStringLiteral("QT_QPA_PLATFORM=") + platform};
    // A sanitizer build of the program reports as the test's own build is told to.
    for (const char *variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(variable)) {
            command << QString::fromLatin1(variable) + "=" + qEnvironmentVariable(variable);
        }
    }
    // env takes the leading NAME=value words as variables and the next word as the program. The
    // caller's variables come after the fixed ones, so a repeated name such as HOME takes the
    // caller's value.
    command << environment << reachableBy(executable) << arguments;
    // runuser goes outside env, so that the environment is emptied after the change of user. The
    // "--" keeps runuser from reading env's "-i" as its own option.
    if (isRoot()) {
        command = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"),
                              QString::fromLatin1(OrdinaryUser), QStringLiteral("--")} +
                  command;
    }
    QProcess process;
    // start() takes the list by reference and sees it after takeFirst() has removed the program
    // name, so the name is not passed again as an argument.
    process.start(command.takeFirst(), command);
    Result result;
    result.finished = process.waitForFinished(RunTimeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    // A process ended by a signal, as after the kill above, has no exit code of its own and
    // reports -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

// As root the program of the build may sit in a folder the ordinary user cannot enter (a
// checkout under /root, any 0700 folder): it runs from a copy in the run's root then, with the
// skin beside it, as the program finds it there.
QString ProgramRun::reachableBy(const QString &executable) const
{
    // The slash keeps a sibling from matching: with the root "/tmp/ab", "/tmp/abc/tool" is not
    // inside it.
    if (!isRoot() || executable.startsWith(m_root.path() + QLatin1Char('/'))) {
        return executable;
    }
    const QFileInfo program(executable);
    const QString folder = m_root.filePath(QStringLiteral("reachable-") + program.fileName());
    const QString copy = folder + QLatin1Char('/') + program.fileName();
    // The folder is named after the program's file name, so later runs use the copy that the first
    // one made.
    if (QFile::exists(copy)) {
        return copy;
    }
    const QString skin = program.absolutePath() + QStringLiteral("/skin");
    if (!QDir().mkpath(folder) || !QFile::copy(program.absoluteFilePath(), copy) ||
        (QFileInfo::exists(skin) && !copyTree(skin, folder + QStringLiteral("/skin")))) {
        qWarning("cannot copy %s to %s", qPrintable(executable), qPrintable(folder));
        // The run is still tried with the original path; the warning tells why it may then fail.
        return executable;
    }
    openTreeToEveryone(folder);
    return copy;
}

// The image is null when the file is absent or cannot be decoded.
QImage ProgramRun::picture(const QString &name) const
{
    return QImage(QDir(homePath()).filePath(name));
}
