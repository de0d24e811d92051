#ifndef CTCONNECTIONPROTOCOLWIDGET_H
#define CTCONNECTIONPROTOCOLWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// The "Connection agreement" group: the work protocol and, by protocol, either the unit's
// identity (PROT) or the custom set-up with its client or server rows (CUST). Its height
// follows the choices; the page re-stacks on sigCPChangeLayout.
class CtConnectionProtocolWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtConnectionProtocolWidget(int width, int height, QWidget *parent);

    void retranslateTexts() override;

signals:
    // True while the unit works as a server (CUST and SVR): the central servers do not apply.
    void sigCloseCenterServer(bool opening);
    void sigCPChangeLayout();

private slots:
    void onWorkProtocolChanged();
    void onDeviceModeChanged();
    void onRegistrationChanged();

private:
    void createPanels();
    void applyDeviceModeRule();
    void applyHeightRule(bool custom, bool client, bool registration);
    int collapsedHeight() const;
    QString currentValue(const char *key) const;
    bool isProtocol() const;
    bool isCustom() const;
    bool isClient() const;
    bool isServer() const;
    bool isRegistrationOpen() const;

    QWidget *m_protPanel;
    QWidget *m_custPanel;
    QWidget *m_clientPanel;
    QWidget *m_serverPanel;
    CtRowTable m_rows;
};

#endif // CTCONNECTIONPROTOCOLWIDGET_H
