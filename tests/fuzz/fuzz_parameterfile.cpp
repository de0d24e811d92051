// libFuzzer target: arbitrary bytes read as a .cfg file, and lines made of them written and read
// back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ParameterFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString failure = ParameterFileCheck::failureOf(input);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
