#include "CtWriteTally.h"

void CtWriteTally::start(const QStringList &lines)
{
    running = true;
    queued = lines;
    confirmed.clear();
    refused.clear();
}

void CtWriteTally::confirm(const QString &line)
{
    if (running) {
        confirmed << line;
    }
}

void CtWriteTally::refuse(const QString &line)
{
    if (running) {
        refused << line;
    }
}

void CtWriteTally::finish()
{
    running = false;
}

QStringList CtWriteTally::unansweredLines() const
{
    QStringList rest;
    QStringList answered = confirmed + refused;
    for (const QString &line : queued) {
        const int found = answered.indexOf(line);
        if (found >= 0) {
            answered.removeAt(found);
        } else {
            rest << line;
        }
    }
    return rest;
}
