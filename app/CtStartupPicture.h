#ifndef CTSTARTUPPICTURE_H
#define CTSTARTUPPICTURE_H

#include <QObject>
#include <QString>

class QWidget;

// Saves a picture of the window once it has been painted for the first time and then ends
// the event loop, with status 0 when the picture was saved and 1 when it was not: a start-up
// that shows, paints and quits by itself (--screenshot).
class CtStartupPicture : public QObject
{
    Q_OBJECT
public:
    CtStartupPicture(QWidget *window, const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSave();

private:
    QWidget *m_window;
    QString m_fileName;
    bool m_painted = false;
};

#endif // CTSTARTUPPICTURE_H
