#include "CtReplyVerdict.h"

#include <algorithm>

#include "CtProtocol.h"

CtReplyVerdict::Verdict CtReplyVerdict::judgeLine(const QString &line)
{
    const QString word = line.trimmed();
    if (word.compare(CtProtocol::okLine(), Qt::CaseInsensitive) == 0) {
        return Verdict::Success;
    }
    if (word.compare(CtProtocol::errorLine(), Qt::CaseInsensitive) == 0) {
        return Verdict::Error;
    }
    static const QStringList prefixes = CtProtocol::errorPrefixes();
    const bool errorReport =
        std::any_of(prefixes.cbegin(), prefixes.cend(), [&](const QString &prefix) {
            return word.startsWith(prefix, Qt::CaseInsensitive);
        });
    return errorReport ? Verdict::Error : Verdict::NoVerdict;
}

CtReplyVerdict::Verdict CtReplyVerdict::judgeLastToFirst(const QStringList &lines)
{
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const Verdict verdict = judgeLine(*line);
        if (verdict != Verdict::NoVerdict) {
            return verdict;
        }
    }
    return Verdict::NoVerdict;
}

bool CtReplyVerdict::endsReply(const QStringList &completeLines, bool errorLinesEnd)
{
    return endingLine(completeLines, errorLinesEnd) >= 0;
}

int CtReplyVerdict::endingLine(const QStringList &completeLines, bool errorLinesEnd)
{
    const auto ending =
        std::find_if(completeLines.cbegin(), completeLines.cend(), [=](const QString &line) {
            const Verdict verdict = judgeLine(line);
            return verdict == Verdict::Success || (verdict == Verdict::Error && errorLinesEnd);
        });
    return ending == completeLines.cend() ? -1 : int(ending - completeLines.cbegin());
}
