#include "bench/PeakMemory.h"

#include <sys/resource.h>

long PeakKilobytes()
{
    struct rusage usage
    {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
