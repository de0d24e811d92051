#include "CtUnitSession.h"

#include <QFileDevice>

#include "CtProtocol.h"
#include "CtReplyVerdict.h"
#include "CtSerialPort.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
// Enough of the received text to hold the longest boot text cut by a look.
const int bootTextTail = 256;
} // namespace

CtUnitSession::CtUnitSession(std::atomic_bool &cancelFlag, QObject *parent)
    : QObject(parent), m_port(new CtSerialPort(cancelFlag, this))
{
    // Answered inside the clean start, before the request goes out.
    connect(m_port, &CtSerialPort::sigInputDiscarded, this, &CtUnitSession::onInputDiscarded,
            Qt::DirectConnection);
}

int CtUnitSession::pollIntervalMs(const QString &command)
{
    if (command == CtProtocol::loginCommand()) {
        return 50;
    }
    return command == CtProtocol::listingCommand() ? 300 : 60;
}

QString CtUnitSession::exchange(const QString &command, QFileDevice *replyFile)
{
    return m_port->sendAtCommandThenReadReturn(command, CtProtocol::okEnding(),
                                               pollIntervalMs(command), replyFile);
}

CtReplyVerdict::Verdict CtUnitSession::login()
{
    const QString reply = exchange(CtProtocol::loginCommand());
    return CtReplyVerdict::judgeLastToFirst(reply.split(lineEnd));
}

// Only a listing that ended with its "OK" line is one: a cancelled, silent, refused or lost
// read hands nothing on.
QString CtUnitSession::readListing()
{
    const QString reply = exchange(CtProtocol::listingCommand());
    const bool read =
        CtReplyVerdict::judgeLastToFirst(reply.split(lineEnd)) == CtReplyVerdict::Verdict::Success;
    return read ? reply : QString();
}

bool CtUnitSession::quit()
{
    const QString reply = exchange(CtProtocol::quitCommand());
    return CtReplyVerdict::judgeLastToFirst(reply.split(lineEnd)) ==
           CtReplyVerdict::Verdict::Success;
}

CtUnitSession::LogOutcome CtUnitSession::readDeviceLog(QFileDevice &file)
{
    const QStringList lines = exchange(CtProtocol::deviceLogCommand(), &file).split(lineEnd);
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        return LogNotSaved;
    }
    // Error words inside the unit's log are part of the log: its last line, the one kept,
    // decides.
    return CtReplyVerdict::judgeLastToFirst(lines) == CtReplyVerdict::Verdict::Success ? LogRead
                                                                                       : LogNotRead;
}

CtDeviceOperation::Result CtUnitSession::runOperation(const CtDeviceOperation &operation)
{
    return operation.judge(exchange(operation.command()));
}

// A banner followed by the configuration mode's own text has been answered already (a slow
// unit shows both in one look); answering it again would send the unit a stray key press.
CtUnitSession::BootText CtUnitSession::bootTextOf(const QString &text)
{
    const int banner = text.lastIndexOf(CtProtocol::bootBanner(), -1, Qt::CaseInsensitive);
    const int setting = text.lastIndexOf(CtProtocol::bootSettingEntered(), -1, Qt::CaseInsensitive);
    const int help = text.lastIndexOf(CtProtocol::bootHelpPrompt(), -1, Qt::CaseInsensitive);
    BootText boot;
    boot.bannerShown = banner >= 0 && banner > setting && banner > help;
    boot.settingEntered = setting >= 0;
    boot.helpShown = help >= 0;
    return boot;
}

CtUnitSession::BootText CtUnitSession::lookForBootText()
{
    const QString text = m_port->readReturn();
    if (text.isEmpty()) {
        return BootText();
    }
    m_port->showReceived(text);
    const QString seen = m_bootTextTail + text;
    const BootText boot = answerBootText(seen);
    const bool found = boot.bannerShown || boot.settingEntered || boot.helpShown;
    m_bootTextTail = found ? QString() : seen.right(bootTextTail);
    return boot;
}

// The banner is answered at once, while the unit still waits for its key.
CtUnitSession::BootText CtUnitSession::answerBootText(const QString &text)
{
    const BootText boot = bootTextOf(text);
    if (boot.bannerShown && m_bannerAnswered) {
        m_port->sendAtCommand(CtProtocol::bootKeyPresses());
    }
    return boot;
}

// The configuration mode shown inside an exchange is reported for the client to act on once
// the request under way is over.
void CtUnitSession::onInputDiscarded(const QString &text)
{
    const BootText boot = answerBootText(text);
    if (boot.settingEntered || boot.helpShown) {
        emit sigConfigurationModeShown(boot.settingEntered, boot.helpShown);
    }
}
