#include "io/ProcessMemory.h"

// (Any header of the C library tells whether it is GNU's.)
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorlan::fsys {

void GiveBackLargeFreedBlocks()
{
#if defined(__GLIBC__)
    // The GNU C library gives a block of its own mapping, returned when it
    // is freed, only above a threshold that it raises to the size of each
    // such block freed, up to 32 MiB: after the first log, lists of up to
    // that size were kept in its heap when freed. A fixed threshold keeps
    // every block of a mebibyte or more a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace quorlan::fsys
