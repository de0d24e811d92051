#include "CtReplySummary.h"

#include "CtProtocol.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
}

CtReplySummary::CtReplySummary(int headLines, int tailLines)
    : headLines(headLines), tailLines(tailLines)
{
}

QString CtReplySummary::takeLines(const QString &lines)
{
    QString shown;
    for (int start = 0; start < lines.size();) {
        const int end = lines.indexOf(lineEnd, start);
        const int next = end < 0 ? lines.size() : end + lineEnd.size();
        const QString line = lines.mid(start, next - start);
        start = next;
        if (shownHead < headLines) {
            shown += line;
            ++shownHead;
            continue;
        }
        tail << line;
        if (tail.size() > tailLines) {
            tail.removeFirst();
            ++omitted;
        }
    }
    return shown;
}

QString CtReplySummary::takeEnd(const QString &rest)
{
    const QString shown = tail.join(QString()) + rest;
    tail.clear();
    return shown;
}
