#include "CtCommandValue.h"

#include <algorithm>

namespace {

bool isControlCharacter(QChar character)
{
    return character.unicode() < 0x20 || character.unicode() == 0x7f;
}

} // namespace

bool CtCommandValue::isSendable(const QString &value)
{
    return std::none_of(value.cbegin(), value.cend(), isControlCharacter);
}

QString CtCommandValue::refusalText(const QString &parameter)
{
    return tr("%1: not written, the value holds a line break or another control character")
        .arg(parameter);
}
