// libFuzzer target: the lines an import chooses for a file and a listing.
#include "FuzzInput.h"
#include "ImportChoiceCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInput::check(&ImportChoiceCheck::failureOf, data, size);
}
