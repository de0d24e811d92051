#ifndef CTDEVICEOPERATION_H
#define CTDEVICEOPERATION_H

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "CtReplyVerdict.h"

// One operation a unit runs on request, as a value: which one it is and, for the clock, the time
// it sets. One table behind it says, for every operation, its command line (the texts are
// CtProtocol's), how its reply is judged and what of it is the answer, whether the user must
// confirm it first, which models have it, what follows it and whether it may be repeated as a
// watch (the signal meter, "op signal --watch"), and how often at most. The link worker runs
// operations for the window, the unit session for the command line; both judge the reply here.
class CtDeviceOperation
{
public:
    enum Kind
    {
        SimCheck,
        SignalQuery,
        VersionQuery,
        ImeiQuery,
        TimeSet,
        Restart,
        FactoryReset,
        NetworkModeQuery
    };

    // What the link does once the unit has confirmed the operation.
    enum FollowUp
    {
        NothingFollows,
        // The unit holds other values now: its listing is read back.
        ListingReadBack,
        // The unit restarts and so leaves its configuration mode by itself.
        UnitRestarts
    };

    // What one run of an operation came to.
    struct Result
    {
        Kind kind = SimCheck;
        // As CtReplyVerdict::judgeLastToFirst gives it: NoVerdict for a silent, cancelled or
        // lost unit.
        CtReplyVerdict::Verdict verdict = CtReplyVerdict::Verdict::NoVerdict;
        // What of the reply answers the operation, one entry a line: for the network query the
        // text after its tag, kept as it stands; for any other the reply's own lines, trimmed,
        // without the echo of the command, the verdict and blank lines.
        QStringList answer;

        bool succeeded() const { return verdict == CtReplyVerdict::Verdict::Success; }
    };

    // The time matters only to an operation that takes one.
    explicit CtDeviceOperation(Kind kind = SimCheck, const QDateTime &time = QDateTime());

    Kind kind() const { return m_kind; }
    // The line that runs it, ending in "\r\n".
    QString command() const;
    // Whether its line carries the time it is given (the clock's setting).
    bool takesTime() const;
    // Takes the unit out of service: the window asks first, the command line needs --yes.
    bool needsConfirmation() const;
    // Whether a unit of this model (a CtDeviceModel index) has the operation; a model the tool
    // does not know is not known to lack it.
    bool isAvailableFor(int deviceModel) const;
    // Whether every model has it, so that the model need not be known before it runs.
    bool isOnEveryModel() const;
    FollowUp followUp() const;
    // Whether it may run again and again, one sample after another, as a watch.
    bool repeats() const { return shortestRepeatMs() > 0; }
    // The shortest time between two of its runs in a watch; 0 for one that is not repeated.
    int shortestRepeatMs() const;
    // The verdict and the answer of the unit's reply (everything the exchange received, its
    // lines ending in "\r\n"); an empty reply is a silent unit's.
    Result judge(const QString &reply) const;

    // The unit's IMEI in a confirmed IMEI query's answer: its run of digits; empty when the
    // query failed or its answer holds none.
    static QString imeiOf(const Result &result);

private:
    Kind m_kind;
    QDateTime m_time;
};

Q_DECLARE_METATYPE(CtDeviceOperation)
Q_DECLARE_METATYPE(CtDeviceOperation::Result)

#endif // CTDEVICEOPERATION_H
