#include "CtCommandValue.h"

#include <algorithm>

namespace {

// C0 and DEL, C1 (NEL among them: U+0085 ends a line for some terminals), and the Unicode line
// and paragraph separators, which end a line for text tools as CR and LF do.
bool isControlCharacter(QChar character)
{
    const ushort code = character.unicode();
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029;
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
