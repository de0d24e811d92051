#include "CtReplyFraming.h"

#include "CtProtocol.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
}

CtReplyFraming::CtReplyFraming() = default;

QString CtReplyFraming::decode(const QByteArray &bytes)
{
    return m_decoder.decode(bytes);
}

QStringList CtReplyFraming::takeCompleteLines(const QString &text)
{
    // Only the new text, and a line end it completes, is searched: a line that never ends
    // costs no more than its length.
    const int searchFrom = qMax(0, m_pending.size() - (lineEnd.size() - 1));
    m_pending += text;
    QStringList lines;
    int start = 0;
    for (int end = m_pending.indexOf(lineEnd, searchFrom); end >= 0;
         end = m_pending.indexOf(lineEnd, start)) {
        lines << m_pending.mid(start, end + lineEnd.size() - start);
        start = end + lineEnd.size();
    }
    m_pending.remove(0, start);
    return lines;
}

QString CtReplyFraming::takeRest()
{
    QString rest;
    rest.swap(m_pending);
    return rest;
}
