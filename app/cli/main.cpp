#include <QCoreApplication>

#include <cstdio>

#include "CtCliHistory.h"
#include "CtCliFileJob.h"
#include "CtCliInterrupt.h"
#include "CtCliOptions.h"
#include "CtCliPortList.h"
#include "CtCliRunner.h"
#include "PxMultiLanguage.h"

namespace {
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}
} // namespace

// The command line of the configuration tool: Qt Core only, no display.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rx3xx-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CONFIGTOOL_VERSION));
    // English unless asked: a terminal's texts are the source texts.
    if (PxMultiLanguage::languageOfCode(CtCliOptions::languageOf(application.arguments())) ==
        PxMultiLanguage::Chinese) {
        PxMultiLanguage::getInstance()->setLanguage(PxMultiLanguage::Chinese);
    }
    // The record's history has options of its own and touches no unit.
    if (CtCliHistory::isAsked(application.arguments())) {
        return CtCliHistory::run(application.arguments());
    }
    CtCliOptions options;
    QString message;
    switch (options.parse(application.arguments(), &message)) {
    case CtCliOptions::HelpShown:
        print(stdout, message);
        return 0;
    case CtCliOptions::Invalid:
        print(stderr, QStringLiteral("rx3xx-cli: %1\n").arg(message));
        return CtCliRunner::InvalidInput;
    case CtCliOptions::Run:
        break;
    }
    if (options.readsFilesOnly()) {
        return CtCliFileJob(options).run();
    }
    if (!options.needsUnits()) {
        print(stdout, CtCliPortList::table());
        return 0;
    }
    CtCliInterrupt::install();
    CtCliRunner runner(options);
    return runner.run();
}
