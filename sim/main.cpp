/*
 * Starts the simulator, optionally puts a symbolic link to its terminal at a fixed path, prints
 * the port name and runs the event loop. The link's path sits in a static buffer, which both the
 * signal handler and the normal exit use to remove it.
 */
#include "SimulatorOptions.h"
#include "UnitSimulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The link is removed from the signal handler too, so it must not need the heap there.
char linkToRemove[4096];

void removeLinkAndQuit(int)
{
    if (linkToRemove[0] != '\0')
        unlink(linkToRemove);
    // _exit() may be called in a signal handler, unlike exit(), which would run destructors and
    // flush streams.
    _exit(0);
}

bool makeLink(const QString &linkPath, const QString &target)
{
    const QByteArray path = QFile::encodeName(linkPath);
    if (size_t(path.size()) >= sizeof linkToRemove)
        return false;
    // Replace only a link left behind by an earlier run, never a real file.
    if (QFileInfo(linkPath).isSymLink())
        unlink(path.constData());
    if (symlink(QFile::encodeName(target).constData(), path.constData()) != 0)
        return false;
    // Filled in only once the link exists, so an empty buffer means there is nothing to remove.
    std::strcpy(linkToRemove, path.constData());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rx3xx-sim"));
    SimulatorOptions options;
    int exitCode = 0;
    if (!options.parse(QCoreApplication::arguments(), &exitCode))
        return exitCode;

    // With SIGPIPE ignored, writing to a closed pipe returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    UnitSimulator simulator(options);
    QTextStream err(stderr);
    if (!simulator.start()) {
        err << "rx3xx-sim: " << simulator.errorText() << "\n";
        return 1;
    }
    if (!options.linkPath.isEmpty() && !makeLink(options.linkPath, simulator.slavePath())) {
        err << "rx3xx-sim: cannot make the link " << options.linkPath << "\n";
        return 1;
    }
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signalNumber, removeLinkAndQuit);

    std::printf("PORT %s\n", QFile::encodeName(simulator.slavePath()).constData());
    // Output to a pipe is block buffered; without the flush a reader would wait for the PORT line.
    std::fflush(stdout);
    const int result = application.exec();
    if (linkToRemove[0] != '\0')
        unlink(linkToRemove);
    return result;
}
