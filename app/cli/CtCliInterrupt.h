#ifndef CTCLIINTERRUPT_H
#define CTCLIINTERRUPT_H

// Ctrl-C (SIGINT) and SIGTERM ask the run to stop: every unit ends the exchange under way and
// leaves its configuration mode before the program ends. A second signal ends the program at
// once.
class CtCliInterrupt
{
public:
    static void install();
    static bool requested();
};

#endif // CTCLIINTERRUPT_H
