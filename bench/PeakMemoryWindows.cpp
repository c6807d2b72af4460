#include "bench/PeakMemory.h"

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
