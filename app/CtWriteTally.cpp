#include "CtWriteTally.h"

void CtWriteTally::start(const QStringList &lines)
{
    m_running = true;
    m_queued = lines;
    m_confirmed.clear();
    m_refused.clear();
}

void CtWriteTally::confirm(const QString &line)
{
    if (m_running) {
        m_confirmed << line;
    }
}

void CtWriteTally::refuse(const QString &line)
{
    if (m_running) {
        m_refused << line;
    }
}

void CtWriteTally::finish()
{
    m_running = false;
}

QStringList CtWriteTally::unansweredLines() const
{
    QStringList rest;
    QStringList answered = m_confirmed + m_refused;
    for (const QString &line : m_queued) {
        const int found = answered.indexOf(line);
        if (found >= 0) {
            answered.removeAt(found);
        } else {
            rest << line;
        }
    }
    return rest;
}
