#ifndef PXLINEEDIT_H
#define PXLINEEDIT_H

#include <QLineEdit>

// A line edit that reports every mouse press before it places the cursor.
class PxLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PxLineEdit(QWidget *parent = nullptr);

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // PXLINEEDIT_H
