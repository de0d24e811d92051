#ifndef CTCLIUNITJOB_H
#define CTCLIUNITJOB_H

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

#include "CtCliChangeSet.h"
#include "CtCliOptions.h"
#include "CtDeviceOperation.h"

class CtCliUnitRecord;
class CtRecordWriter;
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

    // The station's record the run goes into; none, the default, keeps no record.
    void setRecordWriter(CtRecordWriter *writer) { m_recordWriter = writer; }
    // The whole run; on the unit's own thread.
    void run();
    // From any thread: no further line goes out, the unit leaves its configuration mode once
    // the line in flight has its verdict.
    void interrupt();
    // From any thread, a while after interrupt(): the line in flight is awaited no longer. The
    // exchange that leaves the configuration mode is never cut.
    void giveUpLineInFlight();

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
    bool openTranscript();
    void writeTranscript(const QString &text);
    void closeTranscript();
    bool openPort();
    bool enterConfiguration();
    bool waitForBoot();
    QString noAnswerText(const QString &reply, const QString &command) const;
    QString otherDeviceTypeText(const QStringList &fileLines) const;
    QString deviceLogNotReadText() const;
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
    void watchRestart();
    // Whether the unit's model has the operation; false, the unit failed, when not.
    bool modelHas(const CtDeviceOperation &operation);
    // The unit's whole listing split at its line ends, as a parameter file holds it; empty
    // (and the unit failed) when the unit did not confirm it.
    QStringList readListing();
    bool show();
    bool diff();
    bool importFile();
    bool setValues();
    // What an import of the file would change on the unit, and the values of it that may not
    // be sent; false when the unit cannot be read or the file is of another kind.
    bool fileChanges(QVector<CtCliChangeSet::Change> *changes, QStringList *refusals);
    // Writes each line, showing its verdict, then reads the listing back; false when a line
    // was refused or a value reads back otherwise.
    bool applyChanges(const QVector<CtCliChangeSet::Change> &changes);
    bool verifyReadBack(const QVector<CtCliChangeSet::Change> &written);
    // The line as the verdicts show it, a secret masked.
    static QString shownLine(const CtCliChangeSet::Change &change);
    void reportNotSent(const QVector<CtCliChangeSet::Change> &left);
    void onTranscript(const QString &text);
    void stage(const QString &text);
    void output(const QString &line);
    bool fail(const QString &reason);
    // False, the unit failed, once the run is interrupted.
    bool goOn();
    bool interrupted() const;
    // "AT+QUIT" written at once, after a reply that was given up and may still be arriving:
    // the unit takes commands while it sends.
    void quitAtOnce();

    const CtCliOptions &m_options;
    const int m_unit;
    const QString m_portName;
    std::atomic_bool m_cancel{false};
    std::atomic_bool m_interrupted{false};
    // Guards m_leaving and m_lineGivenUp: a line given up is never the quit's.
    QMutex m_leavingLock;
    bool m_leaving = false;
    bool m_lineGivenUp = false;
    CtUnitSession *m_session = nullptr;
    CtRecordWriter *m_recordWriter = nullptr;
    CtCliUnitRecord *m_record = nullptr;
    QFile m_transcript;
    // Why the transcript could not be written; empty while it could.
    QString m_transcriptError;
    bool m_countingListing = false;
    // The unit restarted on request: it has left its configuration mode by itself.
    bool m_unitRestarted = false;
    qint64 m_listingBytes = 0;
    Outcome m_result;
};

#endif // CTCLIUNITJOB_H
