// libFuzzer target: any reply read as a listing leaves nothing changed.
#include "FuzzInput.h"
#include "ListingReadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInput::check(&ListingReadCheck::failureOf, data, size);
}
