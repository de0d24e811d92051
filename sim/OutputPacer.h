#ifndef OUTPUTPACER_H
#define OUTPUTPACER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class PseudoTerminal;

// Sends the unit's output to the pseudo-terminal in order, at a baud rate (10 bits a
// character) and in pieces of a fixed size with a pause between them, when asked to.
class OutputPacer : public QObject
{
    Q_OBJECT
public:
    OutputPacer(PseudoTerminal *terminal, int baud, int chunkSize, int chunkDelayMs,
                QObject *parent = nullptr);

    void send(const QByteArray &bytes);

private slots:
    void onPump();

private:
    qint64 baudBudget() const;
    void pumpLater(int delayMs);

    PseudoTerminal *terminal;
    int baud;
    int chunkSize;
    int chunkDelayMs;
    QByteArray pending;
    QElapsedTimer paceClock;
    qint64 sentSincePaceStart = 0;
    QTimer pumpTimer;
};

#endif // OUTPUTPACER_H
