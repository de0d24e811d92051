// libFuzzer target: a whole reply decoded as the link does, each line split into label and value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ListingParseCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString failure = ListingParseCheck::failureOf(input);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
