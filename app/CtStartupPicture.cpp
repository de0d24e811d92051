#include "CtStartupPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

CtStartupPicture::CtStartupPicture(QWidget *window, const QString &fileName)
    : QObject(window), m_window(window), m_fileName(fileName)
{
    window->installEventFilter(this);
}

// The picture is taken after the paint has been handled, from the event loop.
bool CtStartupPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &CtStartupPicture::onSave);
    }
    return QObject::eventFilter(watched, event);
}

void CtStartupPicture::onSave()
{
    const bool saved = m_window->grab().save(m_fileName, "PNG");
    if (!saved) {
        const QString message =
            tr("Cannot save the picture to %1").arg(QDir::toNativeSeparators(m_fileName));
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    QCoreApplication::exit(saved ? 0 : 1);
}
