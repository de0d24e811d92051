// libFuzzer target: arbitrary polls of replies, cut by ends of exchanges, cancels and the
// automatic login's looks, through the framing, verdict and masking.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ChunkedReplyCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString failure = ChunkedReplyCheck::failureOf(input);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
