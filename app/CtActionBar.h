#ifndef CTACTIONBAR_H
#define CTACTIONBAR_H

#include <QList>

#include "CtBaseWidget.h"

class PxPushButton;
class QTimer;

// The number that the action bar reports for each of its buttons.
enum ActionType
{
    Login = 0,
    Exit = 1,
    Write = 2,
    Read = 3,
    Import = 4,
    Backup = 5,
    Translate = 6,
};

// The row of seven action buttons under the configuration tabs. Reports a press as its
// action number, enables the buttons that fit the connection status and owns the
// one-second timer with which the link worker watches the unit's boot text.
class CtActionBar : public CtBaseWidget
{
    Q_OBJECT
public:
    CtActionBar(int width, int height, QWidget *parent = nullptr);

    void setStatus(int status);
    // While held, every button waits, its tooltip saying why; released, the status decides.
    void setHeld(bool held, const QString &reason);
    void retranslateTexts() override;

signals:
    void sigButtonClicked(int type);

public slots:
    void onStartTimer();
    void onStopTimer();

private slots:
    void onButtonClicked();

private:
    PxPushButton *createActionButton(int type);

    QTimer *m_autoLoginTimer = nullptr;
    QList<PxPushButton *> m_buttons;
    int m_status = 0;
    bool m_held = false;
    QString m_heldReason;
};

#endif // CTACTIONBAR_H
