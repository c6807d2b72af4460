#include "bench/ProcessFigures.h"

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

double CpuMilliseconds()
{
    struct rusage usage
    {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
