#ifndef CTCLIRUNNER_H
#define CTCLIRUNNER_H

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVector>

#include "CtCliOptions.h"

class CtCliProgress;
class CtCliUnitJob;
class CtRecordWriter;
class QThread;

// Serves every unit of the command at once, one thread each, and gathers what they report: the
// progress lines, each unit's output, its errors and the summary. A unit that fails stops no
// other.
class CtCliRunner : public QObject
{
    Q_OBJECT
public:
    explicit CtCliRunner(const CtCliOptions &options, QObject *parent = nullptr);

    // Runs the command on every unit; the exit status: the number of units that failed (a unit
    // that differs, for diff), at most 100, or CtCliRunner::InvalidInput when nothing could
    // start.
    int run();

    static constexpr int InvalidInput = 101;
    static constexpr int MostFailures = 100;

private:
    // What every unit needs before any starts: the folders for the files.
    bool prepare(QString *problem);
    void startUnits();
    // The writer of the station's record, when it is kept; its trouble goes to standard
    // error, once.
    void startRecord();
    void onOutput(int unit, const QString &line);
    void onFinished(int unit);
    void printOutput(int unit);
    void onInterruptWatch();
    void printResults();
    // The unit's object of --json: "port", "ok", "deviceType" when it was read, the command's
    // own members (the parameters of show, the changes of diff) and, for a failed unit,
    // "error" (its errors in one line) and "errors".
    static QJsonObject jsonOf(const CtCliUnitJob &job);

    const CtCliOptions &m_options;
    QVector<CtCliUnitJob *> m_jobs;
    QVector<QThread *> m_threads;
    QVector<QStringList> m_outputs;
    CtCliProgress *m_progress = nullptr;
    CtRecordWriter *m_record = nullptr;
    // The progress lines stay in place on a terminal and are drawn again and again.
    bool m_progressRedrawn = false;
    // Every unit's output lines go out as they come, in one stream.
    bool m_streamed = false;
    bool m_interruptForwarded = false;
    int m_finished = 0;
    QEventLoop m_loop;
};

#endif // CTCLIRUNNER_H
