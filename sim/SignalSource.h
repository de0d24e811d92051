#ifndef SIGNALSOURCE_H
#define SIGNALSOURCE_H

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// The signal the simulated unit reports to "AT+CSQ", one reading per query: a fixed one, a list
// answered in turn (and again from its start), or a seeded random walk that moves as an antenna
// carried about does.
class SignalSource
{
public:
    // In a list: the unit answers ERROR to this query.
    static constexpr int RefusedQuery = -1;

    // Reads the --csq value: "LIST" (rssi values 0-31 or 99, or "error", comma-separated),
    // "walk" or "walk:SEED"; an empty text keeps the fixed reading. False for anything else.
    bool parse(const QString &text);

    // The whole reply to the next query, verdict line included.
    QByteArray nextReply();

private:
    int nextWalkRssi();

    QList<int> m_list;
    int m_next = 0;
    bool m_walk = false;
    QRandomGenerator m_random;
    int m_walkRssi = 16;
};

#endif // SIGNALSOURCE_H
