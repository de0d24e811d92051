/*
 * Sends a command over a serial port and blocks the calling thread until the last line received
 * ends the reply.
 */
#include "PeerExchange.h"

#include <QElapsedTimer>

#include "CtProtocol.h"

bool PeerExchange::open(const QString &portName)
{
    m_port.setPortName(portName);
    return m_port.open(QIODevice::ReadWrite);
}

void PeerExchange::close()
{
    m_port.close();
}

QByteArray PeerExchange::exchange(const QByteArray &command, bool errorEnds, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    m_port.write(command);
    while (m_port.bytesToWrite() > 0 && m_port.waitForBytesWritten(timeoutMs)) {
    }
    QByteArray reply;
    while (!endsReply(reply, errorEnds)) {
        // One deadline covers writing and the whole reply, not each arrival; a reply cut off by it
        // is dropped.
        const qint64 leftMs = timeoutMs - clock.elapsed();
        if (leftMs <= 0 || !m_port.waitForReadyRead(int(leftMs))) {
            return QByteArray();
        }
        reply += m_port.readAll();
    }
    return reply;
}

// Only the last line is looked at: the unit sends nothing after the line that ends its reply.
bool PeerExchange::endsReply(const QByteArray &reply, bool errorEnds)
{
    if (!reply.endsWith("\r\n")) {
        return false;
    }
    // The search starts before the closing line end: in the 7 bytes "A\r\nOK\r\n" it starts at 4,
    // finds the line end at 1 and leaves "OK".
    const int previousEnd = reply.lastIndexOf("\r\n", reply.size() - 3);
    const QByteArray line = reply.mid(previousEnd < 0 ? 0 : previousEnd + 2).trimmed();
    return line == CtProtocol::okLine().toLatin1() ||
           (errorEnds && line == CtProtocol::errorLine().toLatin1());
}
