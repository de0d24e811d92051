/*
 * Parsing picks where the readings come from, and each query then takes one reading and wraps it
 * in a reply. A walk goes before a list, and with neither the fixed reading is used.
 */
#include "SignalSource.h"

#include <QString>
#include <QStringList>

namespace {
const int fixedRssi = 24;
const int unknown = 99;
const int highestRssi = 31;
// A walk moves by at most this much a query.
const int walkStep = 2;
const QByteArray ok = "OK\r\n";
} // namespace

bool SignalSource::parse(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text == QLatin1String("walk") || text.startsWith(QLatin1String("walk:"))) {
        bool number = true;
        // "walk" alone seeds with 1, "walk:7" with 7; "walk:" fails because the text from index 5
        // on is empty.
        const quint32 seed = text.size() > 4 ? text.mid(5).toUInt(&number) : 1;
        m_walk = true;
        m_random.seed(seed);
        return number;
    }
    for (const QString &entry : text.split(QLatin1Char(','))) {
        bool number = false;
        const int rssi = entry.trimmed().toInt(&number);
        if (entry.trimmed().compare(QLatin1String("error"), Qt::CaseInsensitive) == 0)
            m_list.append(RefusedQuery);
        else if (number && ((rssi >= 0 && rssi <= highestRssi) || rssi == unknown))
            m_list.append(rssi);
        else
            return false;
    }
    return true;
}

QByteArray SignalSource::nextReply()
{
    int rssi = fixedRssi;
    int ber = unknown;
    if (m_walk) {
        rssi = nextWalkRssi();
        ber = m_random.bounded(8);
    } else if (!m_list.isEmpty()) {
        rssi = m_list.at(m_next);
        m_next = (m_next + 1) % m_list.size();
    }
    if (rssi == RefusedQuery)
        return "ERROR\r\n";
    return "+CSQ: " + QByteArray::number(rssi) + ',' + QByteArray::number(ber) + "\r\n" + ok;
}

int SignalSource::nextWalkRssi()
{
    // bounded(5) gives 0 to 4, so a step is -2 to 2; the clamp turns 30 + 2 into 31.
    m_walkRssi += m_random.bounded(2 * walkStep + 1) - walkStep;
    m_walkRssi = qBound(0, m_walkRssi, highestRssi);
    return m_walkRssi;
}
