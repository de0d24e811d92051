#include "CtReplySummary.h"

#include "CtProtocol.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
}

CtReplySummary::CtReplySummary(int headLines, int tailLines)
    : m_headLines(headLines), m_tailLines(tailLines)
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
        if (m_shownHead < m_headLines) {
            shown += line;
            ++m_shownHead;
            continue;
        }
        m_tail << line;
        if (m_tail.size() > m_tailLines) {
            m_tail.removeFirst();
            ++m_omitted;
        }
    }
    return shown;
}

QString CtReplySummary::takeEnd(const QString &rest)
{
    const QString shown = m_tail.join(QString()) + rest;
    m_tail.clear();
    return shown;
}
