#ifndef CTCENTRALSERVERWIDGET_H
#define CTCENTRALSERVERWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// The "Central Server" group: how many servers the unit uses and their addresses and
// ports. One server comes with a standby server; two to five are numbered. The group's
// height follows the count, which hides the rows of the servers not in use.
class CtCentralServerWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtCentralServerWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

signals:
    void sigChangeConnectionParameter(int index);
    void sigChangeLayout();

private slots:
    void onServerCountChanged(int index);

private:
    void refuseZeroServers();
    void labelFirstAddress(bool singleServer);

    QWidget *m_standbyPanel;
    CtRowTable m_rows;
};

#endif // CTCENTRALSERVERWIDGET_H
