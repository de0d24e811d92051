#ifndef CTREPLYVERDICT_H
#define CTREPLYVERDICT_H

#include <QObject>
#include <QString>
#include <QStringList>

// Decides whether a unit's reply succeeded. Only whole reply lines are verdicts, so a
// value such as "TOKEN01" or "cmnet.ok" inside a listing never passes for one.
class CtReplyVerdict
{
    Q_GADGET
public:
    enum class Verdict
    {
        Error,
        NoVerdict,
        Success
    };
    Q_ENUM(Verdict)

    // A line, blanks around it ignored, that is "OK", "ERROR", or begins with
    // "+CME ERROR" or "+CMS ERROR"; letter case does not matter.
    static Verdict judgeLine(const QString &line);
    // The verdict of a reply: its last verdict line decides. A reply that ends at its first
    // verdict line has no other; the unit's log goes on past the error lines it may hold.
    static Verdict judgeLastToFirst(const QStringList &lines);
    // Whether these complete lines end the collection of a reply; error lines do not
    // when errorLinesEnd is false (the unit's log may hold them).
    static bool endsReply(const QStringList &completeLines, bool errorLinesEnd);
    // The first of these complete lines that ends the reply, or -1.
    static int endingLine(const QStringList &completeLines, bool errorLinesEnd);
};

#endif // CTREPLYVERDICT_H
