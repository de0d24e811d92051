#include "CtCliInterrupt.h"

#include <atomic>
#include <csignal>

namespace {
std::atomic_bool interruptRequested{false};

// Only a lock-free store here: anything more is not safe inside a signal handler.
extern "C" void onSignal(int)
{
    interruptRequested = true;
}
} // namespace

void CtCliInterrupt::install()
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // The handler is one-shot: the second signal has its default effect.
    action.sa_flags = SA_RESETHAND;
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
