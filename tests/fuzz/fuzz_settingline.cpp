// libFuzzer target: the setting line of any value, typed, listed or imported.
#include "FuzzInput.h"
#include "SettingLineCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInput::check(&SettingLineCheck::failureOf, data, size);
}
