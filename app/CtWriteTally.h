#ifndef CTWRITETALLY_H
#define CTWRITETALLY_H

#include <QString>
#include <QStringList>

// Keeps count of one queue of setting lines (a Write or an Import) while the worker sends it:
// which lines the unit confirmed, which it refused, and which got neither (no answer, a stop,
// a lost unit), so that the window can sum the queue up once it has drained.
class CtWriteTally
{
public:
    void start(const QStringList &lines);
    void confirm(const QString &line);
    void refuse(const QString &line);
    // Ends the tally; afterwards it is idle until the next start.
    void finish();

    bool isRunning() const { return m_running; }
    int queuedCount() const { return m_queued.size(); }
    int confirmedCount() const { return m_confirmed.size(); }
    QStringList refusedLines() const { return m_refused; }
    QStringList confirmedLines() const { return m_confirmed; }
    // The queued lines neither confirmed nor refused, in queue order.
    QStringList unansweredLines() const;

private:
    bool m_running = false;
    QStringList m_queued;
    QStringList m_confirmed;
    QStringList m_refused;
};

#endif // CTWRITETALLY_H
