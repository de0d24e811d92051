#ifndef CTCLIUNITJOB_H
#define CTCLIUNITJOB_H

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

#include "CtCliChangeSet.h"
#include "CtCliOptions.h"
#include "CtDeviceOperation.h"

class CtUnitSession;

// One unit's run of the command: opens its port, enters the configuration mode, does the
// command, leaves the mode and closes the port. run() is called on a thread of the unit's own,
// where the unit's session is created and used; the signals reach the runner queued.
class CtCliUnitJob : public QObject
{
    Q_OBJECT
public:
    enum Result
    {
        Succeeded,
        // diff found values that an import would change.
        Differs,
        Failed
    };
    struct Outcome
    {
        Result result = Failed;
        QString deviceType;
        // One line each, in the current language, without the port.
        QStringList errors;
        qint64 elapsedMs = 0;
        // show --json: the unit's object.
        QJsonObject json;
    };

    CtCliUnitJob(const CtCliOptions &options, int unit, QObject *parent = nullptr);

    // The whole run; on the unit's own thread.
    void run();
    // From any thread: the exchange under way ends, no further step starts, the unit leaves
    // its configuration mode.
    void interrupt();

    QString port() const { return m_portName; }
    // Read once sigFinished has arrived.
    const Outcome &outcome() const { return m_result; }
    // The file of backup or log for this unit: PATH itself, or the port's file in folder PATH.
    QString targetFile(const QString &suffix) const;

signals:
    void sigStage(int unit, const QString &stage);
    // Bytes of the listing received so far while it is read.
    void sigListingBytes(int unit, qint64 received);
    // A line for standard output.
    void sigOutput(int unit, const QString &line);
    void sigFinished(int unit);

private:
    // The unit's file in the folder: its port's name followed by the suffix.
    QString portFile(const QString &folder, const QString &suffix) const;
    // The KEY=VALUE arguments of set, found in the catalogue before the port is opened.
    bool readAssignments();
    bool openTranscript();
    bool openPort();
    bool enterConfiguration();
    bool waitForBoot();
    void leaveConfiguration();
    void perform();
    bool backUp();
    bool readDeviceLog();
    bool operate();
    // The signal's samples, one a line as they come: one sample, or a watch of them until its
    // count or an interrupt.
    bool sampleSignal(const CtDeviceOperation &operation);
    void printSample(const CtDeviceOperation::Result &result);
    // Waits until the clock reaches the time; false when interrupted before.
    bool waitUntil(const QElapsedTimer &clock, qint64 timeMs);
    // Whether the unit's model has the operation; false, the unit failed, when not.
    bool modelHas(const CtDeviceOperation &operation);
    // The unit's whole listing split at its line ends, as a parameter file holds it; empty
    // (and the unit failed) when the unit did not confirm it.
    QStringList readListing();
    bool show();
    bool diff();
    bool importFile();
    bool setValues();
    // What an import of the file would change on the unit; false when the file cannot be read,
    // is of another kind, or holds a value that cannot be sent.
    bool fileChanges(QVector<CtCliChangeSet::Change> *changes);
    // Writes each line, showing its verdict, then reads the listing back; false when a line
    // was refused or a value reads back otherwise.
    bool applyChanges(const QVector<CtCliChangeSet::Change> &changes);
    bool verifyReadBack(const QVector<CtCliChangeSet::Change> &written);
    void onTranscript(const QString &text);
    void stage(const QString &text);
    void output(const QString &line);
    bool fail(const QString &reason);
    // False, the unit failed, once the run is interrupted.
    bool goOn();

    const CtCliOptions &m_options;
    const int m_unit;
    const QString m_portName;
    std::atomic_bool m_cancel{false};
    std::atomic_bool m_interrupted{false};
    QVector<CtCliChangeSet::Assignment> m_assignments;
    CtUnitSession *m_session = nullptr;
    QFile m_transcript;
    bool m_countingListing = false;
    // The unit restarted on request: it has left its configuration mode by itself.
    bool m_unitRestarted = false;
    qint64 m_listingBytes = 0;
    Outcome m_result;
};

#endif // CTCLIUNITJOB_H
