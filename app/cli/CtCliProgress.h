#ifndef CTCLIPROGRESS_H
#define CTCLIPROGRESS_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// One progress line per unit on standard error. On a terminal the lines stay in place and are
// redrawn, a bar showing the listing's bytes received against the size a listing has; anywhere
// else each stage of a unit is one plain line.
class CtCliProgress : public QObject
{
    Q_OBJECT
public:
    CtCliProgress(const QStringList &ports, bool terminal, QObject *parent = nullptr);

    void onStage(int unit, const QString &stage);
    void onListingBytes(int unit, qint64 received);
    // The last drawing, once every unit is done; what follows starts below the lines.
    void finish();

private:
    void redraw(bool force);
    QString lineOf(int unit) const;

    const QStringList m_ports;
    const bool m_terminal;
    int m_portWidth = 0;
    QStringList m_stages;
    QVector<qint64> m_received;
    // The largest listing seen so far in this run, or the size of a typical one before.
    qint64 m_expected;
    bool m_drawn = false;
    QElapsedTimer m_sinceDrawn;
};

#endif // CTCLIPROGRESS_H
