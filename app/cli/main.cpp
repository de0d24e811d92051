#include <QCoreApplication>

#include <cstdio>

#include "CtCliFileJob.h"
#include "CtCliHistory.h"
#include "CtCliInterrupt.h"
#include "CtCliOptions.h"
#include "CtCliOutput.h"
#include "CtCliPortList.h"
#include "CtCliRunner.h"
#include "PxMultiLanguage.h"

namespace {
// What is printed without any unit: its status says whether standard output took it.
int printed(const QString &text)
{
    CtCliOutput::print(text);
    return CtCliOutput::reportOutputFailure() ? 1 : 0;
}
} // namespace

// The command line of the configuration tool: Qt Core only, no display.
int main(int argc, char *argv[])
{
    CtCliOutput::guardStandardStreams();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rx3xx-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CONFIGTOOL_VERSION));
    // English unless asked: a terminal's texts are the source texts.
    if (PxMultiLanguage::languageOfCode(CtCliOptions::languageOf(application.arguments())) ==
        PxMultiLanguage::Chinese) {
        PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::Chinese);
    }
    // Before anything is printed: a closed pipe fails a write, it does not end the program.
    CtCliInterrupt::install();
    // The record's history has options of its own and touches no unit.
    if (CtCliHistory::isAsked(application.arguments())) {
        return CtCliHistory::run(application.arguments());
    }
    CtCliOptions options;
    QString message;
    switch (options.parse(application.arguments(), &message)) {
    case CtCliOptions::HelpShown:
        return printed(message);
    case CtCliOptions::Invalid:
        CtCliOutput::printErrorLine(QStringLiteral("rx3xx-cli: %1").arg(message));
        return CtCliRunner::InvalidInput;
    case CtCliOptions::Run:
        break;
    }
    if (options.readsFilesOnly()) {
        return CtCliFileJob(options).run();
    }
    if (!options.needsUnits()) {
        return printed(options.json ? CtCliPortList::json() : CtCliPortList::table());
    }
    CtCliRunner runner(options);
    return runner.run();
}
