/*
 * Reads time and memory figures of this process and its children from the Linux kernel.
 * bootClockMs() and processStartMs() both count from boot, so their difference is the age of the
 * process. The other figures are running totals or peaks since the start: take a difference for
 * CPU time, but a peak never falls.
 */
#include "ProcessUsage.h"

#include <QFile>
#include <QList>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {
// Field 22 of /proc/<pid>/stat, counted from the first field after the command name.
const int StartTimeField = 22 - 3;

double toMs(const timeval &time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}
} // namespace

double ProcessUsage::bootClockMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

double ProcessUsage::processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The command name in parentheses may hold blanks: the fields follow its last ")".
    const QByteArray text = stat.readAll();
    // The + 2 skips the ")" and the blank, so index 0 is field 3 and index 19 is field 22.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    const double ticks = fields.value(StartTimeField).toDouble(&ok);
    if (!ok) {
        return -1;
    }
    // At 100 ticks a second, 250 ticks give 2500 ms, so the start is known to 10 ms.
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

double ProcessUsage::cpuTimeMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return toMs(usage.ru_utime) + toMs(usage.ru_stime);
}

qint64 ProcessUsage::peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double ProcessUsage::childrenCpuTimeMs()
{
    rusage usage{};
    // Counts only children that have ended and been waited for.
    getrusage(RUSAGE_CHILDREN, &usage);
    return toMs(usage.ru_utime) + toMs(usage.ru_stime);
}

qint64 ProcessUsage::childrenPeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // The largest single child, not a sum, in KiB on Linux.
    return usage.ru_maxrss;
}
