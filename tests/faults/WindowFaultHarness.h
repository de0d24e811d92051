#ifndef WINDOWFAULTHARNESS_H
#define WINDOWFAULTHARNESS_H

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <memory>

#include "CtActionBar.h"
#include "CtControlInformation.h"
#include "CtControlsManager.h"
#include "CtLogInformationConfigurationWidget.h"
#include "CtPromptWidget.h"
#include "CtSerialPortConfigurationWidget.h"
#include "DialogAnswerer.h"
#include "KeptFolder.h"
#include "MainWidget.h"
#include "PxCountingDownWidget.h"
#include "PxLabelAndComboBox.h"
#include "PxLabelAndLineEdit.h"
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
    WindowFaultHarness()
    {
        // The tool's traces are off by default: the checks need every one of them.
        QLoggingCategory::setFilterRules(QStringLiteral("rx3xx.*.debug=true"));
        tracesOf().previousHandler = qInstallMessageHandler(recordTrace);
        window = std::make_unique<MainWidget>();
        window->show();
        answerer.answerEvery("CtChangePreviewDialog", DialogAnswerer::acceptPreview());
    }

    ~WindowFaultHarness()
    {
        closePortAndUnit();
        window.reset();
        qInstallMessageHandler(tracesOf().previousHandler);
    }

    template <typename T>
    T *region() const
    {
        return window->findChild<T *>();
    }

    int status() const { return window->getStatus(); }

    QStringList promptLines() const
    {
        return region<CtPromptWidget>()->findChild<QTextEdit *>()->toPlainText().split("\n");
    }

    QString logText() const
    {
        return region<CtLogInformationConfigurationWidget>()
            ->findChild<QTextEdit *>()
            ->toPlainText();
    }

    PxPushButton *action(int type) const
    {
        for (PxPushButton *button : region<CtActionBar>()->findChildren<PxPushButton *>()) {
            if (button->property("ActionType").toInt() == type) {
                return button;
            }
        }
        return nullptr;
    }

    // One character per action button, Login to Translate: 1 enabled, 0 disabled.
    QString enabledButtons() const
    {
        QString mask;
        for (int type = Login; type <= Translate; ++type) {
            mask += action(type)->isEnabled() ? '1' : '0';
        }
        return mask;
    }

    void press(int type) { QTest::mouseClick(action(type), Qt::LeftButton); }

    QComboBox *portChoice() const
    {
        return region<CtSerialPortConfigurationWidget>()
            ->findChild<PxLabelAndComboBox *>("portChoice")
            ->comboBox();
    }

    PxPushButton *openButton() const
    {
        return region<CtSerialPortConfigurationWidget>()->findChild<PxPushButton *>("openButton");
    }

    // The panel as it stands with no port open: the port can be chosen, the button opens.
    bool panelShowsClosed() const
    {
        return portChoice()->isEnabled() &&
               openButton()->text() ==
                   QCoreApplication::translate("CtSerialPortConfigurationWidget", "Open");
    }

    PxCountingDownWidget *waitOverlay() const { return region<PxCountingDownWidget>(); }

    void clickOpenButton() { QTest::mouseClick(openButton(), Qt::LeftButton); }

    void openPort(const QString &name)
    {
        QLineEdit *edit = portChoice()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        clickOpenButton();
    }

    // Starts a unit with these options, holding these values when given; the unit before is
    // ended and its port closed.
    bool startUnit(const QStringList &options,
                   const QMap<QString, QString> &values = QMap<QString, QString>())
    {
        if (!closePortAndUnit()) {
            return false;
        }
        unit = std::make_unique<SimulatorProcess>();
        return (values.isEmpty() || unit->writeState(values)) && unit->start(options);
    }

    bool openAndLogIn(const QStringList &options,
                      const QMap<QString, QString> &values = QMap<QString, QString>())
    {
        if (!startUnit(options, values)) {
            return false;
        }
        openPort(unit->portName());
        if (!QTest::qWaitFor([this] { return status() == 1; }, 5000)) {
            return false;
        }
        press(Login);
        return QTest::qWaitFor([this] { return status() == 2; }, 8000);
    }

    // Presses Read and waits for the read status with the buttons of that status.
    bool readParameters()
    {
        press(Read);
        return QTest::qWaitFor(
            [this] { return status() == 3 && enabledButtons() == QLatin1String("0111111"); },
            10000);
    }

    bool closePortAndUnit()
    {
        if (!panelShowsClosed()) {
            clickOpenButton();
            if (!QTest::qWaitFor([this] { return panelShowsClosed(); }, 10000)) {
                return false;
            }
        }
        unit.reset();
        return true;
    }

    static CtControlInformation *control(const QString &label)
    {
        return CtControlsManager::getInstance()->findControlByLabel(label);
    }

    // Types the value into the line edit of the parameter with this listing label.
    static bool setValue(const QString &label, const QString &value)
    {
        CtControlInformation *information = control(label);
        auto *lineEdit = information == nullptr
                             ? nullptr
                             : qobject_cast<PxLabelAndLineEdit *>(information->getControl());
        if (lineEdit == nullptr) {
            return false;
        }
        lineEdit->setText(value);
        return true;
    }

    static QString settingsText()
    {
        QFile file(KeptFolder::settingsFolder() + "settings.ini");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Every debug trace so far, one a line.
    static QString traceText()
    {
        QMutexLocker locker(&tracesOf().mutex);
        return tracesOf().messages.join("\n");
    }

    static int workerThreadTraces()
    {
        QMutexLocker locker(&tracesOf().mutex);
        return tracesOf().fromOtherThreads;
    }

    KeptFolder m_settingsFolder{KeptFolder::settingsFolder()};
    std::unique_ptr<MainWidget> window;
    std::unique_ptr<SimulatorProcess> unit;
    DialogAnswerer answerer;

private:
    struct Traces
    {
        QMutex mutex;
        QStringList messages;
        int fromOtherThreads = 0;
        QtMessageHandler previousHandler = nullptr;
    };

    static Traces &tracesOf()
    {
        static Traces traces;
        return traces;
    }

    static void recordTrace(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
    {
        Traces &traces = tracesOf();
        {
            QMutexLocker locker(&traces.mutex);
            traces.messages << message;
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                ++traces.fromOtherThreads;
            }
        }
        // The traces are for the checks; only warnings and worse go on to the test output.
        const bool quiet = type == QtDebugMsg || type == QtInfoMsg;
        if (!quiet && traces.previousHandler != nullptr) {
            traces.previousHandler(type, context, message);
        }
    }
};

#endif // WINDOWFAULTHARNESS_H
