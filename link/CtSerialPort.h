#ifndef CTSERIALPORT_H
#define CTSERIALPORT_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <atomic>

#include "CtReplyCollector.h"
#include "CtReplyFraming.h"
#include "CtReplySummary.h"
#include "CtTranscriptMask.h"
#include "SerialPortParameters.h"

// The one object that touches the serial device: opens and closes it, writes AT command
// lines and collects the unit's reply as it arrives, streaming a time-stamped transcript.
// It must be created and used on one thread only, the thread the device lives on.
class QFileDevice;

class CtSerialPort : public QObject
{
    Q_OBJECT
public:
    // cancelFlag, owned by the caller, asks a running exchange to stop; it is noticed within a
    // few tens of milliseconds.
    explicit CtSerialPort(std::atomic_bool &cancelFlag, QObject *parent = nullptr);

    // Closes an open device (result true); otherwise opens it and applies the line
    // settings (result false when the device cannot be opened).
    bool openSerialPort(const SerialPortParameters &params);
    // Why the last open failed, for the user, in the current language.
    QString lastOpenFailure() const { return m_openFailure; }
    bool isOpen() const;
    // Writes the command as it stands; nothing is logged or read.
    void sendAtCommand(const QString &command);
    // Whatever has arrived, decoded as UTF-8; not logged.
    QString readReturn();
    // Shows text that the unit sent outside an exchange in the transcript, masked as the
    // continuation of everything it sent before.
    void showReceived(const QString &text);
    // Shows a line of the link's own in the transcript, ending in its own line break; it
    // starts on a line of its own also where the text before it stopped inside a line.
    void writeLogLine(const QString &line);
    // Starts clean, writes the command and collects the reply, judging it after every arrival,
    // until a verdict line, the expected ending as the whole last line after a silent poll (a
    // poll interval without a byte), 101 silent polls, the
    // reply's limits (replyLimits) or a cancel. Returns the text received for the command, up
    // to its verdict line; nothing when it was not sent (cancelled while starting clean, the
    // unit kept sending or was lost, at once when the port is closed). With a replyFile the reply's
    // text goes there as it arrives instead (the reply returned is then only its last line and what
    // came after it), and the transcript shows its first and last lines and its progress.
    QString sendAtCommandThenReadReturn(const QString &command, const QString &expectedEnding,
                                        int pollIntervalMs, QFileDevice *replyFile = nullptr);
    // How the last exchange's reply ended; Collecting for one that was not sent, was cancelled
    // or lost its unit before it ended.
    CtReplyCollector::Ending lastEnding() const { return m_lastEnding; }
    // The local time as each transcript line begins with it.
    static QString timeStamp();

    // How long and how large the reply to this command may grow on a line of this baud rate:
    // the listing 1 MiB, any other command 64 KiB, each for 1.5 times the wire time of that
    // many bytes (at least 60 s for the listing, 20 s for any other command); the device log
    // without bound (it streams to its file) but in lines of at most 64 Ki characters.
    static CtReplyCollector::Limits replyLimits(const QString &command, qint32 baudRate);
    // The longest an exchange of this command can last at this poll interval and baud rate,
    // its clean start included; 0 when it has no bound.
    static int longestExchangeMs(const QString &command, int pollIntervalMs, qint32 baudRate);
    // How long this many bytes take on a line of this baud rate, 10 bits a character.
    static qint64 wireTimeMs(qint64 byteCount, qint32 baudRate);

signals:
    void sigWriteLog(const QString &ret);
    // The open device failed (unplugged, far end gone) and has been closed.
    void sigSerialPortLost();
    // Text that is no reply was set aside: left from earlier exchanges before a request, or
    // come after a reply's verdict line. A receiver connected directly may answer it with
    // sendAtCommand (boot text does need an answer); before a request the answer is then set
    // aside too. Of a flood, only its last 64 Ki characters are handed on.
    void sigInputDiscarded(const QString &text);

private slots:
    void onSerialPortError(QSerialPort::SerialPortError error);

private:
    bool startClean();
    void followCutReply(const QString &text);
    void writeClosingLine(const CtReplyCollector &reply, const CtReplyCollector::Limits &limits);
    void showReply(const QString &lines, const CtReplyCollector &reply);
    void showReplyEnd(const QString &rest, const CtReplyCollector &reply);
    void writeLog(const QString &text);
    QByteArray takeArrivedBytes();
    QByteArray waitForArrivedBytes(int waitMs);
    void writeBytes(const QByteArray &bytes);

    QSerialPort *m_serialPort;
    std::atomic_bool &m_cancel;
    bool m_portLost = false;
    // Everything the unit sends is masked as one stream.
    CtTranscriptMask m_receivedMask;
    // The last reply was given up in the middle (cancelled, too long, overdue): its rest is
    // still to come and must not be taken for the next reply; the lines of it seen so far.
    bool m_replyCut = false;
    CtReplyFraming m_restOfCutReply;
    bool m_transcriptAtLineStart = true;
    // The file the reply under way streams to, none for most; how its transcript is cut short.
    QFileDevice *m_streamedTo = nullptr;
    CtReplySummary m_summary{0, 0};
    QElapsedTimer m_progressClock;
    qint64 m_bytesWritten = 0;
    QString m_openFailure;
    CtReplyCollector::Ending m_lastEnding = CtReplyCollector::Collecting;
    // The baud rate the device was last opened at; the reply limits follow it.
    qint32 m_baudRate = SerialPortParameters().baudRate;
};

#endif // CTSERIALPORT_H
