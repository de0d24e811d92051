#include "CtCliOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Written on the runner's thread only, as everything the program prints is.
bool outputFailed = false;
bool errorFailed = false;
int outputErrno = 0;

// False, with errno set, when the stream took the bytes only in part or could not flush them.
bool writeWhole(FILE *stream, const QByteArray &bytes)
{
    errno = 0;
    const size_t size = static_cast<size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && written;
}
} // namespace

void CtCliOutput::guardStandardStreams()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor is the closed one.
        if (::open("/dev/null", O_RDWR) != descriptor) {
            continue;
        }
        if (descriptor == STDOUT_FILENO) {
            outputFailed = true;
            outputErrno = EBADF;
        }
    }
}

void CtCliOutput::print(const QString &text)
{
    printBytes(text.toLocal8Bit());
}

void CtCliOutput::printLine(const QString &line)
{
    print(line + QLatin1Char('\n'));
}

void CtCliOutput::printBytes(const QByteArray &bytes)
{
    if (outputFailed || bytes.isEmpty()) {
        return;
    }
    if (!writeWhole(stdout, bytes)) {
        outputFailed = true;
        outputErrno = errno != 0 ? errno : EIO;
    }
}

void CtCliOutput::printError(const QString &text)
{
    if (!errorFailed && !writeWhole(stderr, text.toLocal8Bit())) {
        errorFailed = true;
    }
}

void CtCliOutput::printErrorLine(const QString &line)
{
    printError(line + QLatin1Char('\n'));
}

bool CtCliOutput::outputWritten()
{
    return !outputFailed;
}

bool CtCliOutput::reportOutputFailure()
{
    if (!outputFailed) {
        return false;
    }
    printErrorLine(tr("rx3xx-cli: standard output: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(outputErrno))));
    return true;
}
