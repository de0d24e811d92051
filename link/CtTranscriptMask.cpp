#include "CtTranscriptMask.h"

#include <QStringList>

namespace {
const QStringList &passwordPrefixes()
{
    static const QStringList prefixes{QStringLiteral("AT+PASSWORD="), QStringLiteral("AT+SMSCPW=")};
    return prefixes;
}

const QStringList &passwordMarkers()
{
    static const QStringList markers =
        passwordPrefixes() + QStringList{QStringLiteral("PPP Authentication Password:"),
                                         QStringLiteral("DTU SMS configure password:")};
    return markers;
}

// A value ends where its reply line does, at "\r\n": a lone CR or LF belongs to the value.
bool isLineBreak(const QString &text, int position)
{
    return text.midRef(position).startsWith(QLatin1String("\r\n"));
}

// Masks from position up to the next line break; returns where the masking stopped.
int maskValue(QString &text, int position)
{
    for (; position < text.size() && !isLineBreak(text, position); ++position) {
        text[position] = QLatin1Char('*');
    }
    return position;
}
} // namespace

QString CtTranscriptMask::maskCommand(const QString &command)
{
    QString masked = command;
    for (const QString &prefix : passwordPrefixes()) {
        if (masked.startsWith(prefix, Qt::CaseInsensitive)) {
            maskValue(masked, prefix.size());
            break;
        }
    }
    return masked;
}

bool CtTranscriptMask::isPasswordCommand(const QString &command)
{
    for (const QString &prefix : passwordPrefixes()) {
        if (command.startsWith(prefix, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

QString CtTranscriptMask::maskReceived(const QString &text)
{
    QString masked = text;
    for (const QString &marker : passwordMarkers()) {
        for (int found = masked.indexOf(marker, 0, Qt::CaseInsensitive); found >= 0;
             found = masked.indexOf(marker, found, Qt::CaseInsensitive)) {
            found = maskValue(masked, found + marker.size());
        }
    }
    return masked;
}
