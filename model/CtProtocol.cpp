#include "CtProtocol.h"

QString CtProtocol::lineEnd()
{
    return QStringLiteral("\r\n");
}

QString CtProtocol::loginCommand()
{
    return QStringLiteral("+++");
}

QString CtProtocol::quitCommand()
{
    return QStringLiteral("AT+QUIT\r\n");
}

QString CtProtocol::listingCommand()
{
    return QStringLiteral("AT+SHOW\r\n");
}

QString CtProtocol::deviceLogCommand()
{
    return QStringLiteral("AT+READFILELOG\r\n");
}

QString CtProtocol::factoryCommand()
{
    return QStringLiteral("AT+FACTORY\r\n");
}

QString CtProtocol::restartCommand()
{
    return QStringLiteral("AT+RESET\r\n");
}

QString CtProtocol::simCardCommand()
{
    return QStringLiteral("AT+CPIN?\r\n");
}

QString CtProtocol::signalCommand()
{
    return QStringLiteral("AT+CSQ\r\n");
}

QString CtProtocol::signalTag()
{
    return QStringLiteral("+CSQ:");
}

QString CtProtocol::versionCommand()
{
    return QStringLiteral("AT+VER\r\n");
}

QString CtProtocol::imeiCommand()
{
    return QStringLiteral("AT+DIMEI?\r\n");
}

QString CtProtocol::networkModeCommand()
{
    return QStringLiteral("AT+FINDNETMODE\r\n");
}

QString CtProtocol::networkModeTag()
{
    return QStringLiteral("+FINDNETMODE:");
}

// The weekday is a number, whatever the language of the program.
QString CtProtocol::timeSetCommand(const QDateTime &time)
{
    return QStringLiteral("AT+EXCCLK=\"%1\",%2\r\n")
        .arg(time.toString(QStringLiteral("yyyy/MM/dd,hh:mm:ss")))
        .arg(time.date().dayOfWeek());
}

QString CtProtocol::deviceTypeLabel()
{
    return QStringLiteral("Device Type");
}

QString CtProtocol::okLine()
{
    return QStringLiteral("OK");
}

QString CtProtocol::errorLine()
{
    return QStringLiteral("ERROR");
}

QStringList CtProtocol::errorPrefixes()
{
    return {QStringLiteral("+CME ERROR"), QStringLiteral("+CMS ERROR")};
}

QString CtProtocol::okEnding()
{
    return okLine() + lineEnd();
}

QString CtProtocol::bootBanner()
{
    return QStringLiteral("Press 's' key continuously to enter configure program.");
}

QString CtProtocol::bootKeyPresses()
{
    return QStringLiteral("sss");
}

QString CtProtocol::bootSettingEntered()
{
    return QStringLiteral("enter setting!\r\n");
}

QString CtProtocol::bootHelpPrompt()
{
    return QStringLiteral("Input \"AT+LIST<cr>\" For help.");
}
