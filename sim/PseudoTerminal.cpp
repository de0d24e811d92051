#include "PseudoTerminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {
// How often the simulator looks whether a program has opened the slave device.
constexpr int peerCheckMs = 20;
} // namespace

PseudoTerminal::PseudoTerminal(QObject *parent) : QObject(parent)
{
    m_peerTimer.setInterval(peerCheckMs);
    connect(&m_peerTimer, &QTimer::timeout, this, &PseudoTerminal::onCheckPeer);
}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    m_slave = QString::fromLocal8Bit(ptsname(m_master));
    // A pseudo-terminal whose slave was never opened does not report the hang-up; opening and
    // closing it once puts it into the state of a line that nobody listens to.
    const int slaveDescriptor = ::open(ptsname(m_master), O_RDWR | O_NOCTTY);
    if (slaveDescriptor < 0) {
        m_error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    termios settings;
    if (tcgetattr(slaveDescriptor, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(slaveDescriptor, TCSANOW, &settings);
    }
    ::close(slaveDescriptor);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminal::onReadable);
    if (!isPeerConnected())
        watchForPeer();
    return true;
}

void PseudoTerminal::close()
{
    m_peerTimer.stop();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

bool PseudoTerminal::isPeerConnected() const
{
    if (m_master < 0)
        return false;
    pollfd descriptor = {m_master, POLLIN, 0};
    return poll(&descriptor, 1, 0) >= 0 && !(descriptor.revents & POLLHUP);
}

qint64 PseudoTerminal::write(const QByteArray &bytes)
{
    if (m_master < 0)
        return -1;
    if (!isPeerConnected())
        return bytes.size();
    const ssize_t written = ::write(m_master, bytes.constData(), size_t(bytes.size()));
    if (written >= 0)
        return written;
    return (errno == EAGAIN || errno == EINTR || errno == EIO) ? 0 : -1;
}

void PseudoTerminal::onReadable()
{
    char buffer[4096];
    const ssize_t count = ::read(m_master, buffer, sizeof buffer);
    if (count > 0) {
        emit sigReceived(QByteArray(buffer, int(count)));
        return;
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // The last holder of the slave device closed it: wait for the next one instead of
    // spinning on the hang-up.
    watchForPeer();
}

void PseudoTerminal::watchForPeer()
{
    m_notifier->setEnabled(false);
    m_peerTimer.start();
}

void PseudoTerminal::onCheckPeer()
{
    if (!isPeerConnected())
        return;
    m_peerTimer.stop();
    m_notifier->setEnabled(true);
    emit sigPeerConnected();
}
