#ifndef FUZZINPUT_H
#define FUZZINPUT_H

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target does with its input: runs its check on it and stops the run with the
// check's failure, so that libFuzzer keeps the input.
namespace FuzzInput {

inline int check(QString (*failureOf)(const QByteArray &), const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QString failure = failureOf(input);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}

} // namespace FuzzInput

#endif // FUZZINPUT_H
