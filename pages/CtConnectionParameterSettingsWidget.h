#ifndef CTCONNECTIONPARAMETERSETTINGSWIDGET_H
#define CTCONNECTIONPARAMETERSETTINGSWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtLayoutValues.h"
#include "CtRowTable.h"

// How the unit reconnects to its servers; returning to the main server is offered only
// while the unit uses a single server.
class CtConnectionParameterSettingsWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtConnectionParameterSettingsWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

signals:
    // The number of servers the central server group lays out; the group reacts to its own
    // signal.
    void sigChangeConnectionParameter(int count);

private slots:
    void onServerCountChanged(int count);

private:
    void applyTitle();

    int m_serverCount = CtLayoutValues::ServerCount::Single;
    CtRowTable m_rows;
};

#endif // CTCONNECTIONPARAMETERSETTINGSWIDGET_H
