#include "CtUnitSession.h"

#include <QFile>
#include <QLocale>

#include "CtReplyVerdict.h"
#include "CtSerialPort.h"

namespace {
const QString lineEnd = QStringLiteral("\r\n");
const QString okEnding = QStringLiteral("OK\r\n");
const QString loginCommand = QStringLiteral("+++");
const QString quitCommand = QStringLiteral("AT+QUIT\r\n");
const QString keyPresses = QStringLiteral("sss");

const QString bootBanner = QStringLiteral("Press 's' key continuously to enter configure program.");
const QString settingEntered = QStringLiteral("enter setting!\r\n");
const QString helpPrompt = QStringLiteral("Input \"AT+LIST<cr>\" For help.");
} // namespace

CtUnitSession::CtUnitSession(std::atomic_bool &cancelFlag, QObject *parent)
    : QObject(parent), port(new CtSerialPort(cancelFlag, this))
{
    // Answered inside the clean start, before the request goes out.
    connect(port, &CtSerialPort::sigInputDiscarded, this, &CtUnitSession::onInputDiscarded,
            Qt::DirectConnection);
}

QString CtUnitSession::exchange(const QString &command, int pollIntervalMs, QFileDevice *replyFile)
{
    return port->sendAtCommandThenReadReturn(command, okEnding, pollIntervalMs, replyFile);
}

int CtUnitSession::login()
{
    const QString reply = exchange(loginCommand, loginPollMs);
    return CtSerialPort::judgeAtCommandReturn(reply.split(lineEnd));
}

// Only a listing that ended with its "OK" line is one: a cancelled, silent, refused or lost
// read hands nothing on.
QString CtUnitSession::readListing()
{
    const QString reply = exchange(CtSerialPort::listingCommand(), listingPollMs);
    const bool read =
        CtSerialPort::judgeAtCommandReturn(reply.split(lineEnd)) == CtReplyVerdict::Success;
    return read ? reply : QString();
}

bool CtUnitSession::quit()
{
    const QString reply = exchange(quitCommand, commandPollMs);
    return CtSerialPort::judgeAtCommandReturn(reply.split(lineEnd)) == CtReplyVerdict::Success;
}

CtUnitSession::LogOutcome CtUnitSession::readDeviceLog(QFile &file)
{
    const QStringList lines =
        exchange(CtSerialPort::deviceLogCommand(), commandPollMs, &file).split(lineEnd);
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return LogNotSaved;
    }
    // Error words inside the unit's log are part of the log: its last line, the one kept,
    // decides.
    return CtReplyVerdict::judgeLastToFirst(lines) == CtReplyVerdict::Success ? LogRead
                                                                              : LogNotRead;
}

QString CtUnitSession::operationCommand(Operation operation, const QDateTime &time)
{
    switch (operation) {
    case SimCheck:
        return QStringLiteral("AT+CPIN?\r\n");
    case SignalQuery:
        return QStringLiteral("AT+CSQ\r\n");
    case VersionQuery:
        return QStringLiteral("AT+VER\r\n");
    case ImeiQuery:
        return QStringLiteral("AT+DIMEI?\r\n");
    case TimeSet:
        return timeSetCommand(time);
    case Restart:
        return QStringLiteral("AT+RESET\r\n");
    case FactoryReset:
        return QStringLiteral("AT+FACTORY\r\n");
    }
    return QString();
}

QString CtUnitSession::timeSetCommand(const QDateTime &time)
{
    static const char *const WeekdayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QString weekday = QLocale(QLocale::English).toString(time, QStringLiteral("ddd"));
    for (int i = 0; i < 7; ++i) {
        if (weekday.contains(QLatin1String(WeekdayNames[i]))) {
            weekday = QString::number(i + 1);
            break;
        }
    }
    return QStringLiteral("AT+EXCCLK=\"%1\",%2\r\n")
        .arg(time.toString(QStringLiteral("yyyy/MM/dd,hh:mm:ss")), weekday);
}

CtUnitSession::BootText CtUnitSession::bootTextOf(const QString &text)
{
    BootText boot;
    boot.bannerShown = text.contains(bootBanner, Qt::CaseInsensitive);
    boot.settingEntered = text.contains(settingEntered, Qt::CaseInsensitive);
    boot.helpShown = text.contains(helpPrompt, Qt::CaseInsensitive);
    return boot;
}

void CtUnitSession::answerBanner()
{
    port->sendAtCommand(keyPresses);
}

// The banner is answered at once, while the unit still waits for its key; the configuration
// mode it then shows is reported for the client to act on once the request under way is over.
void CtUnitSession::onInputDiscarded(const QString &text)
{
    const BootText boot = bootTextOf(text);
    if (boot.bannerShown) {
        answerBanner();
    }
    if (boot.settingEntered || boot.helpShown) {
        emit sigConfigurationModeShown(boot.settingEntered, boot.helpShown);
    }
}
