#ifndef CTBASEGROUPBOXWIDGET_H
#define CTBASEGROUPBOXWIDGET_H

#include <QString>

#include "CtBaseWidget.h"

class QGroupBox;
class QResizeEvent;

// A framed group with a title covering the whole widget; the base of every
// parameter group, whose rows are children of the group box.
class CtBaseGroupBoxWidget : public CtBaseWidget
{
    Q_OBJECT
public:
    CtBaseGroupBoxWidget(int width, int height, QWidget *parent = nullptr);

    void setGroupTitle(const QString &title);
    QGroupBox *groupBox() const { return m_groupBox; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QGroupBox *m_groupBox;
};

#endif // CTBASEGROUPBOXWIDGET_H
