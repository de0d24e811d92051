/*
 * Builds a row of buttons and turns a press on any of them into one signal that carries the
 * button's action number. That number is also the button's index in m_buttons and its column in
 * EnabledButtons, so the enum, the creation loop and the table must keep one order. Status and
 * hold are stored separately and combined in setStatus, which setHeld runs again after changing
 * its part. The repeating timer is stopped at first and drives the link worker directly, without
 * passing through a slot here.
 */
#include "CtActionBar.h"

#include <QTimer>
#include <QVariant>

#include "ConnectionStatus.h"
#include "CtSerialPortThread.h"
#include "PxPushButton.h"

namespace {
const char *const ActionTypeProperty = "ActionType";
const int AutoLoginIntervalMs = 1000;
const int ButtonGap = 5;
const char *const ButtonStyles[] = {"blue", "orange", "blue", "orange", "blue", "orange", "green"};

// Buttons enabled per connection status, in the order Login, Exit, Write, Read, Import,
// Backup, Translate. Translate is open whenever no work runs, so that either language can be
// reached; status 0 also stands for running work.
const bool EnabledButtons[][7] = {
    {false, false, false, false, false, false, false}, // PortClosed
    {true, false, false, false, false, false, true},   // PortOpened
    {false, true, false, true, false, false, true},    // LoggedIn
    {false, true, true, true, true, true, true},       // ParametersRead
    {true, false, false, false, false, false, true},   // ConfigurationExited
};
} // namespace

CtActionBar::CtActionBar(int width, int height, QWidget *parent)
    : CtBaseWidget(width, height, parent)
{
    m_autoLoginTimer = new QTimer(this);
    m_autoLoginTimer->setInterval(AutoLoginIntervalMs);
    m_autoLoginTimer->setSingleShot(false);
    connect(m_autoLoginTimer, &QTimer::timeout, CtSerialPortThread::getInstance(),
            &CtSerialPortThread::onAutoEnterDebug);
    m_autoLoginTimer->stop();
    int x = 0;
    for (int type = Login; type <= Translate; ++type) {
        PxPushButton *button = createActionButton(type);
        button->move(x, 0);
        button->setButtonStyle(ButtonStyles[type]);
        x += button->width() + ButtonGap;
        m_buttons << button;
    }
}

PxPushButton *CtActionBar::createActionButton(int type)
{
    PxPushButton *button = createPushButton();
    connect(button, &PxPushButton::sigClicked, this, &CtActionBar::onButtonClicked);
    // The number travels with the button as a dynamic property, so one slot can serve the whole
    // row.
    button->setProperty(ActionTypeProperty, type);
    return button;
}

void CtActionBar::onButtonClicked()
{
    // There is no sender when the slot is called as a plain function; no action number exists
    // then.
    if (sender() == nullptr) {
        return;
    }
    emit sigButtonClicked(sender()->property(ActionTypeProperty).toInt());
}

void CtActionBar::setStatus(int status)
{
    // Guards the row index into EnabledButtons. A status of 5 or -1 changes neither the buttons
    // nor the remembered status.
    if (status < PortClosed || status > ConfigurationExited) {
        return;
    }
    m_status = status;
    for (int type = Login; type <= Translate; ++type) {
        // With status 2 and no hold, Exit, Read and Translate are enabled; with a hold, the same
        // call disables all seven.
        m_buttons.at(type)->setEnabled(EnabledButtons[status][type] && !m_held);
        m_buttons.at(type)->setToolTip(m_held ? m_heldReason : QString());
    }
}

void CtActionBar::setHeld(bool held, const QString &reason)
{
    m_held = held;
    m_heldReason = reason;
    // Applies the remembered status again, so a release brings back the buttons of the latest
    // status, even one set during the hold.
    setStatus(m_status);
}

void CtActionBar::onStartTimer()
{
    m_autoLoginTimer->start();
}

void CtActionBar::onStopTimer()
{
    m_autoLoginTimer->stop();
}

void CtActionBar::retranslateTexts()
{
    m_buttons.at(Login)->setText(tr("Login"));
    m_buttons.at(Exit)->setText(tr("Exit"));
    m_buttons.at(Write)->setText(tr("Write"));
    m_buttons.at(Read)->setText(tr("Read"));
    m_buttons.at(Import)->setText(tr("Import"));
    m_buttons.at(Backup)->setText(tr("Backup"));
    m_buttons.at(Translate)->setText(tr("Translate"));
    for (PxPushButton *button : qAsConst(m_buttons)) {
        button->update();
    }
}
