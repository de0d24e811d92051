#ifndef CTIOWIDGET_H
#define CTIOWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

// One digital I/O channel. Its rows sit in four containers that show and hide them
// together, so that only the rows that matter for the chosen work mode are shown and
// the group's height follows them.
class CtIOWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtIOWidget(int width, int height, QWidget *parent, int channel);

    // Sets the group's height for the given work-mode index.
    void resizeWidget(int index);
    void retranslateTexts() override;

signals:
    void sigChangeLayout();

private slots:
    void onWorkModeChanged(int index);
    void onProtocolChanged();
    void onInterfaceChanged();
    void onReportMethodChanged();

private:
    void createContainers();
    void encloseRows();
    void setRowActive(const char *row, bool active) const;
    QString currentValue(const char *row) const;
    void setHeight(int height);

    int m_channel;
    QWidget *m_commonSet = nullptr;
    QWidget *m_outputSet = nullptr;
    QWidget *m_statusSet = nullptr;
    QWidget *m_inputSet = nullptr;
    CtRowTable m_rows;
};

#endif // CTIOWIDGET_H
