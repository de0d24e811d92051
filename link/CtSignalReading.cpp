/*
 * Turns the judged result of a signal query into a reading and describes it for people and
 * scripts. fromResult() sorts out refused and silent units by verdict, then finds the tagged line
 * and passes the rest of it to fromValues(), which accepts both numbers or neither. Everything
 * about bands, from limits to names, comes from the one table Bands, whose ascending order the
 * lookups rely on.
 */
#include "CtSignalReading.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

#include "CtProtocol.h"

namespace {
struct BandRow
{
    CtSignalReading::Band band;
    // The lowest rssi of the band; the band reaches up to the next row's.
    int lowestRssi;
    // The key is returned as it stands, while the text is only marked for translation here and
    // translated in bandText(), so it follows the current language.
    const char *key;
    const char *text;
};

// The quality bands, weakest first.
const BandRow Bands[] = {
    {CtSignalReading::Marginal, 0, "marginal", QT_TRANSLATE_NOOP("CtSignalReading", "marginal")},
    {CtSignalReading::Fair, 10, "fair", QT_TRANSLATE_NOOP("CtSignalReading", "fair")},
    {CtSignalReading::Good, 15, "good", QT_TRANSLATE_NOOP("CtSignalReading", "good")},
    {CtSignalReading::Excellent, 20, "excellent",
     QT_TRANSLATE_NOOP("CtSignalReading", "excellent")},
};

// Null for NoBand, which has no row; each caller supplies its own fallback.
const BandRow *rowOf(CtSignalReading::Band band)
{
    const auto found = std::find_if(std::begin(Bands), std::end(Bands),
                                    [band](const BandRow &row) { return row.band == band; });
    return found == std::end(Bands) ? nullptr : found;
}

// A value of the signal line: a number from 0 to highest, or the unknown one (-1 then); false
// for anything else.
bool readValue(const QString &text, int highest, int *value)
{
    bool number = false;
    const int read = text.trimmed().toInt(&number);
    // The unknown number lies above both limits, so it needs its own exception: with a highest of
    // 31, 31 and 99 pass, 32 and -1 do not.
    if (!number || read < 0 || (read > highest && read != CtSignalReading::UnknownValue)) {
        return false;
    }
    *value = read == CtSignalReading::UnknownValue ? -1 : read;
    return true;
}
} // namespace

CtSignalReading::CtSignalReading(Status status, int rssi, int ber)
    : m_status(status), m_rssi(rssi), m_ber(ber)
{
}

// The first line that begins with the tag is the signal line; an echo of the command comes
// before it and is no answer.
CtSignalReading CtSignalReading::fromResult(const CtDeviceOperation::Result &result)
{
    switch (result.verdict) {
    case CtReplyVerdict::Verdict::Error:
        return CtSignalReading(Refused, -1, -1);
    case CtReplyVerdict::Verdict::NoVerdict:
        return CtSignalReading();
    case CtReplyVerdict::Verdict::Success:
        break;
    }
    const QString tag = CtProtocol::signalTag();
    // The first tagged line decides, even if its values turn out unreadable; later lines are not
    // tried.
    for (const QString &line : result.answer) {
        if (line.startsWith(tag, Qt::CaseInsensitive)) {
            return fromValues(line.mid(tag.size()));
        }
    }
    return CtSignalReading(Unreadable, -1, -1);
}

CtSignalReading CtSignalReading::fromValues(const QString &values)
{
    const QStringList parts = values.split(QLatin1Char(','));
    int rssi = -1;
    int ber = -1;
    // Both values must be readable, but either may be unknown: " 17,99" gives rssi 17 and ber -1,
    // still Answered, while "17" alone or "17,8" is Unreadable.
    if (parts.size() != 2 || !readValue(parts.at(0), HighestRssi, &rssi) ||
        !readValue(parts.at(1), HighestBer, &ber)) {
        return CtSignalReading(Unreadable, -1, -1);
    }
    return CtSignalReading(Answered, rssi, ber);
}

int CtSignalReading::dbmOf(int rssi)
{
    return -113 + 2 * rssi;
}

CtSignalReading::Band CtSignalReading::bandOf(int rssi)
{
    Band band = NoBand;
    // The last row whose lowest rssi is reached wins, so the rows must stay in ascending order. An
    // rssi of 17 passes 0, 10 and 15 but not 20 and is Good; a negative one passes none and stays
    // NoBand.
    for (const BandRow &row : Bands) {
        if (rssi >= row.lowestRssi) {
            band = row.band;
        }
    }
    return band;
}

QVector<CtSignalReading::Band> CtSignalReading::bands()
{
    QVector<Band> all;
    for (const BandRow &row : Bands) {
        all << row.band;
    }
    return all;
}

int CtSignalReading::lowestRssiOf(Band band)
{
    const BandRow *row = rowOf(band);
    return row == nullptr ? 0 : row->lowestRssi;
}

// A band reaches up to the next one's lowest; the strongest to the highest rssi.
int CtSignalReading::highestRssiOf(Band band)
{
    const BandRow *row = rowOf(band);
    if (row == nullptr) {
        return 0;
    }
    const BandRow *next = row + 1;
    // For the last row, next points just past the table and is compared but not read. Fair ends at
    // 14, one below Good's 15.
    return next == std::end(Bands) ? HighestRssi : next->lowestRssi - 1;
}

QString CtSignalReading::bandKey(Band band)
{
    const BandRow *row = rowOf(band);
    return row == nullptr ? QStringLiteral("unknown") : QString::fromLatin1(row->key);
}

QString CtSignalReading::bandText(Band band)
{
    const BandRow *row = rowOf(band);
    return row == nullptr ? tr("unknown") : tr(row->text);
}

QString CtSignalReading::problem() const
{
    switch (m_status) {
    case Answered:
        // An answered query can still lack a strength, when the unit sent the unknown number. An
        // unknown ber alone is no problem.
        return hasRssi() ? QString() : tr("the unit does not know the signal");
    case NoAnswer:
        return tr("no answer");
    case Refused:
        return tr("the unit refused the signal query");
    case Unreadable:
        return tr("the answer holds no signal reading");
    }
    return QString();
}

QString CtSignalReading::summary() const
{
    // Without a strength, m_rssi is -1 and dbm() would give a meaningless -115, so the reason is
    // shown instead.
    if (!hasRssi()) {
        return tr("Signal: %1").arg(problem());
    }
    return tr("Signal %1 dBm (%2, %3)").arg(dbm()).arg(rssi()).arg(bandText(band()));
}
