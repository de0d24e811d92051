#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include <QByteArray>
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs the real rx3xx-configtool in a folder of its own: a temporary root that holds a
// "home" for the run's user and, as a test lays it out, the program itself (a portable copy,
// or an installed tree). The root is removed with this object.
//
// As root every folder is writable; a run "as an ordinary user" then goes through runuser as
// "nobody", who owns the home and may only read the program; a program outside the root runs
// from a copy inside it, which that user can reach wherever the build lies. Run by anyone
// else, the program runs as that user.
class ProgramRun
{
public:
    struct Result
    {
        int exitCode = -1;
        bool finished = false;
        QByteArray standardOutput;
        QByteArray standardError;
    };

    ProgramRun();

    bool isValid() const { return m_root.isValid(); }
    QString rootPath() const { return m_root.path(); }
    QString homePath() const { return m_root.filePath(QStringLiteral("home")); }

    // Copies the executable and its skin into root/<folder>, a folder the run's user may
    // write; the copy's executable path.
    QString copyProgram(const QString &folder) const;
    // Installs the build into root/<folder> with cmake --install; the installed executable.
    QString installProgram(const QString &folder) const;
    // Takes the write permission of folder and everything in it away, from everyone.
    static bool makeReadOnly(const QString &folder);

    // Whether runs as an ordinary user are possible here (always, unless this is root
    // without runuser or without the user "nobody").
    static bool canRunAsOrdinaryUser();
    // The message a test skips with when canRunAsOrdinaryUser() is false.
    static constexpr const char *NoOrdinaryUser =
        "running as root without runuser or the user nobody: no ordinary user to run as";

    // Runs the executable (as root: a copy that the ordinary user reaches) offscreen with HOME set
    // to homePath() and no other user folder set, plus the given environment ("NAME=value" each).
    Result run(const QString &executable, const QStringList &arguments,
               const QString &platform = QStringLiteral("offscreen"),
               const QStringList &environment = QStringList()) const;

    // The picture that --screenshot saved to homePath()/<name>.
    QImage picture(const QString &name) const;

private:
    QString reachableBy(const QString &executable) const;

    QTemporaryDir m_root;
};

#endif // PROGRAMRUN_H
