// libFuzzer target: a whole reply decoded as the link does, each line split into label and value.
#include "FuzzInput.h"
#include "ListingParseCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInput::check(&ListingParseCheck::failureOf, data, size);
}
