#include "CtTranscriptMask.h"

#include "CtParameterCatalogue.h"

#include <QStringList>

#include <algorithm>

#include "CtProtocol.h"

namespace {
const QString lineBreak = CtProtocol::lineEnd();

// The command prefixes of the catalogue's secrets.
const QStringList &passwordPrefixes()
{
    static const QStringList prefixes = [] {
        QStringList secrets;
        for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
            if (parameter.secret) {
                secrets.append(parameter.commandPrefix);
            }
        }
        return secrets;
    }();
    return prefixes;
}

// What comes before a secret's value: its command prefix where the unit echoes a command, its
// listing label in a listing.
const QStringList &passwordMarkers()
{
    static const QStringList markers = [] {
        QStringList texts = passwordPrefixes();
        for (const CtParameterCatalogue::Parameter &parameter : CtParameterCatalogue::all()) {
            if (parameter.secret) {
                texts.append(parameter.listingLabel);
            }
        }
        return texts;
    }();
    return markers;
}

// Found once: the mask asks for it with every piece of text the unit sends.
int longestMarker()
{
    static const int longest = [] {
        const QStringList &markers = passwordMarkers();
        return std::max_element(
                   markers.cbegin(), markers.cend(),
                   [](const QString &a, const QString &b) { return a.size() < b.size(); })
            ->size();
    }();
    return longest;
}

// A value ends where its reply line does, at "\r\n": a lone CR or LF belongs to the value.
bool isLineBreak(const QString &text, int position)
{
    return QStringView(text).mid(position).startsWith(lineBreak);
}

// Masks from position up to the next line break; returns where the masking stopped.
int maskValue(QString &text, int position)
{
    for (; position < text.size() && !isLineBreak(text, position); ++position) {
        text[position] = QLatin1Char('*');
    }
    return position;
}

// Masks every value in text; startsInsideValue: the text continues a value.
void maskValues(QString &text, bool startsInsideValue)
{
    if (startsInsideValue) {
        maskValue(text, 0);
    }
    for (const QString &marker : passwordMarkers()) {
        for (int found = text.indexOf(marker, 0, Qt::CaseInsensitive); found >= 0;
             found = text.indexOf(marker, found, Qt::CaseInsensitive)) {
            found = maskValue(text, found + marker.size());
        }
    }
}

// Whether the text ends inside a value: its unfinished last line holds a label, or the text
// continues a value and has no line break.
bool endsInsideValue(const QString &text, bool startsInsideValue)
{
    const int lastBreak = text.lastIndexOf(lineBreak);
    if (lastBreak < 0 && startsInsideValue) {
        return true;
    }
    const QStringView unfinished =
        QStringView(text).mid(lastBreak < 0 ? 0 : lastBreak + lineBreak.size());
    return std::any_of(
        passwordMarkers().cbegin(), passwordMarkers().cend(),
        [&](const QString &marker) { return unfinished.contains(marker, Qt::CaseInsensitive); });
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
    maskValues(masked, false);
    return masked;
}

QString CtTranscriptMask::maskContinuation(const QString &text)
{
    const QString joined = m_lineTail + text;
    QString masked = joined;
    maskValues(masked, m_insideValue);
    m_insideValue = endsInsideValue(joined, m_insideValue);
    const int lastBreak = joined.lastIndexOf(lineBreak);
    const int unfinishedStart = lastBreak < 0 ? 0 : lastBreak + lineBreak.size();
    const int markerStart = joined.size() - (longestMarker() - 1);
    m_lineTail = joined.mid(std::max(unfinishedStart, markerStart));
    return masked.mid(joined.size() - text.size());
}

void CtTranscriptMask::reset()
{
    m_lineTail.clear();
    m_insideValue = false;
}
