#ifndef CTIOWIDGET_H
#define CTIOWIDGET_H

#include "CtBaseGroupBoxWidget.h"
#include "CtRowTable.h"

#include <QVector>

// One digital I/O channel. The group shows the rows that matter for its work mode, protocol,
// interface and report method, and its height follows the lowest of them. The rows shown are
// worked out from the current values alone, so a listing may give them in any order.
class CtIOWidget : public CtBaseGroupBoxWidget
{
    Q_OBJECT
public:
    CtIOWidget(int width, int height, QWidget *parent, int channel);

    void retranslateTexts() override;

signals:
    void sigChangeLayout();

private slots:
    void onLayoutValueChanged();

private:
    QVector<const char *> shownRows() const;
    QString currentValue(const char *row) const;

    int m_channel;
    CtRowTable m_rows;
};

#endif // CTIOWIDGET_H
