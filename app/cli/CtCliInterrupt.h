#ifndef CTCLIINTERRUPT_H
#define CTCLIINTERRUPT_H

// Ctrl-C (SIGINT), SIGTERM and SIGHUP (the terminal closed) ask the run to stop: every unit
// sends no further line, ends the exchange under way and leaves its configuration mode before
// the program ends. A second signal ends the program at once. SIGPIPE and SIGXFSZ are ignored:
// the write they stand for fails instead.
class CtCliInterrupt
{
public:
    static void install();
    static bool requested();
};

#endif // CTCLIINTERRUPT_H
