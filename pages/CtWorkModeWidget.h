#ifndef CTWORKMODEWIDGET_H
#define CTWORKMODEWIDGET_H

#include "PxBaseWidget.h"

class CtConnectionProtocolWidget;
class CtDebugInformationWidget;
class CtWorkOtherWidget;

// The "Work mode" page: the connection agreement, debug information and other groups,
// stacked without gaps and re-stacked whenever the first group changes its height.
class CtWorkModeWidget : public PxBaseWidget
{
    Q_OBJECT
public:
    CtWorkModeWidget(int width, int height, QWidget *parent);

signals:
    // True while the unit works as a server, so the central servers do not apply.
    void sigCloseServer(bool opening);

private slots:
    void onChangeLayout();

private:
    CtConnectionProtocolWidget *m_connectionProtocol;
    CtDebugInformationWidget *m_debugInformation;
    CtWorkOtherWidget *m_other;
};

#endif // CTWORKMODEWIDGET_H
