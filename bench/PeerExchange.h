#ifndef PEEREXCHANGE_H
#define PEEREXCHANGE_H

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// The least a program can do for an exchange with the unit, held beside the tool's figures:
// opens the pseudo-terminal, writes a line and reads, woken by every arrival, until the line
// that ends the reply has come. Nothing is decoded, shown, masked or saved.
class PeerExchange
{
public:
    bool open(const QString &portName);
    void close();
    // Writes the command and returns its reply up to its whole last line "OK" (or "ERROR",
    // when errorEnds); empty when none came within timeoutMs.
    QByteArray exchange(const QByteArray &command, bool errorEnds, int timeoutMs);

private:
    static bool endsReply(const QByteArray &reply, bool errorEnds);

    QSerialPort m_port;
};

#endif // PEEREXCHANGE_H
