#ifndef OUTPUTPACER_H
#define OUTPUTPACER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class PseudoTerminal;

// Sends the unit's output to the pseudo-terminal in order, at a baud rate (10 bits a
// character) and in pieces of a fixed size with a pause between them, when asked to; a pause
// may also be put between two pieces of output, holding back everything queued after it.
class OutputPacer : public QObject
{
    Q_OBJECT
public:
    OutputPacer(PseudoTerminal *terminal, int baud, int chunkSize, int chunkDelayMs,
                QObject *parent = nullptr);

    void send(const QByteArray &bytes);
    // The output queued from now on waits delayMs once what is queued before it is sent.
    void pause(int delayMs);

private slots:
    void onPump();

private:
    struct Pause
    {
        qint64 position;
        int delayMs;
    };

    qint64 baudBudget() const;
    void pumpLater(int delayMs);
    void restartPacing();
    bool takeDuePause();

    PseudoTerminal *m_terminal;
    int m_baud;
    int m_chunkSize;
    int m_chunkDelayMs;
    QByteArray m_pending;
    // Counted over all output, so that a pause keeps its place while the bytes before it go.
    qint64 m_queuedTotal = 0;
    qint64 m_sentTotal = 0;
    QList<Pause> m_pauses;
    bool m_pausing = false;
    QElapsedTimer m_paceClock;
    qint64 m_sentSincePaceStart = 0;
    QTimer m_pumpTimer;
};

#endif // OUTPUTPACER_H
