#include <QApplication>

#include "BenchRun.h"
#include "PxUtility.h"

namespace {
QtMessageHandler defaultHandler = nullptr;

// The tool's debug traces are still built, but not printed: they would bury the table.
void dropDebugTraces(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg) {
        defaultHandler(type, context, message);
    }
}
} // namespace

// Starts like the tool (application, font, main window) and measures it; the window is
// offscreen unless another platform is asked for.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    defaultHandler = qInstallMessageHandler(dropDebugTraces);
    QApplication application(argc, argv);
    application.setFont(PxUtility::getInstance()->getFont(12, false, QString()));
    BenchRun bench;
    // --signal-only: the figures of the signal watch alone, without the long reads and logs.
    return bench.run(application.arguments().contains(QStringLiteral("--signal-only")));
}
