#ifndef CTCENTRALSERVERWIDGET_H
#define CTCENTRALSERVERWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

#include <QVector>

// The "Central Server" group: how many servers the unit uses and their addresses and
// ports. One server comes with a standby server; two to five are numbered. The rows of the
// servers in use are shown, and the group's height follows the lowest of them.
class CtCentralServerWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtCentralServerWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

signals:
    // The number of servers the group lays out (CtLayoutValues::ServerCount::Single for a
    // count no item carries).
    void sigChangeConnectionParameter(int count);
    void sigChangeLayout();

private slots:
    void onServerCountChanged();

private:
    int serverCount() const;
    int laidOutServers() const;
    QVector<const char *> shownRows(int servers) const;
    void refuseZeroServers();
    void labelFirstAddress(bool singleServer);

    CtRowTable m_rows;
};

#endif // CTCENTRALSERVERWIDGET_H
