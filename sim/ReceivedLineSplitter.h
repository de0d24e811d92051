#ifndef RECEIVEDLINESPLITTER_H
#define RECEIVEDLINESPLITTER_H

#include <QByteArray>
#include <QList>

// Cuts received bytes into what the unit reacts to: "+++", a run of "s" key presses, or a line
// up to and including its "\n". An incomplete piece stays in the buffer.
class ReceivedLineSplitter
{
public:
    static QList<QByteArray> take(QByteArray *buffer);
    static bool isKeyPresses(const QByteArray &piece) { return piece.startsWith('s'); }

private:
    static int completeLength(const QByteArray &buffer);
};

#endif // RECEIVEDLINESPLITTER_H
