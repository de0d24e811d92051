#ifndef PSEUDOTERMINAL_H
#define PSEUDOTERMINAL_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// The master side of a raw pseudo-terminal. While no program holds the slave device open,
// output is dropped, as on a serial line that nobody listens to.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // Opens the pair in raw mode; false (with errorText) on failure.
    bool open();
    void close();
    QString slavePath() const { return slave; }
    QString errorText() const { return error; }
    bool isPeerConnected() const;

    // Writes what the device takes now: the count written, -1 when the device is gone.
    // Output for an absent peer counts as written.
    qint64 write(const QByteArray &bytes);

signals:
    void sigReceived(const QByteArray &bytes);
    void sigPeerConnected();

private slots:
    void onReadable();
    void onCheckPeer();

private:
    void watchForPeer();

    int master = -1;
    QString slave;
    QString error;
    QSocketNotifier *notifier = nullptr;
    QTimer peerTimer;
};

#endif // PSEUDOTERMINAL_H
