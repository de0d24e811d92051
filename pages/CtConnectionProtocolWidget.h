#ifndef CTCONNECTIONPROTOCOLWIDGET_H
#define CTCONNECTIONPROTOCOLWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

#include <QVector>

// The "Connection agreement" group: the work protocol and, by protocol, either the unit's
// identity (PROT) or the custom set-up with its client or server rows (CUST). The rows shown
// and the group's height follow from the current choices alone, whatever order they come in;
// the page re-stacks on sigCPChangeLayout.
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
    void onLayoutValueChanged();

private:
    QVector<const char *> shownRows() const;
    bool isValue(const char *key, const char *value) const;
    bool isServer() const;

    CtRowTable m_rows;
};

#endif // CTCONNECTIONPROTOCOLWIDGET_H
