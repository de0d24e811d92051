// libFuzzer target: arbitrary bytes read as a .cfg file, and lines made of them written and read
// back.
#include "FuzzInput.h"
#include "ParameterFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInput::check(&ParameterFileCheck::failureOf, data, size);
}
