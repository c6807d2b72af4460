#include "bench/PeakMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

long PeakKilobytes()
{
    struct rusage usage
    {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

namespace {

// The peak since the last reset, which getrusage() does not see.
long FieldOfStatus(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        long kilobytes = 0;
        if (key == name + ":" && status >> kilobytes)
            return kilobytes;
        status.ignore(1 << 20, '\n');
    }
    return -1;
}

} // namespace

bool ResetPeak()
{
    // Linux sets the peak to what the process holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
    return FieldOfStatus("VmHWM") == FieldOfStatus("VmRSS");
}

long PeakSinceResetKilobytes()
{
    return FieldOfStatus("VmHWM");
}
