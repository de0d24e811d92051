#ifndef PXLINEEDIT_H
#define PXLINEEDIT_H

#include <QLineEdit>

// A line edit that reports every mouse press before it places the cursor, and, as a button
// does, Enter or Return, and Space when it is read-only.
class PxLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PxLineEdit(QWidget *parent = nullptr);

signals:
    void sigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // PXLINEEDIT_H
