#include <QApplication>

#include <cstdio>

#include "CtCommandLine.h"
#include "CtStartupPicture.h"
#include "CtWindowRecord.h"
#include "MainWidget.h"
#include "PxUtility.h"

namespace {
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Help and version go to standard output; a mistaken command line is reported on standard
// error, followed by the usage.
int answerWithoutWindow(const CtCommandLine &commandLine)
{
    switch (commandLine.getOutcome()) {
    case CtCommandLine::ShowHelp:
        std::fputs(qPrintable(commandLine.getHelpText()), stdout);
        break;
    case CtCommandLine::ShowVersion:
        std::fputs(qPrintable(CtCommandLine::getVersionText()), stdout);
        break;
    default:
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(CtCommandLine::getProgramName()),
                     qPrintable(commandLine.getError()), qPrintable(commandLine.getHelpText()));
        break;
    }
    return commandLine.getExitStatus();
}
} // namespace

int main(int argc, char *argv[])
{
    const CtCommandLine commandLine(argumentsOf(argc, argv));
    if (commandLine.getOutcome() != CtCommandLine::Run) {
        return answerWithoutWindow(commandLine);
    }

    // On a screen of twice the density the window scales as a whole, and the images that
    // have a twin drawn at twice the size paint sharp. Qt 6 always does both.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QApplication application(argc, argv);
    // Before anything asks for the user's folders, which are named after the program.
    QApplication::setApplicationName(CtCommandLine::getProgramName());
    QApplication::setApplicationVersion(QStringLiteral(CONFIGTOOL_VERSION));
    // The desktop entry's name, which Wayland takes as the window's application id.
    QGuiApplication::setDesktopFileName(QStringLiteral(CONFIGTOOL_APP_ID));
    application.setFont(PxUtility::getInstance()->getFont(12, false, QString()));
    commandLine.storeLanguage();
    CtWindowRecord::chooseOnCommandLine(commandLine.getRecordTarget(), commandLine.isRecordOff());
    MainWidget window;
    commandLine.preselectPort(&window);
    if (!commandLine.getScreenshotFile().isEmpty()) {
        new CtStartupPicture(&window, commandLine.getScreenshotFile());
    }
    window.show();
    commandLine.openFile(&window);
    return application.exec();
}
