#include "CtReplyFraming.h"

#include "CtProtocol.h"

namespace {
const QString lineEnd = CtProtocol::lineEnd();
}

CtReplyFraming::CtReplyFraming() = default;

QString CtReplyFraming::decode(const QByteArray &bytes)
{
    return decoder.decode(bytes);
}

QStringList CtReplyFraming::takeCompleteLines(const QString &text)
{
    pending += text;
    QStringList lines;
    int start = 0;
    for (int end = pending.indexOf(lineEnd); end >= 0; end = pending.indexOf(lineEnd, start)) {
        lines << pending.mid(start, end + lineEnd.size() - start);
        start = end + lineEnd.size();
    }
    pending.remove(0, start);
    return lines;
}

QString CtReplyFraming::takeRest()
{
    QString rest;
    rest.swap(pending);
    return rest;
}
