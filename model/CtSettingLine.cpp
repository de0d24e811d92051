#include "CtSettingLine.h"

#include "CtCommandValue.h"
#include "CtProtocol.h"

QString CtSettingLine::compose(const QString &prefix, const QString &value, const QString &lineEnd)
{
    return prefix.trimmed() + value.trimmed() + lineEnd;
}

bool CtSettingLine::composeSendable(const QString &prefix, const QString &value, QString *line)
{
    if (!CtCommandValue::isSendable(value)) {
        return false;
    }
    *line = compose(prefix, value, CtProtocol::lineEnd());
    return true;
}

QString CtSettingLine::valueOf(const QString &prefix, const QString &line)
{
    return line.mid(prefix.trimmed().size()).trimmed();
}
