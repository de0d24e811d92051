#include "CtReplyVerdict.h"

#include <algorithm>

#include "CtProtocol.h"

int CtReplyVerdict::judgeLine(const QString &line)
{
    const QString word = line.trimmed();
    if (word.compare(CtProtocol::okLine(), Qt::CaseInsensitive) == 0) {
        return Success;
    }
    if (word.compare(CtProtocol::errorLine(), Qt::CaseInsensitive) == 0) {
        return Error;
    }
    static const QStringList prefixes = CtProtocol::errorPrefixes();
    const bool errorReport =
        std::any_of(prefixes.cbegin(), prefixes.cend(), [&](const QString &prefix) {
            return word.startsWith(prefix, Qt::CaseInsensitive);
        });
    return errorReport ? Error : NoVerdict;
}

int CtReplyVerdict::judgeFirstToLast(const QStringList &lines)
{
    for (const QString &line : lines) {
        const int verdict = judgeLine(line);
        if (verdict != NoVerdict) {
            return verdict;
        }
    }
    return NoVerdict;
}

int CtReplyVerdict::judgeLastToFirst(const QStringList &lines)
{
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const int verdict = judgeLine(*line);
        if (verdict != NoVerdict) {
            return verdict;
        }
    }
    return NoVerdict;
}

bool CtReplyVerdict::endsReply(const QStringList &completeLines, bool errorLinesEnd)
{
    return endingLine(completeLines, errorLinesEnd) >= 0;
}

int CtReplyVerdict::endingLine(const QStringList &completeLines, bool errorLinesEnd)
{
    const auto ending =
        std::find_if(completeLines.cbegin(), completeLines.cend(), [=](const QString &line) {
            const int verdict = judgeLine(line);
            return verdict == Success || (verdict == Error && errorLinesEnd);
        });
    return ending == completeLines.cend() ? -1 : int(ending - completeLines.cbegin());
}
