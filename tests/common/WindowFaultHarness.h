#ifndef WINDOWFAULTHARNESS_H
#define WINDOWFAULTHARNESS_H

#include <QComboBox>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "CtActionBar.h"
#include "DialogAnswerer.h"
#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxCountingDownWidget.h"
#include "PxPushButton.h"
#include "SimulatorProcess.h"

// The real main window, offscreen, against a simulated unit with fault options: what the user
// sees (prompt, log pane, action buttons, serial port panel, wait overlay) and every debug trace
// of the process, from either thread. One harness per test executable: the parameter registry
// keeps the controls of the first window for the rest of the process. The user agrees to every
// preview of a Write or an Import.
class WindowFaultHarness
{
public:
    // settingsBeforeWindow runs once the settings folder is set aside, before the window is
    // made: a test stores there the settings the window starts with.
    explicit WindowFaultHarness(const std::function<void()> &settingsBeforeWindow = {});
    ~WindowFaultHarness();
    WindowFaultHarness(const WindowFaultHarness &) = delete;
    WindowFaultHarness &operator=(const WindowFaultHarness &) = delete;

    template <typename T>
    T *region() const
    {
        return window->findChild<T *>();
    }

    int status() const { return window->getStatus(); }
    QStringList promptLines() const;
    QString logText() const;

    // The button of an action (ActionType).
    PxPushButton *action(int type) const;
    // One character per action button, Login to Translate: 1 enabled, 0 disabled.
    QString enabledButtons() const;
    void press(int type);

    QComboBox *portChoice() const;
    PxPushButton *openButton() const;
    // The panel as it stands with no port open: the port can be chosen, the button opens.
    bool panelShowsClosed() const;
    PxCountingDownWidget *waitOverlay() const;
    void clickOpenButton();
    void openPort(const QString &name);

    // Starts a unit with these options, holding these values when given; the unit before is
    // ended and its port closed.
    bool startUnit(const QStringList &options,
                   const QMap<QString, QString> &values = QMap<QString, QString>());
    bool openAndLogIn(const QStringList &options,
                      const QMap<QString, QString> &values = QMap<QString, QString>());
    // Presses Read and waits for the read status with the buttons of that status.
    bool readParameters();
    bool closePortAndUnit();

    // Types the value into the line edit of the parameter with this listing label.
    static bool setValue(const QString &label, const QString &value);
    static QString settingsText();
    // Every debug trace so far, one a line.
    static QString traceText();
    static int workerThreadTraces();

    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    KeptFolder m_recordFolder{KeptFolder::recordFolder()};
    std::unique_ptr<MainWidget> window;
    std::unique_ptr<SimulatorProcess> unit;
    DialogAnswerer answerer;
};

#endif // WINDOWFAULTHARNESS_H
