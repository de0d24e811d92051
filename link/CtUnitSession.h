#ifndef CTUNITSESSION_H
#define CTUNITSESSION_H

#include <QObject>
#include <QString>

#include <atomic>

#include "CtDeviceOperation.h"
#include "CtReplyVerdict.h"

class CtSerialPort;
class QFileDevice;

// One unit's side of the link: its exchange and the sequences every client of the link runs on
// it, entering the configuration mode ("+++", or the answer to the boot text), reading the
// listing, leaving with "AT+QUIT", reading the device log and running the device operations.
// It lives on the thread that creates it, with its exchange; it serialises nothing, a client
// that shares it across requests does.
class CtUnitSession : public QObject
{
    Q_OBJECT
public:
    // What a piece of boot text says: the unit waits for its key, has entered the configuration
    // mode, shows its help prompt (it is ready for requests).
    struct BootText
    {
        bool bannerShown = false;
        bool settingEntered = false;
        bool helpShown = false;
    };

    // cancelFlag, owned by the caller, asks a running exchange to stop at its next poll.
    explicit CtUnitSession(std::atomic_bool &cancelFlag, QObject *parent = nullptr);

    CtSerialPort *serialPort() const { return m_port; }

    // How often the exchange of this command looks at the port: "+++", the listing, any other.
    static int pollIntervalMs(const QString &command);
    // One exchange, waiting for the reply's "OK" line (or its other ends, see CtSerialPort).
    QString exchange(const QString &command, QFileDevice *replyFile = nullptr);
    // Sends "+++"; the verdict of the reply, NoVerdict for a silent unit.
    CtReplyVerdict::Verdict login();
    // The whole listing when it ended with its "OK" line; an empty text otherwise.
    QString readListing();
    // Sends "AT+QUIT"; whether the unit confirmed it.
    bool quit();

    enum LogOutcome
    {
        LogRead,
        LogNotRead,
        LogNotSaved
    };
    // Reads the device log into the open file, as it arrives, and flushes it; closing (or
    // committing) is the caller's. The unit's last verdict line decides, error words inside the
    // log being part of it; LogNotSaved when the file failed.
    LogOutcome readDeviceLog(QFileDevice &file);

    // Runs the operation: one exchange of its command, its reply judged by the operation's
    // table. What follows it is the caller's.
    CtDeviceOperation::Result runOperation(const CtDeviceOperation &operation);

    // Whether a banner is answered with the key presses (it is unless told otherwise): a client
    // that restarted the unit on purpose lets it boot as it will.
    void setBannerAnswered(bool answered) { m_bannerAnswered = answered; }

    static BootText bootTextOf(const QString &text);
    // Takes what the unit printed outside an exchange, shows it in the transcript and answers
    // its banner at once; what it showed, for the caller to act on. Boot text cut by an earlier
    // look is found whole; what was found once is not found again.
    BootText lookForBootText();

signals:
    // Boot text set aside by an exchange showed the configuration mode; its banner has been
    // answered already. Emitted inside the exchange, on the session's thread.
    void sigConfigurationModeShown(bool settingEntered, bool helpShown);

private:
    void onInputDiscarded(const QString &text);
    // What the text shows, its banner answered with the key presses.
    BootText answerBootText(const QString &text);

    CtSerialPort *m_port;
    // The end of what earlier looks found no boot text in.
    QString m_bootTextTail;
    bool m_bannerAnswered = true;
};

#endif // CTUNITSESSION_H
