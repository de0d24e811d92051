#ifndef PROCESSUSAGE_H
#define PROCESSUSAGE_H

#include <QtGlobal>

// What the operating system knows about this process: when it started, the CPU time it
// has used and its peak resident memory. The tests bound what a flood of input costs with the
// last two; the benchmarks report all of them.
class ProcessUsage
{
public:
    // The boot clock (CLOCK_BOOTTIME) in milliseconds.
    static double bootClockMs();
    // The process start on the boot clock, from /proc/self/stat; its resolution is one
    // clock tick (10 ms). Negative when it cannot be read.
    static double processStartMs();
    // User plus system CPU time of every thread so far.
    static double cpuTimeMs();
    // The peak resident set size so far, in kilobytes (1024 bytes).
    static qint64 peakResidentKiB();
    // The same for the child processes that have ended and been waited for: their CPU time
    // added up, and the peak of the largest of them. A test reads both before and after it
    // runs a child, while its other children still run.
    static double childrenCpuTimeMs();
    static qint64 childrenPeakResidentKiB();

    // Whether memory and CPU time measure the code under test: not under AddressSanitizer,
    // whose quarantine, shadow memory and checked accesses they would measure instead.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool MeasuresTheCode = false;
#else
    static constexpr bool MeasuresTheCode = true;
#endif
};

#endif // PROCESSUSAGE_H
