#include "CtCliInterrupt.h"

#include <atomic>
#include <csignal>

namespace {
std::atomic_bool interruptRequested{false};

// Only a lock-free exchange and calls that are safe inside a signal handler here. The first
// of the signals asks the units to stop; a second one, whichever it is, has its default effect
// at once.
extern "C" void onSignal(int signalNumber)
{
    if (interruptRequested.exchange(true)) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
    }
}
} // namespace

void CtCliInterrupt::install()
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    // A reader that closed its pipe, or a file grown to its size limit, fails the write that
    // meets it: the run reports it and still lets every unit out.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool CtCliInterrupt::requested()
{
    return interruptRequested;
}
