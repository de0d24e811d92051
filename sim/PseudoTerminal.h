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
    QString slavePath() const { return m_slave; }
    QString errorText() const { return m_error; }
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

    int m_master = -1;
    QString m_slave;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_peerTimer;
};

#endif // PSEUDOTERMINAL_H
