/*
 * Asks Windows for the process's memory and time counters and converts them to KiB and
 * milliseconds. Each query that fails yields 0, and since the peak cannot be restarted here, the
 * peak since a reset is the peak of the whole process.
 */
#include "bench/ProcessFigures.h"

#include <windows.h>

#include <psapi.h>

long PeakKilobytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

bool ResetPeak()
{
    // Windows keeps the peak working set for the life of the process.
    return false;
}

long PeakSinceResetKilobytes()
{
    return PeakKilobytes();
}

double CpuMilliseconds()
{
    FILETIME created{};
    FILETIME ended{};
    FILETIME system{};
    FILETIME user{};
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &system, &user))
        return 0;
    // A FILETIME is a 64-bit count split into two halves, joined here before dividing: 20,000,000
    // ticks are 2000 ms.
    const auto ms = [](const FILETIME& time) {
        const auto ticks =
            (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
        return static_cast<double>(ticks) / 10000; // in 100 ns
    };
    return ms(system) + ms(user);
}
