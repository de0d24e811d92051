// libFuzzer target: arbitrary polls of replies, cut by ends of exchanges, cancels and the
// automatic login's looks, through the framing, verdict and masking.
#include "ChunkedReplyCheck.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzInput::check(&ChunkedReplyCheck::failureOf, data, size);
}
